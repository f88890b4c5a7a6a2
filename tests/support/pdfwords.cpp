/*
 * Reads a PDF back through the tools `pdfinfo` and `pdftotext`, so tests can check what stands
 * where on a page. `readPdf` takes page count and size from the first tool's text and the words
 * from the second one's XML, turning points into millimetres.
 */
#include "pdfwords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so an A4 width of 595.276 points becomes 210 mm.
constexpr double mmPerPoint = 25.4 / 72.0;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends up here, since the wait then returns false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

double mm(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toDouble() * mmPerPoint;
}

void readWords(const QString& bbox, PdfContent& content) {
    QXmlStreamReader xml(bbox);
    // Counts the page elements passed so far, so a word belongs to the page opened last, the first
    // being 1.
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            // Must be taken before `readElementText`, which moves the reader on to the end of the
            // element.
            const QXmlStreamAttributes a = xml.attributes();
            PdfWord word{page, {}, mm(a, "xMin"), mm(a, "yMin"), mm(a, "xMax"), mm(a, "yMax")};
            // Ligatures (the "fi" of some fonts) read back as the letters they join.
            word.text = xml.readElementText().normalized(QString::NormalizationForm_KC);
            content.words.push_back(word);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

} // namespace

std::vector<PdfWord> PdfContent::onPage(int page) const {
    std::vector<PdfWord> result;
    for (const PdfWord& word : words) {
        if (word.page == page)
            result.push_back(word);
    }
    return result;
}

// Compares one whole word, case included; a phrase with blanks is several words and is not found.
// The pointer leads into `words` and holds only while that vector is unchanged.
const PdfWord* PdfContent::find(const QString& text, int page) const {
    for (const PdfWord& word : words) {
        if (word.page == page && word.text == text)
            return &word;
    }
    return nullptr;
}

PdfContent readPdf(const QString& path) {
    PdfContent content;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // Multiline, so that the anchors match at each line of the output and not just at its ends.
    // Without a match the capture is empty and the page count 0.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+(.+)$"),
                                         QRegularExpression::MultilineOption);
    content.pages = pages.match(info).captured(1).toInt();
    content.pageSize = size.match(info).captured(1).trimmed();
    readWords(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}),
              content);
    return content;
}
