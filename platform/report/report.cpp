#include "report.h"

#include "files/atomic_file.h"
#include "reportpages.h"
#include "reportpainter.h"
#include "reporttext.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

namespace {

QString& redirectPath() {
    static QString path;
    return path;
}

// The PDF file a printer writes: the print dialog's "print to file", or a printer set up so by code.
QString pdfFileOf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

bool wanted(const QPagedPaintDevice& device, int pageNumber) {
    const QPageRanges ranges = device.pageRanges();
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

// A printer that writes a PDF file writes it as printToPdf does, whole or not at all: Qt's own PDF printer
// ignores a failed write, so a full disk would leave a short file and report the print done.
int Report::print(QPrinter& printer, RowSource& rows) const {
    if (const QString file = pdfFileOf(printer); !file.isEmpty())
        return printToPdfFile(file, std::ref(rows), &printer);
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paint(printer, detail::paginate(m_layout, paper, rows, printDate(), printer));
}

int Report::print(QPrinter& printer, const std::vector<Section>& sections) const {
    if (const QString file = pdfFileOf(printer); !file.isEmpty())
        return printToPdfFile(file, std::cref(sections), &printer);
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paint(printer, detail::paginate(m_layout, paper, sections, printDate(), printer));
}

// The PDF engine writes without looking at what each write returns; the atomic file remembers a failed
// write and refuses to commit, so a short PDF never takes the place of the file.
template <typename Rows>
int Report::printToPdfDevice(QIODevice& out, const Rows& rows, const QPrinter* chosen) const {
    QPdfWriter writer(&out);
    setUpPdf(writer);
    if (chosen) { // the paper, pages and resolution the person chose in the print dialog
        writer.setResolution(chosen->resolution());
        writer.setPageLayout(chosen->pageLayout());
        writer.setPageRanges(chosen->pageRanges());
        writer.setTitle(chosen->docName());
    }
    const QSizeF paper = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paint(writer, detail::paginate(m_layout, paper, rows.get(), printDate(), writer));
}

template <typename Rows>
int Report::printToPdfFile(const QString& path, const Rows& rows, const QPrinter* chosen) const {
    try {
        files::AtomicFile file(path);
        const int pages = printToPdfDevice(file, rows, chosen);
        file.commit();
        return pages;
    } catch (const files::WriteError& e) {
        throw Error(e.text());
    }
}

void Report::setUpPdf(QPdfWriter& writer) const {
    const PageSetup& page = m_layout.page;
    writer.setResolution(1200); // as QPrinter::HighResolution prints a PDF
    QPageLayout layout(QPageSize(page.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       page.orientation,
                       QMarginsF(page.marginLeft, page.marginTop, page.marginRight, page.marginBottom),
                       QPageLayout::Millimeter);
    // The bands are placed from the paper's corner; the margins are applied by the layout.
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setTitle(page.documentName);
}

int Report::printToPdf(const QString& path, const std::vector<Section>& sections) const {
    return printToPdfFile(path, std::cref(sections));
}

int Report::printToPdf(QIODevice& out, const std::vector<Section>& sections) const {
    return printToPdfDevice(out, std::cref(sections));
}

std::vector<DrawnText> Report::drawnTexts(const std::vector<Section>& sections) const {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    setUpPdf(writer);
    const QSizeF paper = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const std::vector<detail::Page> pages = detail::paginate(m_layout, paper, sections, printDate(), writer);
    std::vector<DrawnText> texts;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (const detail::Piece& piece : pages[i].pieces) {
            if (piece.kind == detail::Piece::Kind::Text && !piece.text.isEmpty())
                texts.push_back({int(i) + 1, piece.text, piece.rect,
                                 detail::textWidthMm(piece.text, piece.font, writer), piece.clip});
        }
    }
    return texts;
}

int Report::paint(QPagedPaintDevice& device, const std::vector<detail::Page>& pages) const {
    std::vector<const detail::Page*> chosen;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (wanted(device, int(i) + 1))
            chosen.push_back(&pages[i]);
    }
    if (chosen.empty())
        throw Error(QStringLiteral("The pages chosen are not in the report, which has %1").arg(pages.size()));
    QPainter painter;
    if (!painter.begin(&device)) {
        const auto* printer = dynamic_cast<QPrinter*>(&device);
        const QString where = !printer                              ? QStringLiteral("the PDF file")
                              : printer->outputFileName().isEmpty() ? printer->printerName()
                                                                    : printer->outputFileName();
        throw Error(QStringLiteral("Could not start printing on %1").arg(where));
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw Error(QStringLiteral("The printer refused page %1").arg(i + 1));
        detail::paintPage(painter, *chosen[i]);
    }
    if (!painter.end())
        throw Error(QStringLiteral("Could not finish printing"));
    return int(chosen.size());
}

int Report::printToPdf(const QString& path, RowSource& rows) const {
    return printToPdfFile(path, std::ref(rows));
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
