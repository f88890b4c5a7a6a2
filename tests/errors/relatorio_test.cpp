// The printed list of inconsistencies, read back from the PDF it prints.
#include "U_KORVA.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/query.h"
#include "errors_fixture.h"
#include "pdfwords.h"
#include "report.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>

namespace {

// Where the page's printable area starts: the report's left margin, in mm from the paper's edge.
constexpr double margin = 6.35;
// Millimetres allowed either side of an expected position: a left edge expected at 6.35 + 0.8 =
// 7.15 passes between 6.55 and 7.75.
constexpr double tolerance = 0.6;

// Redirects the print output to a file for one scope, also when an ASSERT leaves the test early.
// The destructor clears the redirect rather than restoring an earlier one, so an inner guard would
// end an outer guard's redirect too.
class RedirectGuard {
public:
    explicit RedirectGuard(const QString& path) { report::setDialogRedirect(path); }
    ~RedirectGuard() { report::setDialogRedirect({}); }
};

// One expected line of the report, held as the text the database returned.
struct Row {
    QString empresa, chave, documento, descricao;
};

// Trims the text and turns each run of white space, line breaks included, into one space, so that
// database text compares equal to PDF words joined with single spaces.
QString words(const QString& text) {
    return text.simplified();
}

// The text of the words whose left edge lies in [left, right), in reading order.
QString column(const PdfContent& pdf, double left, double right) {
    std::vector<PdfWord> picked;
    // Only the left edge decides: a word that starts inside the band counts in full even if it
    // runs past the right limit. Headings and footer words that start there are picked up too, so
    // callers search the result instead of comparing it whole.
    for (const PdfWord& w : pdf.words)
        if (w.left >= left && w.left < right)
            picked.push_back(w);
    std::stable_sort(picked.begin(), picked.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (std::abs(a.top - b.top) > 0.5)
            return a.top < b.top;
        return a.left < b.left;
    });
    QStringList texts;
    for (const PdfWord& w : picked)
        texts << w.text;
    return texts.join(u' ');
}

// The words printed on the same line as a word, left to right.
std::vector<PdfWord> onLineOf(const PdfContent& pdf, const PdfWord& word) {
    // The word itself is part of the result, since its distance to its own top is zero.
    std::vector<PdfWord> line;
    for (const PdfWord& w : pdf.onPage(word.page))
        if (std::abs(w.top - word.top) < 0.5)
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    return line;
}

// Fills the inconsistency table through the package procedure and keeps its rows, so that the
// tests can compare the printed PDF with what the database held.
class Report : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        // Pinned before the procedure runs. The header test expects this day, 15/03/2024, on the
        // period line.
        pinServerClock(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        setCompany(1);
        exec(QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
        db::Query query;
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSqlText(QStringLiteral("select * from korva_fis.inconsistencia_contabilizacao"));
        for (query.open(); !query.eof(); query.next())
            rows.push_back({query.field(QStringLiteral("CODIGO_EMPRESA")).asText(),
                            query.field(QStringLiteral("CHAVE")).asText(),
                            query.field(QStringLiteral("DOCUMENTO")).asText(),
                            query.field(QStringLiteral("DESCRICAO_ERRO")).asText()});
        // With no rows, the loop that looks for each row in the PDF would pass without checking
        // anything.
        ASSERT_FALSE(rows.empty());
        pdfPath = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    }

    PdfContent print() {
        TF_ProcessarContabilizacaoInconsistencia screen;
        // The redirect has to be in place before the click. The PDF is read into the return value
        // before the guard and the screen are destroyed.
        const RedirectGuard redirect(pdfPath);
        screen.B_Imprime()->click();
        return readPdf(pdfPath);
    }

    std::vector<Row> rows;
    QTemporaryDir dir;
    QString pdfPath;
};

TEST_F(Report, HeaderCarriesTitleCompanyPeriodAndColumnHeadings) {
    const PdfContent pdf = print();
    ASSERT_GE(pdf.pages, 1);
    EXPECT_TRUE(pdf.pageSize.contains(QStringLiteral("A4"))) << pdf.pageSize.toStdString();

    const PdfWord* title = pdf.find(QStringLiteral("Contabilização"), 1);
    ASSERT_TRUE(title);
    // The title is checked by its right edge, 6.35 + 196.9 = 203.25 mm from the paper's left edge,
    // so its position does not depend on the width of the text.
    EXPECT_NEAR(title->right, margin + 196.9, tolerance);
    EXPECT_TRUE(pdf.find(QStringLiteral("Relação"), 1));
    EXPECT_TRUE(pdf.find(QStringLiteral("Inconsistências"), 1));

    const PdfWord* empresa = pdf.find(QStringLiteral("Empresa:"), 1);
    ASSERT_TRUE(empresa);
    EXPECT_NEAR(empresa->left, margin + 0.8, tolerance);
    const PdfWord* periodo = pdf.find(QStringLiteral("Período:"), 1);
    ASSERT_TRUE(periodo);
    EXPECT_NEAR(periodo->left, margin + 2.1, tolerance);
    EXPECT_GT(periodo->top, empresa->top);

    const QString company = NomeEmpresa(1);
    ASSERT_FALSE(company.isEmpty());
    QStringList companyLine;
    // Leaves out the label, which starts at 0.8, and keeps the words of the company name that
    // start more than 15.0 mm into the printable area.
    for (const PdfWord& w : onLineOf(pdf, *empresa))
        if (w.left > margin + 15.0)
            companyLine << w.text;
    EXPECT_EQ(companyLine.join(u' '), words(company));
    const PdfWord* inicio = pdf.find(QStringLiteral("15/03/2024"), 1);
    ASSERT_TRUE(inicio);
    EXPECT_NEAR(inicio->left, margin + 15.6, tolerance);
    EXPECT_NEAR(inicio->top, periodo->top, 0.5);

    const std::pair<const char*, double> headings[] = {{"Empresa", 0.8},    {"Data", 13.2},
                                                       {"Chave", 40.2},     {"Espécie", 49.5},
                                                       {"Documento", 86.5}, {"Descrição", 108.0}};
    // The offsets are relative to the margin: "Chave" is expected at 6.35 + 40.2 = 46.55 mm.
    for (const auto& [heading, left] : headings) {
        const PdfWord* word = pdf.find(QString::fromUtf8(heading), 1);
        ASSERT_TRUE(word) << heading;
        EXPECT_NEAR(word->left, margin + left, tolerance) << heading;
    }
}

TEST_F(Report, PrintsEveryRowAndTheWholeLongDescription) {
    const PdfContent pdf = print();
    // Each band starts a little before its column and ends before the next heading: documents run
    // from 86.0, just left of their heading at 86.5, to 107.5, just short of the description
    // heading at 108.0.
    const QString documents = column(pdf, margin + 86.0, margin + 107.5);
    // This band starts 9.2 mm left of the heading at 40.2, so keys that begin before their heading
    // are still found.
    const QString keys = column(pdf, margin + 31.0, margin + 48.5);
    const QString descriptions = column(pdf, margin + 107.5, margin + 194.0);
    int longOnes = 0;
    for (const Row& row : rows) {
        EXPECT_TRUE(documents.contains(row.documento)) << row.documento.toStdString();
        EXPECT_TRUE(keys.contains(row.chave)) << row.chave.toStdString();
        EXPECT_TRUE(descriptions.contains(words(row.descricao))) << row.descricao.toStdString();
        longOnes += row.descricao.size() > 250 ? 1 : 0;
    }
    // Without a description of more than 250 characters, the check for complete long texts would
    // prove nothing.
    EXPECT_GE(longOnes, 1);
    // The contains() checks above cannot see a row printed twice. Counting the words with a slash
    // in the document column does, as it expects one for each row; the issue date in the footer
    // starts at 153.7 and stays outside the band.
    const int documentWords = int(std::count_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) {
        return w.left >= margin + 86.0 && w.left < margin + 107.5 && w.text.contains(u'/');
    }));
    EXPECT_EQ(documentWords, int(rows.size()));
}

TEST_F(Report, FooterNumbersEveryPageAndCarriesTheDayOfIssue) {
    const PdfContent pdf = print();
    // At least two pages are needed to show that the number changes and that the header is
    // repeated.
    ASSERT_GE(pdf.pages, 2);
    // The day of issue is compared with the real clock, not with the pinned server clock that sets
    // the period.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (int page = 1; page <= pdf.pages; ++page) {
        SCOPED_TRACE(page);
        const PdfWord* pag = pdf.find(QStringLiteral("Pag.:"), page);
        ASSERT_TRUE(pag);
        EXPECT_NEAR(pag->left, margin + 178.9, tolerance);
        const std::vector<PdfWord> footer = onLineOf(pdf, *pag);
        // The line is sorted from left to right, so the first word beyond the label is the one
        // nearest to it.
        const auto number =
            std::find_if(footer.begin(), footer.end(), [&](const PdfWord& w) { return w.left > pag->right; });
        ASSERT_NE(number, footer.end());
        EXPECT_EQ(number->text, QString::number(page));
        // The right edge is checked because the left edge of a right-aligned number moves with its
        // count of digits.
        EXPECT_NEAR(number->right, margin + 195.0, tolerance);
        const PdfWord* issued = pdf.find(QStringLiteral("Emissão:"), page);
        ASSERT_TRUE(issued);
        EXPECT_NEAR(issued->left, margin + 138.4, tolerance);
        const PdfWord* date = pdf.find(today, page);
        ASSERT_TRUE(date);
        EXPECT_NEAR(date->left, margin + 153.7, tolerance);
        EXPECT_TRUE(pdf.find(QStringLiteral("Korva"), page));
        EXPECT_TRUE(pdf.find(QStringLiteral("Corporativos"), page));
        EXPECT_TRUE(pdf.find(QStringLiteral("Relação"), page)) << "the header opens every page";
        // The footer sits at the bottom margin of the page.
        EXPECT_GT(pag->top, 296.863 - 19.05 - 5.0 - 0.5);
    }
}

TEST_F(Report, AScriptedRunPrintsTheReportOfAnAccountingFailure) {
    // Set before the error is raised, because the report is printed while raise() runs.
    const RedirectGuard redirect(pdfPath);
    // Removes the rows that SetUp produced, so the failure is handled with an empty table to start
    // from.
    exec(QStringLiteral("DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    raise(QStringLiteral("CTB_ONLINE"));
    ASSERT_EQ(recorder().shown().size(), 1);
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const PdfContent pdf = readPdf(pdfPath);
    EXPECT_TRUE(pdf.find(QStringLiteral("Relação"), 1));
    EXPECT_EQ(count(inconsistencias), 0);
}

TEST_F(Report, ThePrintButtonOpensThePrintDialog) {
    // A redirect left over from another test would keep the dialog from opening.
    ASSERT_TRUE(report::dialogRedirect().isEmpty());
    TF_ProcessarContabilizacaoInconsistencia screen;
    bool dialogShown = false;
    QTimer closer;
    // The modal dialog runs its own event loop inside click(), so the test can only reach it from
    // a timer. Each tick looks for an active print dialog and rejects it, which lets click()
    // return.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            printDialog->reject();
        }
    });
    closer.start(10);
    screen.B_Imprime()->click();
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(recorder().shown().isEmpty());
}

} // namespace
