#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"
#include "report.h"
#include "reportmeasure.h"

#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace recall {

class ProgressRows;

// The pack for the audit file, as an A4 document: what the lot is and who made the pack when, the mass
// balance, the chain drawn as a flow, where the lot came from, the customers it reached with their contacts,
// its shipments and invoices, every box and where it is now, and a signature block. Every text wraps within
// its cell, so none is cut. Built once per printing: its rows are read as it prints.
class PdfDocument {
public:
    PdfDocument(const Pack& pack, Progress& progress, int from = 0, int to = 1000);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    const report::Report& report() const { return m_report; }
    const std::vector<report::Section>& sections() const { return m_sections; }

private:
    report::Measure m_measure;
    report::Report m_report;
    std::vector<std::unique_ptr<ProgressRows>> m_rows;
    std::vector<report::Section> m_sections;
};

// Writes the document as a PDF into `out`. Progress runs from `from` to `to`. Returns the number of pages.
int writePdf(const Pack& pack, QIODevice& out, Progress& progress, int from = 0, int to = 1000);

} // namespace recall
