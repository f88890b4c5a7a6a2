#pragma once

#include "gs1.h"

#include <optional>
#include <string>
#include <vector>

namespace scannersim {

struct Options {
    std::string device; // empty: make a pseudo-terminal
    int delayMs = 0;
    std::optional<int> waitOpenMs;
    int holdMs = 1000;
    Gs1Mode gs1 = Gs1Mode::None; // barcodes in GS1's printed form, sent as a scanner would
    bool help = false;
    std::vector<std::string> barcodes; // empty: one per line from standard input
};

// Throws std::invalid_argument with a message for the user on a bad command line.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const Usage;

} // namespace scannersim
