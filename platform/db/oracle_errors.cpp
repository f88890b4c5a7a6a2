#include "oracle_errors.h"

#include "error.h"

#include <QRegularExpression>

namespace db {

namespace ora {

QString message(const Code& code, const QString& detail, const QStringList& args) {
    // All at once: a name that holds "%2" is not taken for the next place.
    QString text = QString::fromUtf8(code.text);
    switch (args.size()) {
    case 0:
        break;
    case 1:
        text = text.arg(args[0]);
        break;
    case 2:
        text = text.arg(args[0], args[1]);
        break;
    default:
        text = text.arg(args[0], args[1], args[2]);
        break;
    }
    QString out = QLatin1String(code.code) + QStringLiteral(": ") + text;
    if (!detail.isEmpty())
        out += QStringLiteral(" (") + detail + u')';
    return out;
}

QString leadingCode(const QString& text) {
    static const QRegularExpression head(QStringLiteral("^(?:ORA|PLS)-\\d{5}(?=:|$)"));
    const QRegularExpressionMatch m = head.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace ora

Error::Error(QString code, QString detail, QString message)
    : std::runtime_error(message.toStdString()), m_code(std::move(code)), m_detail(std::move(detail)),
      m_message(std::move(message)) {}

Error::Error(const QString& message) : Error(ora::leadingCode(message), QString(), message) {}

Error::Error(const ora::Code& code, const QString& detail, const QStringList& args)
    : Error(QLatin1String(code.code), detail, ora::message(code, detail, args)) {}

} // namespace db
