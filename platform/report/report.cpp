/*
 * Prints a layout over its rows to a printer or a PDF. Each print call takes the paper size from
 * the printer, has detail::paginate lay out the whole report and then hands the pages to paint, so
 * the output is opened after the last row has been read. The PDF and dialog routes build a
 * high-resolution printer, run setUpPrinter on it and join the same path. The redirect path is one
 * value shared by the whole process, and printWithDialog looks at it first.
 */
#include "report.h"

#include "reportpages.h"
#include "reportpainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

namespace {

QString& redirectPath() {
    static QString path;
    return path;
}

// Page numbers count from 1. No ranges means the whole report; with a range of 2-3 on a five-page
// report, pages 2 and 3 pass.
bool wanted(const QPrinter& printer, int pageNumber) {
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(pageNumber);
}

// Goes on after a match, so labels sharing a name all change. `found` is set but never cleared,
// which lets the caller collect one answer over several bands.
void renameLabels(Band& band, const QString& name, const QString& text, bool& found) {
    for (Item& item : band.items) {
        if (auto* label = std::get_if<Label>(&item); label && label->name == name) {
            label->text = text;
            found = true;
        }
    }
}

} // namespace

void setDialogRedirect(const QString& pdfPath) {
    redirectPath() = pdfPath;
}

QString dialogRedirect() {
    return redirectPath();
}

// Reaches the layout's own bands; labels inside a Section passed to print are not touched.
bool Report::setLabelText(const QString& name, const QString& text) {
    bool found = false;
    renameLabels(m_layout.header, name, text, found);
    renameLabels(m_layout.detail, name, text, found);
    renameLabels(m_layout.footer, name, text, found);
    return found;
}

QDate Report::printDate() const {
    return m_printDate.isValid() ? m_printDate : QDate::currentDate();
}

void Report::setUpPrinter(QPrinter& printer) const {
    const PageSetup& page = m_layout.page;
    // Fuzzy matching turns a size within a fraction of a millimetre of a standard one into that size.
    printer.setPageSize(QPageSize(page.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(page.orientation);
    printer.setPageMargins(QMarginsF(page.marginLeft, page.marginTop, page.marginRight, page.marginBottom),
                           QPageLayout::Millimeter);
    // The bands are placed from the paper's corner; the margins are applied by the layout.
    printer.setFullPage(true);
    printer.setDocName(page.documentName);
    printer.setDuplex(QPrinter::DuplexNone);
}

// fullRect follows the orientation: landscape A4 gives 297 by 210 mm. Reading it from the printer
// lets a paper size picked in the dialog take effect.
int Report::print(QPrinter& printer, RowSource& rows) const {
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paint(printer, detail::paginate(m_layout, paper, rows, printDate(), printer));
}

int Report::print(QPrinter& printer, const std::vector<Section>& sections) const {
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paint(printer, detail::paginate(m_layout, paper, sections, printDate(), printer));
}

int Report::printToPdf(const QString& path, const std::vector<Section>& sections) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    return print(printer, sections);
}

int Report::paint(QPrinter& printer, const std::vector<detail::Page>& pages) const {
    std::vector<const detail::Page*> chosen;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (wanted(printer, int(i) + 1))
            chosen.push_back(&pages[i]);
    }
    // Checked before the painter begins, so a page range outside the report creates no output.
    if (chosen.empty())
        throw Error(QStringLiteral("The pages chosen are not in the report, which has %1").arg(pages.size()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(
            QStringLiteral("Could not start printing on %1")
                .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // begin() has already opened the first page, so three chosen pages need two newPage()
        // calls.
        if (i > 0 && !printer.newPage())
            throw Error(QStringLiteral("The printer refused page %1").arg(i + 1));
        detail::paintPage(painter, *chosen[i]);
    }
    // Ended by hand because the painter's destructor would drop the result.
    if (!painter.end())
        throw Error(QStringLiteral("Could not finish printing"));
    return int(chosen.size());
}

int Report::printToPdf(const QString& path, RowSource& rows) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    return print(printer, rows);
}

bool Report::printWithDialog(QWidget* parent, RowSource& rows) const {
    if (const QString redirect = dialogRedirect(); !redirect.isEmpty()) {
        printToPdf(redirect, rows);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set up before the dialog opens, so it starts from the report's page setup and the person's
    // changes are kept.
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    // A cancelled dialog returns before a row is read, so the source can still be used.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    print(printer, rows);
    return true;
}

} // namespace report
