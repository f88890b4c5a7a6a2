#pragma once

#include "reportbands.h"
#include "reporterror.h"
#include "reportrows.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace report {

namespace detail {
struct Page;
}

// A text as a document draws it: on which page, in which box (mm from the page's corner), how wide it is
// in its font, and whether the box clips it. Lets a caller check that nothing it prints is cut.
struct DrawnText {
    int page = 0; // from 1
    QString text;
    QRectF box;
    double width = 0;
    bool clip = false;
};

// A banded report: a layout (see reportbands.h) printed over the rows of a RowSource. Printing reads the
// rows once, from the current position to the end; every print call needs a fresh source.
//
// Failures (a bad layout, a row source that throws, an output that cannot be opened) are thrown as
// report::Error, or as whatever the row source throws; nothing is written when the layout or the rows fail.
class Report {
public:
    Report() = default;
    explicit Report(Layout layout) : m_layout(std::move(layout)) {}

    Layout& layout() { return m_layout; }
    const Layout& layout() const { return m_layout; }

    // Sets the text of every label with this name; false when there is none. For texts known only at
    // print time (a company's name, a period).
    bool setLabelText(const QString& name, const QString& text);

    // The date that SystemValue::PrintDate prints; by default the day it prints.
    void setPrintDate(QDate date) { m_printDate = date; }

    // Sets paper, orientation, margins, document name and simplex printing on a printer.
    void setUpPrinter(QPrinter& printer) const;

    // Prints on a printer set up by the caller (setUpPrinter first, for the report's own page setup). Only
    // the printer's page ranges print when it has any. A printer that writes a PDF file writes it as
    // printToPdf does: whole or not at all. Returns the number of pages printed.
    int print(QPrinter& printer, RowSource& rows) const;

    // Writes the report to a PDF file, whole or not at all (files::AtomicFile): a full disk or a folder
    // that cannot be written is an Error naming the file and why, and leaves an old file as it was.
    // Returns the number of pages.
    int printToPdf(const QString& path, RowSource& rows) const;

    // A document of several sections under this report's page setup, header and footer; the layout's own
    // detail band is not used. Each section's rows are read once.
    int print(QPrinter& printer, const std::vector<Section>& sections) const;
    int printToPdf(const QString& path, const std::vector<Section>& sections) const;
    // The PDF into a device of the caller's, such as one file of a files::FileSet, which the caller
    // commits; the PDF engine does not check its writes, so the device must remember a failed one.
    int printToPdf(QIODevice& out, const std::vector<Section>& sections) const;

    // Every text a document of sections draws as printToPdf would draw it, without writing anything.
    std::vector<DrawnText> drawnTexts(const std::vector<Section>& sections) const;

    // Shows the print dialog and prints where the person chose; false when the dialog is cancelled.
    // With a dialog redirect set (below) no dialog shows: the report goes to that PDF file.
    bool printWithDialog(QWidget* parent, RowSource& rows) const;

private:
    QDate printDate() const;
    void setUpPdf(QPdfWriter& writer) const;
    template <typename Rows>
    int printToPdfFile(const QString& path, const Rows& rows, const QPrinter* chosen = nullptr) const;
    template <typename Rows>
    int printToPdfDevice(QIODevice& out, const Rows& rows, const QPrinter* chosen = nullptr) const;
    int paint(QPagedPaintDevice& device, const std::vector<detail::Page>& pages) const;

    Layout m_layout;
    QDate m_printDate;
};

// Scripted runs and tests, where nobody can answer a dialog: while a path is set, printWithDialog writes
// the report to that PDF file instead of showing the print dialog. An empty path shows the dialog again.
// Belongs to the UI thread, like the dialog it stands in for.
void setDialogRedirect(const QString& pdfPath);
QString dialogRedirect();

} // namespace report
