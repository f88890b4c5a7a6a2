/*
 * Rewrites a text one UTF-16 unit at a time, putting bracketed names or codes in place of
 * characters that would not show.
 */
#include "TextoVisivel.h"

#include <array>

namespace {

// Indexed by character code, so the order is fixed: code 29 gives "GS".
constexpr std::array<const char*, 32> nomesControle{"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                                    "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                                    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                                    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

} // namespace

QString textoVisivel(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t codigo = c.unicode();
        if (codigo < nomesControle.size()) {
            saida += u'<';
            saida += QLatin1String(nomesControle[codigo]);
            saida += u'>';
        } else if (codigo == 0x7F) {
            saida += QLatin1String("<DEL>");
        } else if (c.isPrint() || c.isSurrogate() || c == u' ') {
            // Half of a surrogate pair is not printable alone; both halves pass so the pair stays
            // whole.
            saida += c;
        } else {
            // Padded to four digits: 0x85 becomes <U+0085>.
            saida += QStringLiteral("<U+%1>").arg(QString::number(codigo, 16).toUpper(), 4, QLatin1Char('0'));
        }
    }
    return saida;
}
