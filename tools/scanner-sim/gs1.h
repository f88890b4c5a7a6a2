#pragma once

#include <string>

namespace scannersim {

// How the simulated scanner transmits a GS1 symbol: its symbology identifier and FNC1 characters, or the
// Digital Link URI a QR Code carries.
enum class Gs1Mode {
    None,        // barcodes are sent as given
    Symbology,   // "]C1", then GS after each variable-length field but the last
    LeadingGs,   // GS in place of "]C1", GS separators
    Separators,  // no symbology identifier, GS separators
    Bare,        // both dropped: the fields run together
    DataMatrix,  // a GS1 DataMatrix: "]d2", GS separators
    Qr,          // a GS1 QR Code: "]Q3", GS separators
    DigitalLink, // a QR Code with a GS1 Digital Link URI: "]Q1https://id.example.com/01/.../21/...?17=..."
};

// Parses "aim", "gs", "plain", "bare", "dm", "qr" or "dl"; throws std::invalid_argument otherwise.
Gs1Mode parseGs1Mode(const std::string& text);

// The element string of a code in its printed form, "(01)07891234567895(21)A1", as a scanner in `mode`
// sends it. Which AIs take no separator, and which make a URI's path, GS1's dictionary says. Throws
// std::invalid_argument when the text is not in that form, or when a URI cannot carry its AIs.
std::string encodeGs1(const std::string& printed, Gs1Mode mode);

} // namespace scannersim
