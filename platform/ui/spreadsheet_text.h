#pragma once

#include <QString>

namespace ui {

// A CSV cell as a spreadsheet program should open it. Text that it would run as a formula (a cell that
// starts with = + - @, a tab or a carriage return: read from a scanner or a database, so anyone's) gets a
// leading apostrophe and opens as the text it is; a plain number such as -1,5 or +3 stays a number.
QString spreadsheetText(const QString& cell);

} // namespace ui
