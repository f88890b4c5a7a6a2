#pragma once

#include "report.h"

// A listing laid out like a typical A4 office report: a titled header with a named company label and column
// headings between rules, one detail line per row with a wrapping notes column, and a footer with the print
// date and the page number.
namespace listing {

// Where the layout puts things, in mm from the band's left edge.
constexpr double titleRight = 196.9;
constexpr double codeRight = 11.6;
constexpr double keyLeft = 13.2;
constexpr double amountRight = 48.4;
constexpr double notesLeft = 108.0;
constexpr double notesRight = 193.4;
constexpr double pageNumberRight = 195.0;
constexpr double headerHeight = 38.1;
constexpr double detailHeight = 3.7;
constexpr double footerHeight = 5.0;

report::Layout layout();
report::TableRowSource rows(); // CODE, KEY, AMOUNT, NOTES and no rows yet
QString key(int row);          // "ROW-001" for row 1

} // namespace listing
