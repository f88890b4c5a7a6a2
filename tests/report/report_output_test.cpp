// Where a report goes: the print dialog and its redirect, page ranges, and the errors that stop a print.
#include "files/write_faults.h"
#include "listinglayout.h"
#include "pdfwords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

report::TableRowSource rows(int count) {
    auto source = listing::rows();
    for (int i = 1; i <= count; ++i)
        source.addRow({QString::number(i), listing::key(i), QString::number(i), QStringLiteral("note")});
    return source;
}

class RedirectGuard {
public:
    explicit RedirectGuard(const QString& path) { report::setDialogRedirect(path); }
    ~RedirectGuard() { report::setDialogRedirect({}); }
};

TEST(ReportOutput, RedirectedDialogWritesThePdfInstead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("redirected.pdf"));
    const RedirectGuard redirect(path);
    auto source = rows(80);
    EXPECT_TRUE(report::Report(listing::layout()).printWithDialog(nullptr, source));
    const PdfContent pdf = readPdf(path);
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_TRUE(pdf.find(listing::key(80), 2));
}

TEST(ReportOutput, CancelledDialogPrintsNothingAndLeavesTheRowsUnread) {
    ASSERT_TRUE(report::dialogRedirect().isEmpty());
    bool dialogShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    closer.start(10);
    auto source = rows(3);
    EXPECT_FALSE(report::Report(listing::layout()).printWithDialog(nullptr, source));
    EXPECT_TRUE(dialogShown);
    ASSERT_TRUE(source.next());
    EXPECT_EQ(source.value(QStringLiteral("KEY")), listing::key(1));
}

TEST(ReportOutput, PrintsOnlyThePrintersPageRange) {
    QTemporaryDir dir;
    const report::Report report(listing::layout());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
    report.setUpPrinter(printer);
    QPageRanges second;
    second.addPage(2);
    printer.setPageRanges(second);
    auto source = rows(80);
    EXPECT_EQ(report.print(printer, source), 1);
    const PdfContent pdf = readPdf(printer.outputFileName());
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.find(listing::key(80), 1));
    EXPECT_FALSE(pdf.find(listing::key(1), 1));
}

struct Failure {
    const char* name;
    std::function<void(report::Layout&)> spoil;
    QString says; // part of the error's message
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class ReportFailures : public ::testing::TestWithParam<Failure> {};

TEST_P(ReportFailures, AreClearErrorsThatWriteNothing) {
    report::Report report(listing::layout());
    GetParam().spoil(report.layout());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("failed.pdf"));
    auto source = rows(3);
    try {
        report.printToPdf(path, source);
        ADD_FAILURE() << "printed";
    } catch (const report::Error& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(GetParam().says)) << error.what();
    }
    EXPECT_FALSE(QFile::exists(path));
}

report::Memo& notes(report::Layout& layout) {
    return std::get<report::Memo>(layout.detail.items.back());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReportFailures,
    ::testing::Values(
        Failure{"MarginsWiderThanThePaper",
                [](report::Layout& l) {
                    l.page.marginLeft = 150;
                    l.page.marginRight = 100;
                },
                QStringLiteral("margins")},
        Failure{"BandsTallerThanThePage", [](report::Layout& l) { l.header.height = 280; },
                QStringLiteral("no room for the details")},
        Failure{"NegativeBandHeight", [](report::Layout& l) { l.footer.height = -1; },
                QStringLiteral("footer band height")},
        Failure{"FieldInTheHeader",
                [](report::Layout& l) {
                    l.header.items.push_back(report::Field{.field = QStringLiteral("CODE")});
                },
                QStringLiteral("CODE")},
        Failure{"MemoWithoutWidth", [](report::Layout& l) { notes(l).box.right = notes(l).box.left; },
                QStringLiteral("NOTES")},
        Failure{"FontWithoutSize",
                [](report::Layout& l) { notes(l).font.pointSize = std::numeric_limits<double>::quiet_NaN(); },
                QStringLiteral("font")},
        Failure{"UnknownField", [](report::Layout& l) { notes(l).field = QStringLiteral("REMARKS"); },
                QStringLiteral("REMARKS")}),
    [](const ::testing::TestParamInfo<Failure>& tested) { return tested.param.name; });

// The PDF engine does not check its writes: a full disk must still fail the print and keep the old file,
// whether the PDF was asked for or chosen in the print dialog ("print to file").
TEST(ReportOutput, AFullDiskFailsThePrintAndKeepsTheOldPdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    const report::Report report(listing::layout());
    const std::function<void(report::TableRowSource&)> ways[] = {
        [&](report::TableRowSource& source) { report.printToPdf(path, source); },
        [&](report::TableRowSource& source) {
            QPrinter printer(QPrinter::HighResolution);
            report.setUpPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            report.print(printer, source);
        }};
    for (const auto& print : ways)
        for (qint64 left : {0, 5000}) {
            auto source = rows(200);
            files::testing::FullDisk full(left);
            try {
                print(source);
                ADD_FAILURE() << "printed";
            } catch (const report::Error& error) {
                EXPECT_TRUE(
                    QString::fromStdString(error.what()).contains(QStringLiteral("o disco está cheio")))
                    << error.what();
            }
            QFile kept(path);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "old report");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
}

TEST(ReportOutput, UnwritablePdfPathIsAnErrorNamingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/out.pdf"));
    auto source = rows(1);
    try {
        report::Report(listing::layout()).printToPdf(path, source);
        ADD_FAILURE() << "printed";
    } catch (const report::Error& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(path)) << error.what();
    }
}

} // namespace
