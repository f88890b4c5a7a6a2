#pragma once

#include "qt_printers.h"

#include <QString>
#include <vector>

// What a PDF shows, as poppler's command-line tools read it: pages, page size and every word with its box,
// in millimetres from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfContent {
    int pages = 0;
    QString pageSize; // as pdfinfo prints it, e.g. "595.276 x 841.89 pts (A4)"
    std::vector<PdfWord> words;

    std::vector<PdfWord> onPage(int page) const;
    const PdfWord* find(const QString& text, int page) const; // first match; nullptr when absent
};

PdfContent readPdf(const QString& path); // fails the test (and returns what it could) when a tool fails
