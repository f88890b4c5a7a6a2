#include "listinglayout.h"

namespace listing {

namespace {

using report::Align;

report::Font arial(double size, bool bold = false, bool italic = false) {
    return {QStringLiteral("Arial"), size, bold, italic};
}

report::Label heading(const QString& text, double left, double right = 0, Align align = Align::Left) {
    return {.text = text, .box = {left, right, 33.5}, .font = arial(8), .align = align};
}

report::Band header() {
    return {.height = headerHeight,
            .items = {
                report::Label{.text = QStringLiteral("Stock listing"),
                              .box = {99.7, titleRight, 11.4},
                              .font = arial(14, true),
                              .align = Align::Right},
                report::Rule{.top = 18.3, .width = 202.1},
                report::Label{.text = QStringLiteral("Firm:"),
                              .box = {.left = 0.8, .top = 20.6},
                              .font = arial(9, false, true)},
                report::Label{.text = QStringLiteral("-"),
                              .box = {15.6, 128.8, 20.6},
                              .font = arial(9, false, true),
                              .name = QStringLiteral("company")},
                report::Rule{.top = 32.8, .width = 202.1},
                heading(QStringLiteral("Code"), 0.8),
                heading(QStringLiteral("Key"), keyLeft),
                heading(QStringLiteral("Amount"), 31.0, amountRight, Align::Right),
                heading(QStringLiteral("Notes"), notesLeft),
                report::Rule{.top = 37.3, .width = 202.1},
            }};
}

report::Band detail() {
    const report::Font font = arial(8);
    return {
        .height = detailHeight,
        .items = {
            report::Field{.field = QStringLiteral("CODE"),
                          .box = {0.5, codeRight, 0},
                          .font = font,
                          .align = Align::Right},
            report::Field{.field = QStringLiteral("KEY"), .box = {keyLeft, 30.2, 0}, .font = font},
            report::Field{.field = QStringLiteral("AMOUNT"),
                          .box = {31.0, amountRight, 0},
                          .font = font,
                          .align = Align::Right},
            report::Memo{.field = QStringLiteral("NOTES"), .box = {notesLeft, notesRight, 0}, .font = font},
        }};
}

report::Band footer() {
    const report::Font font = arial(9);
    return {
        .height = footerHeight,
        .items = {
            report::Rule{.width = 202.1},
            report::Label{.text = QStringLiteral("Listing footer"), .box = {.top = 1.0}, .font = font},
            report::Label{
                .text = QStringLiteral("Emissão:"), .box = {.left = 138.4, .top = 1.0}, .font = font},
            report::SystemField{
                .value = report::SystemValue::PrintDate, .box = {153.7, 175.0, 1.0}, .font = font},
            report::Label{.text = QStringLiteral("Pag.:"), .box = {.left = 178.9, .top = 1.0}, .font = font},
            report::SystemField{.value = report::SystemValue::PageNumber,
                                .box = {185.0, pageNumberRight, 1.0},
                                .font = font,
                                .align = Align::Right},
        }};
}

} // namespace

report::Layout layout() {
    report::Layout result;
    result.header = header();
    result.detail = detail();
    result.footer = footer();
    return result;
}

report::TableRowSource rows() {
    return report::TableRowSource(
        {QStringLiteral("CODE"), QStringLiteral("KEY"), QStringLiteral("AMOUNT"), QStringLiteral("NOTES")});
}

QString key(int row) {
    return QStringLiteral("ROW-%1").arg(row, 3, 10, QLatin1Char('0'));
}

} // namespace listing
