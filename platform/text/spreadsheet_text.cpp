#include "spreadsheet_text.h"

#include <QRegularExpression>

namespace texts {

QString spreadsheetText(const QString& cell) {
    if (cell.isEmpty())
        return cell;
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!formulaStart.contains(cell.front()))
        return cell;
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    if (plainNumber.match(cell).hasMatch())
        return cell;
    return u'\'' + cell;
}

} // namespace texts

namespace texts {

QByteArray spreadsheetStart() {
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

QString spreadsheetField(const QString& cell) {
    QString quoted = spreadsheetText(cell);
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString spreadsheetLine(const QStringList& fields) {
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(';');
        text += spreadsheetField(fields[i]);
    }
    return text + QStringLiteral("\r\n");
}

} // namespace texts
