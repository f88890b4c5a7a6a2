#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace texts {

// A CSV cell as a spreadsheet program should open it. Text that it would run as a formula (a cell that
// starts with = + - @, a tab or a carriage return: read from a scanner or a database, so anyone's) gets a
// leading apostrophe and opens as the text it is; a plain number such as -1,5 or +3 stays a number.
QString spreadsheetText(const QString& cell);

// The CSV files the plant's spreadsheets open (set to Portuguese): UTF-8 starting with a byte-order mark,
// ';' between fields, every field quoted with inner quotes doubled and a formula's text made plain text,
// lines ending in CR LF.
QByteArray spreadsheetStart();
QString spreadsheetField(const QString& cell);
QString spreadsheetLine(const QStringList& fields);

} // namespace texts
