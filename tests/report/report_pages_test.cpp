// The report printed to PDF and read back word by word: pages, bands, alignment and page numbers.
#include "listinglayout.h"
#include "pdfwords.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double margin = 6.35;   // left and top
constexpr double tolerance = 0.4; // mm between a glyph's box and the box it was aligned in
constexpr double lineSlack = 1.2; // mm between a line's top and its glyphs' top

const report::PageSetup page;
const double footerTop = page.paper.height() - page.marginBottom - listing::footerHeight;

class ReportPages : public ::testing::Test {
protected:
    PdfContent print(report::TableRowSource& rows,
                     report::HeaderPrint headerPrint = report::HeaderPrint::EveryPage) {
        report::Report report(listing::layout());
        report.layout().headerPrint = headerPrint;
        EXPECT_TRUE(report.setLabelText(QStringLiteral("company"), QStringLiteral("ACME")));
        report.setPrintDate(QDate(2024, 3, 15));
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        const int pages = report.printToPdf(path, rows);
        PdfContent content = readPdf(path);
        EXPECT_EQ(content.pages, pages);
        return content;
    }

    static void addRows(report::TableRowSource& rows, int count) {
        for (int i = 1; i <= count; ++i)
            rows.addRow({QString::number(i * 37 % 1000), listing::key(i), QString::number(i * i * 13),
                         QStringLiteral("ok")});
    }

    QTemporaryDir m_dir;
};

// The words of the detail line that holds `key`, ordered left to right.
std::vector<PdfWord> lineOf(const PdfContent& content, const PdfWord& key) {
    std::vector<PdfWord> line;
    for (const PdfWord& word : content.onPage(key.page)) {
        if (std::abs(word.top - key.top) < 0.5)
            line.push_back(word);
    }
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    return line;
}

std::vector<PdfWord> keysInPrintOrder(const PdfContent& content) {
    std::vector<PdfWord> keys;
    for (const PdfWord& word : content.words) {
        if (word.text.startsWith(QLatin1String("ROW-")))
            keys.push_back(word);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.top < b.top;
    });
    return keys;
}

TEST_F(ReportPages, RowsFlowOntoASecondA4PageWithHeaderAndFooterOnEach) {
    constexpr int rowCount = 80;
    auto rows = listing::rows();
    addRows(rows, rowCount);
    const PdfContent pdf = print(rows);

    EXPECT_EQ(pdf.pages, 2);
    EXPECT_TRUE(pdf.pageSize.contains(QLatin1String("(A4)"))) << pdf.pageSize.toStdString();

    const std::vector<PdfWord> keys = keysInPrintOrder(pdf);
    ASSERT_EQ(keys.size(), std::size_t(rowCount));
    const int perPage = int((footerTop - margin - listing::headerHeight) / listing::detailHeight);
    for (int i = 0; i < rowCount; ++i) {
        EXPECT_EQ(keys[i].text, listing::key(i + 1));
        EXPECT_EQ(keys[i].page, i < perPage ? 1 : 2) << keys[i].text.toStdString();
    }

    for (int p = 1; p <= pdf.pages; ++p) {
        SCOPED_TRACE(p);
        const PdfWord* listing = pdf.find(QStringLiteral("listing"), p);
        ASSERT_TRUE(listing);
        EXPECT_NEAR(listing->right, margin + listing::titleRight, tolerance);
        EXPECT_TRUE(pdf.find(QStringLiteral("ACME"), p));
        const PdfWord* footer = pdf.find(QStringLiteral("footer"), p);
        ASSERT_TRUE(footer);
        EXPECT_NEAR(footer->top, footerTop + 1.0, lineSlack);
        EXPECT_TRUE(pdf.find(QStringLiteral("15/03/2024"), p));
        const PdfWord* pag = pdf.find(QStringLiteral("Pag.:"), p);
        ASSERT_TRUE(pag);
        const std::vector<PdfWord> pagLine = lineOf(pdf, *pag);
        ASSERT_FALSE(pagLine.empty());
        EXPECT_EQ(pagLine.back().text, QString::number(p));
        EXPECT_NEAR(pagLine.back().right, margin + listing::pageNumberRight, tolerance);
    }
}

TEST_F(ReportPages, FieldsKeepTheirAlignmentWhateverTheirLength) {
    auto rows = listing::rows();
    addRows(rows, 30);
    const PdfContent pdf = print(rows);
    for (const PdfWord& key : keysInPrintOrder(pdf)) {
        SCOPED_TRACE(key.text.toStdString());
        const int row = key.text.mid(4).toInt();
        const std::vector<PdfWord> line = lineOf(pdf, key);
        ASSERT_EQ(line.size(), 4u); // code, key, amount, notes
        EXPECT_EQ(line[0].text, QString::number(row * 37 % 1000));
        EXPECT_NEAR(line[0].right, margin + listing::codeRight, tolerance);
        EXPECT_NEAR(key.left, margin + listing::keyLeft, tolerance);
        EXPECT_EQ(line[2].text, QString::number(row * row * 13));
        EXPECT_NEAR(line[2].right, margin + listing::amountRight, tolerance);
        EXPECT_NEAR(line[3].left, margin + listing::notesLeft, tolerance);
    }
}

TEST_F(ReportPages, HeaderOnTheFirstPageOnlyLeavesLaterPagesToTheDetails) {
    auto rows = listing::rows();
    addRows(rows, 80);
    const PdfContent pdf = print(rows, report::HeaderPrint::FirstPage);
    ASSERT_EQ(pdf.pages, 2);
    EXPECT_TRUE(pdf.find(QStringLiteral("listing"), 1));
    EXPECT_FALSE(pdf.find(QStringLiteral("listing"), 2));
    EXPECT_TRUE(pdf.find(QStringLiteral("footer"), 2));
    const std::vector<PdfWord> keys = keysInPrintOrder(pdf);
    const auto second = std::find_if(keys.begin(), keys.end(), [](const PdfWord& w) { return w.page == 2; });
    ASSERT_NE(second, keys.end());
    EXPECT_NEAR(second->top, margin, lineSlack);
}

TEST_F(ReportPages, NoRowsStillPrintsOnePageWithHeaderAndFooter) {
    auto rows = listing::rows();
    const PdfContent pdf = print(rows);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.find(QStringLiteral("listing"), 1));
    EXPECT_TRUE(pdf.find(QStringLiteral("footer"), 1));
    EXPECT_TRUE(keysInPrintOrder(pdf).empty());
}

} // namespace

namespace {

// Page of pages: each page says its number and the whole document's count, known only at the end.
TEST_F(ReportPages, PageOfPagesCountsTheWholeDocument) {
    report::Report report(listing::layout());
    report.layout().footer.items.push_back(report::SystemField{.value = report::SystemValue::PageOfPages,
                                                               .box = {.left = 100, .right = 136, .top = 1.0},
                                                               .font = {.pointSize = 9},
                                                               .align = report::Align::Right,
                                                               .pagesFormat = QStringLiteral("folha %1/%2")});
    auto rows = listing::rows();
    addRows(rows, 150);
    const QString path = m_dir.filePath(QStringLiteral("pages.pdf"));
    const int pages = report.printToPdf(path, rows);
    ASSERT_GE(pages, 3);
    const PdfContent content = readPdf(path);
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(content.find(QStringLiteral("%1/%2").arg(p).arg(pages), p)) << "page " << p;
}

// What a document draws, measured as it prints: a clipped text wider than its box shows as wider, so a
// caller can check that nothing it prints is cut.
TEST_F(ReportPages, DrawnTextsTellWhatACellCuts) {
    report::Report report(listing::layout());
    report::TableRowSource rows({QStringLiteral("TEXT")});
    rows.addRow({QStringLiteral("short")});
    rows.addRow({QStringLiteral("a text far too long for a box of twenty millimetres")});
    report::Section section;
    section.detail.height = 4;
    section.detail.items.push_back(report::Field{
        .field = QStringLiteral("TEXT"), .box = {.left = 0, .right = 20}, .font = {.pointSize = 9}});
    section.rows = &rows;
    const std::vector<report::DrawnText> texts = report.drawnTexts({section});
    const auto drawn = [&](const QString& text) {
        return std::find_if(texts.begin(), texts.end(),
                            [&](const report::DrawnText& t) { return t.text == text; });
    };
    const auto fits = drawn(QStringLiteral("short"));
    const auto cut = drawn(QStringLiteral("a text far too long for a box of twenty millimetres"));
    ASSERT_NE(fits, texts.end());
    ASSERT_NE(cut, texts.end());
    EXPECT_NEAR(fits->box.width(), 20, 1e-9);
    EXPECT_LT(fits->width, fits->box.width());
    EXPECT_GT(cut->width, cut->box.width());
    EXPECT_TRUE(cut->clip);
    EXPECT_EQ(cut->page, 1);
}

} // namespace
