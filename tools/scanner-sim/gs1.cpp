#include "gs1.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace scannersim {

namespace {

constexpr char GS = '\x1d';

// GS1's predefined-length AIs, by their first two digits: no FNC1 follows them in a symbol.
constexpr std::array<std::string_view, 22> predefinedLength{"00", "01", "02", "03", "04", "11", "12", "13",
                                                            "14", "15", "16", "17", "18", "19", "20", "31",
                                                            "32", "33", "34", "35", "36", "41"};

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "(AI)" at `i`: the AI, or empty.
std::string_view aiAt(std::string_view text, std::size_t i) {
    if (i >= text.size() || text[i] != '(')
        return {};
    const std::size_t close = text.find(')', i + 1);
    if (close == std::string_view::npos || close - i - 1 < 2 || close - i - 1 > 4)
        return {};
    const std::string_view ai = text.substr(i + 1, close - i - 1);
    return isDigits(ai) ? ai : std::string_view{};
}

std::vector<std::pair<std::string, std::string>> fields(std::string_view printed) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < printed.size()) {
        const std::string_view ai = aiAt(printed, i);
        if (ai.empty())
            throw std::invalid_argument("not a GS1 code in its printed form \"(AI)value...\": " +
                                        std::string(printed));
        std::size_t j = i + ai.size() + 2;
        const std::size_t start = j;
        while (j < printed.size() && aiAt(printed, j).empty())
            ++j;
        out.emplace_back(std::string(ai), std::string(printed.substr(start, j - start)));
        i = j;
    }
    if (out.empty())
        throw std::invalid_argument("empty GS1 code");
    return out;
}

} // namespace

Gs1Mode parseGs1Mode(const std::string& text) {
    if (text == "aim")
        return Gs1Mode::Symbology;
    if (text == "gs")
        return Gs1Mode::LeadingGs;
    if (text == "plain")
        return Gs1Mode::Separators;
    if (text == "bare")
        return Gs1Mode::Bare;
    throw std::invalid_argument("--gs1 takes aim, gs, plain or bare, not \"" + text + "\"");
}

std::string encodeGs1(const std::string& printed, Gs1Mode mode) {
    if (mode == Gs1Mode::None)
        return printed;
    const auto list = fields(printed);
    std::string out = mode == Gs1Mode::Symbology   ? "]C1"
                      : mode == Gs1Mode::LeadingGs ? std::string(1, GS)
                                                   : "";
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto& [ai, value] = list[k];
        out += ai + value;
        const bool fixed = std::find(predefinedLength.begin(), predefinedLength.end(),
                                     std::string_view(ai).substr(0, 2)) != predefinedLength.end();
        if (!fixed && k + 1 < list.size() && mode != Gs1Mode::Bare)
            out += GS;
    }
    return out;
}

} // namespace scannersim
