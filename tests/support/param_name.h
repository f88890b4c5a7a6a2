#pragma once

// A parameterised case's name built from its own description: accents dropped, every run of other
// characters one '_', so that GoogleTest accepts it ([A-Za-z0-9_]) and a reader sees what it checks.
#include <QString>
#include <string>

inline std::string paramName(const QString& description) {
    const QString plain = description.normalized(QString::NormalizationForm_KD);
    std::string name;
    bool gap = false;
    for (const QChar c : plain) {
        const char16_t u = c.unicode();
        const bool ascii =
            u < 0x80 && ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'));
        if (ascii) {
            if (gap && !name.empty())
                name += '_';
            gap = false;
            name += static_cast<char>(u);
        } else if (c.category() != QChar::Mark_NonSpacing) {
            gap = true;
        }
    }
    return name.empty() ? std::string("_") : name;
}

inline std::string paramName(const char* description) {
    return paramName(QString::fromUtf8(description));
}
