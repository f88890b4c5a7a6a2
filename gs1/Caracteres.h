#pragma once

#include <QChar>
#include <QStringView>

// The digits of GS1's syntax are ASCII ones, as a barcode carries them: another script's digits (Arabic-
// Indic, full-width) look alike on a screen but are no digit of an element string or a URI.
namespace gs1 {

inline bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Not empty, and ASCII digits only.
inline bool soDigitos(QStringView s) {
    for (QChar c : s)
        if (!digito(c))
            return false;
    return !s.isEmpty();
}

// The value of an ASCII hexadecimal digit of either case, -1 for any other character.
inline int valorHexa(QChar c) {
    if (digito(c))
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

} // namespace gs1
