// CSV cells that a spreadsheet program would run as formulas open as text; numbers and plain text stay.
#include "text/spreadsheet_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* cell;
    const char* written;
};

TEST(SpreadsheetText, AFormulaOpensAsTextAndANumberStaysANumber) {
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\";\"abrir\")", "'=HYPERLINK(\"http://x\";\"abrir\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "'\r=1+1"},
        {"-", "'-"},
        {"- Filial", "'- Filial"},
        // numbers as the files write them
        {"-1,500", "-1,500"},
        {"+3", "+3"},
        {"-42", "-42"},
        {"-0.5", "-0.5"},
        // nothing to guard
        {"", ""},
        {"25031001001", "25031001001"},
        {"12/03/2025 16:30:00", "12/03/2025 16:30:00"},
        {"Churrascaria = Gaúcha", "Churrascaria = Gaúcha"},
        {" =1+1", " =1+1"},
        {"'=1", "'=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts::spreadsheetText(QString::fromUtf8(c.cell)), QString::fromUtf8(c.written)) << c.cell;
}

} // namespace
