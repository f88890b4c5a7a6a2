#pragma once

#include <string>

namespace scannersim {

// How the simulated scanner transmits a GS1-128 symbol's FNC1 characters.
enum class Gs1Mode {
    None,       // barcodes are sent as given
    Symbology,  // "]C1", then GS after each variable-length field but the last
    LeadingGs,  // GS in place of "]C1", GS separators
    Separators, // no symbology identifier, GS separators
    Bare,       // both dropped: the fields run together
};

// Parses "aim", "gs", "plain" or "bare"; throws std::invalid_argument otherwise.
Gs1Mode parseGs1Mode(const std::string& text);

// The element string of a code in its printed form, "(01)07891234567895(21)A1", as a scanner in `mode`
// sends it. Throws std::invalid_argument when the text is not in that form.
std::string encodeGs1(const std::string& printed, Gs1Mode mode);

} // namespace scannersim
