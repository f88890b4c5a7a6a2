// Writes the three sounds of the workstation into the folder given as the only argument: Ok.wav (two
// short rising beeps), Erro.wav (a long falling low tone) and Alerta.wav (six fast pulses alternating
// between two high pitches, which carry over a loud room). Short tones as 16-bit mono PCM wave files, so
// that no binary file lives in the repository.
//
// Each file starts with a little silence and ends with a long one: a sound server opens a stream late and
// closes it as the data runs out, which cut a bare 240 ms tone to 140-250 ms; with the silence around it
// the server cuts only silence.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double leadingSilence = 0.05;
constexpr double trailingSilence = 0.45;

struct Tone {
    double frequency; // 0 is silence
    double seconds;
};

std::vector<std::int16_t> render(std::vector<Tone> tones) {
    tones.insert(tones.begin(), Tone{0, leadingSilence});
    tones.push_back({0, trailingSilence});
    std::vector<std::int16_t> samples;
    for (const Tone& tone : tones) {
        const int count = static_cast<int>(tone.seconds * sampleRate);
        const int fade = sampleRate / 200; // 5 ms, so that the tone does not click
        for (int i = 0; i < count; ++i) {
            const double envelope = std::min({1.0, double(i) / fade, double(count - i) / fade});
            const double wave = std::sin(2 * std::numbers::pi * tone.frequency * i / sampleRate);
            samples.push_back(static_cast<std::int16_t>(tone.frequency > 0 ? 12000 * envelope * wave : 0));
        }
    }
    return samples;
}

// `count` short pulses alternating between two pitches, like a siren cut short.
std::vector<Tone> alternating(double high, double low, int count) {
    std::vector<Tone> tones;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            tones.push_back({0, 0.03});
        tones.push_back({i % 2 == 0 ? high : low, 0.09});
    }
    return tones;
}

template <typename T> void put(std::ofstream& out, T value) {
    for (unsigned i = 0; i < sizeof(T); ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool write(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);             // format chunk size
    put<std::uint16_t>(out, 1);              // PCM
    put<std::uint16_t>(out, 1);              // mono
    put<std::uint32_t>(out, sampleRate);     // samples per second
    put<std::uint32_t>(out, sampleRate * 2); // bytes per second
    put<std::uint16_t>(out, 2);              // block align
    put<std::uint16_t>(out, 16);             // bits per sample
    out.write("data", 4);
    put<std::uint32_t>(out, dataBytes);
    for (std::int16_t s : samples)
        put<std::uint16_t>(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tone_writer <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = write(folder + "/Ok.wav", render({{880, 0.09}, {0, 0.03}, {1320, 0.12}})) &&
                    write(folder + "/Erro.wav", render({{330, 0.18}, {0, 0.05}, {220, 0.35}})) &&
                    write(folder + "/Alerta.wav", render(alternating(1500, 1000, 6)));
    if (!ok) {
        std::cerr << "tone_writer: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
