// Memo fields: wrapped within their box, empty lines kept, the band stretched, nothing lost across pages.
#include "listinglayout.h"
#include "pdfwords.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr double margin = 6.35;
constexpr double tolerance = 0.4;

const report::PageSetup page;
const double detailTop = page.marginTop + listing::headerHeight;
const double footerTop = page.paper.height() - page.marginBottom - listing::footerHeight;

bool printedBefore(const PdfWord& a, const PdfWord& b) {
    if (a.page != b.page)
        return a.page < b.page;
    if (std::abs(a.top - b.top) > 0.5)
        return a.top < b.top;
    return a.left < b.left;
}

// The listing's second row carries the memo under test, between two rows with one-word notes.
class MemoField : public ::testing::Test {
protected:
    void print(const QString& notes) {
        auto rows = listing::rows();
        rows.addRow({QStringLiteral("1"), listing::key(1), QStringLiteral("1"), QStringLiteral("first")});
        rows.addRow({QStringLiteral("2"), listing::key(2), QStringLiteral("2"), notes});
        rows.addRow({QStringLiteral("3"), listing::key(3), QStringLiteral("3"), QStringLiteral("last")});
        const QString path = m_dir.filePath(QStringLiteral("memo.pdf"));
        report::Report(listing::layout()).printToPdf(path, rows);
        m_pdf = readPdf(path);
        for (const PdfWord& word : m_pdf.words) {
            if (word.left > margin + listing::notesLeft - tolerance && word.top > detailTop - tolerance &&
                word.top < footerTop)
                m_notes.push_back(word);
        }
        std::sort(m_notes.begin(), m_notes.end(), printedBefore);
    }

    // The memo's own words: the notes column without the neighbours' "first" and "last".
    std::vector<PdfWord> memoWords() const {
        if (m_notes.size() < 2)
            return {};
        return {m_notes.begin() + 1, m_notes.end() - 1};
    }

    const PdfWord* key(int row) const {
        for (int p = 1; p <= m_pdf.pages; ++p) {
            if (const PdfWord* word = m_pdf.find(listing::key(row), p))
                return word;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    PdfContent m_pdf;
    std::vector<PdfWord> m_notes;
};

QString withoutSpaces(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QString joined(const std::vector<PdfWord>& words) {
    QString text;
    for (const PdfWord& word : words)
        text += word.text;
    return text;
}

struct MemoCase {
    const char* name;
    QString text;
    int minLines;
    int maxLines;
};

void PrintTo(const MemoCase& memo, std::ostream* out) {
    *out << memo.name;
}

class MemoCases : public MemoField, public ::testing::WithParamInterface<MemoCase> {};

TEST_P(MemoCases, PrintsWholeWithinItsBoxAndPushesTheNextRowDown) {
    print(GetParam().text);
    ASSERT_EQ(m_pdf.pages, 1);
    ASSERT_GE(m_notes.size(), 3u);
    EXPECT_EQ(m_notes.front().text, QStringLiteral("first"));
    EXPECT_EQ(m_notes.back().text, QStringLiteral("last"));
    const std::vector<PdfWord> memo = memoWords();
    EXPECT_EQ(joined(memo), withoutSpaces(GetParam().text));

    std::set<int> lineTops;
    for (const PdfWord& word : memo) {
        EXPECT_LE(word.right, margin + listing::notesRight + tolerance) << word.text.toStdString();
        lineTops.insert(int(word.top * 10));
    }
    EXPECT_GE(int(lineTops.size()), GetParam().minLines);
    EXPECT_LE(int(lineTops.size()), GetParam().maxLines);

    const PdfWord* next = key(3);
    ASSERT_TRUE(next);
    EXPECT_GE(next->top, memo.back().bottom - tolerance);
    EXPECT_GT(next->top, memo.back().top + 1.0);
}

const QString longText = QStringLiteral(
    "The carrier reported that the refrigerated trailer arrived two hours late because of a closed road near "
    "the river crossing; the temperature log shows no excursion above the limit, but the receiving clerk "
    "asked for a second reading of every pallet before the goods were accepted into the cold store and the "
    "delivery note was signed by the shift supervisor on duty.");

INSTANTIATE_TEST_SUITE_P(Texts, MemoCases,
                         ::testing::Values(MemoCase{"LongerThan250Characters", longText, 4, 12},
                                           MemoCase{"UnbrokenWordWiderThanTheBox",
                                                    QStringLiteral("ABCDEFGHIJ").repeated(30), 4, 12},
                                           MemoCase{"EveryKindOfLineBreak",
                                                    QStringLiteral("one\r\ntwo\rthree\nfour"), 4, 4}),
                         [](const ::testing::TestParamInfo<MemoCase>& tested) { return tested.param.name; });

TEST_F(MemoField, EmptyLinesKeepTheirSpace) {
    print(QStringLiteral("Alpha\nBeta\nOmega"));
    const PdfWord* filledOmega = m_pdf.find(QStringLiteral("Omega"), 1);
    const PdfWord* filledNext = key(3);
    ASSERT_TRUE(filledOmega && filledNext);
    const double omegaTop = filledOmega->top;
    const double nextTop = filledNext->top;

    m_notes.clear();
    print(QStringLiteral("Alpha\n\nOmega"));
    const PdfWord* omega = m_pdf.find(QStringLiteral("Omega"), 1);
    ASSERT_TRUE(omega && key(3));
    EXPECT_NEAR(omega->top, omegaTop, 0.05);
    EXPECT_NEAR(key(3)->top, nextTop, 0.05);
    EXPECT_FALSE(m_pdf.find(QStringLiteral("Beta"), 1));
}

TEST_F(MemoField, TallerThanAPageContinuesOnTheNextPages) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1").arg(i, 3, 10, QLatin1Char('0'));
    print(lines.join(QLatin1Char('\n')));

    EXPECT_GE(m_pdf.pages, 3);
    const std::vector<PdfWord> memo = memoWords();
    EXPECT_EQ(joined(memo), withoutSpaces(lines.join(QString())));
    for (const PdfWord& word : memo) {
        EXPECT_GE(word.top, detailTop - tolerance) << word.text.toStdString();
        EXPECT_LE(word.bottom, footerTop + tolerance) << word.text.toStdString();
    }
    const PdfWord* next = key(3);
    ASSERT_TRUE(next);
    EXPECT_TRUE(printedBefore(memo.back(), *next));
    for (int p = 1; p <= m_pdf.pages; ++p) {
        EXPECT_TRUE(m_pdf.find(QStringLiteral("listing"), p)) << p;
        EXPECT_TRUE(m_pdf.find(QStringLiteral("footer"), p)) << p;
    }
}

} // namespace
