#include "spreadsheet_text.h"

#include <QRegularExpression>

namespace ui {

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

} // namespace ui
