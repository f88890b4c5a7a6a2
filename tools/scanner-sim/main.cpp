// A serial barcode scanner for development and tests: see Usage in options.cpp.
#include "options.h"
#include "terminal.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace scannersim;

namespace {

constexpr std::string_view Terminator = "\r\n";

// Hands out the barcodes one at a time, from the command line or from standard input.
class BarcodeSource {
public:
    explicit BarcodeSource(const std::vector<std::string>& given)
        : m_given(given), m_fromInput(given.empty()) {}

    std::optional<std::string> next() {
        if (!m_fromInput)
            return m_next < m_given.size() ? std::optional(m_given[m_next++]) : std::nullopt;
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        // getline removes only the line feed. Without this, input with CR LF line ends would be
        // sent with a second carriage return. An empty line is still returned as a barcode and
        // does not end the input.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

private:
    // A reference, so the vector must outlive the source; in sendAll it belongs to the caller's
    // options.
    const std::vector<std::string>& m_given;
    bool m_fromInput;
    std::size_t m_next = 0;
};

// Encodes and writes each barcode before fetching the next, so a malformed GS1 code throws after
// the earlier ones have gone out. Three barcodes with a delay of 100 ms cause two waits, none
// before the first or after the last.
void sendAll(int fd, const Options& options) {
    BarcodeSource source(options.barcodes);
    bool first = true;
    while (const auto barcode = source.next()) {
        if (!first && options.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
        first = false;
        writeAll(fd, encodeGs1(*barcode, options.gs1) + std::string(Terminator));
    }
}

int run(const Options& options) {
    if (!options.device.empty()) {
        const Fd device = openDevice(options.device);
        sendAll(device.get(), options);
        // The descriptor closes when device goes out of scope, so the hold has to come before the
        // return.
        std::this_thread::sleep_for(std::chrono::milliseconds(options.holdMs));
        return 0;
    }
    // Waiting for a reader relies on the hangup state, which our own open slave side would hide,
    // so the side is held only without --wait-open.
    const PseudoTerminal terminal(!options.waitOpenMs.has_value());
    // endl flushes, so a program reading this through a pipe gets the path before the waiting and
    // sending start.
    std::cout << terminal.slavePath() << std::endl;
    if (options.waitOpenMs && !terminal.waitForReader(std::chrono::milliseconds(*options.waitOpenMs))) {
        std::cerr << "scanner-sim: no reader opened " << terminal.slavePath() << " within "
                  << *options.waitOpenMs << " ms\n";
        return 3;
    }
    sendAll(terminal.fd(), options);
    if (options.waitOpenMs)
        terminal.waitWhileReaderPresent(std::chrono::milliseconds(options.holdMs));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(options.holdMs));
    return 0;
}

} // namespace

// Exit status 2 covers only what parseOptions rejects. A bad GS1 code also throws
// std::invalid_argument, but from within run, so it ends with status 1.
int main(int argc, char* argv[]) {
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "scanner-sim: " << e.what() << "\n\n" << Usage;
        return 2;
    }
    if (options.help) {
        std::cout << Usage;
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::cerr << "scanner-sim: " << e.what() << '\n';
        return 1;
    }
}
