#include "reportpages.h"

#include "reporterror.h"
#include "reportrows.h"
#include "reporttext.h"

#include <cmath>

namespace report::detail {

namespace {

constexpr double epsilon = 1e-6;

struct BandPieces {
    std::vector<Piece> pieces;
    double height = 0;
};

Piece textPiece(const TextBox& box, const Font& font, Align align, bool clip, const QString& text,
                const QPaintDevice& device) {
    const double width = box.right > box.left ? box.right - box.left : textWidthMm(text, font, device);
    Piece piece;
    piece.rect = QRectF(box.left, box.top, width, lineSpacingMm(font, device));
    piece.text = text;
    piece.font = font;
    piece.align = align;
    piece.clip = clip;
    return piece;
}

// The lowest height, at most `room`, at which the band can be cut without cutting a line of text in two.
double findCut(const std::vector<Piece>& pieces, double room) {
    double cut = room;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Piece& piece : pieces) {
            if (piece.rect.top() < cut && piece.rect.bottom() > cut + epsilon) {
                cut = piece.rect.top();
                moved = true;
            }
        }
    }
    // A single line taller than the room: print it anyway rather than never.
    return cut > epsilon ? cut : room;
}

class Paginator {
public:
    Paginator(const Layout& layout, QSizeF paper, QDate printDate, const QPaintDevice& device)
        : m_layout(layout), m_paper(paper), m_printDate(printDate), m_device(device) {}

    std::vector<Page> run(const std::vector<Section>& sections) {
        startPage();
        for (const Section& section : sections)
            runSection(section);
        numberPages();
        return std::move(m_pages);
    }

private:
    void runSection(const Section& section) {
        m_repeat = nullptr;
        if (section.newPage && m_y > m_detailTop + epsilon)
            startPage();
        BandPieces opening = layoutBand(section.opening, nullptr);
        if (!section.rows) {
            placeDetail(std::move(opening));
            return;
        }
        bool first = true;
        while (section.rows->next()) {
            BandPieces row = layoutBand(section.detail, section.rows);
            if (first) {
                // The opening never stands alone at the foot of a page.
                if (opening.height + row.height > m_detailBottom - m_y + epsilon &&
                    m_y > m_detailTop + epsilon)
                    startPage();
                placeDetail(std::move(opening));
                if (section.repeatOpening)
                    m_repeat = &section.opening;
                first = false;
            }
            placeDetail(std::move(row));
        }
        if (first)
            placeDetail(std::move(opening));
        m_repeat = nullptr;
    }

    void numberPages() {
        const QString total = QString::number(m_pages.size());
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            for (Piece& piece : m_pages[i].pieces) {
                if (!piece.pagesFormat.isEmpty())
                    piece.text = piece.pagesFormat.arg(QString::number(i + 1), total);
            }
        }
    }

    void startPage() {
        m_pages.emplace_back();
        m_y = m_layout.page.marginTop;
        if (m_pages.size() == 1 || m_layout.headerPrint == HeaderPrint::EveryPage) {
            const BandPieces header = layoutBand(m_layout.header, nullptr);
            place(header.pieces, m_y);
            m_y += header.height;
        }
        const BandPieces footer = layoutBand(m_layout.footer, nullptr);
        m_detailTop = m_y;
        m_detailBottom = m_paper.height() - m_layout.page.marginBottom - footer.height;
        place(footer.pieces, m_detailBottom);
        if (m_repeat) {
            const BandPieces again = layoutBand(*m_repeat, nullptr);
            if (again.height < m_detailBottom - m_y) {
                place(again.pieces, m_y);
                m_y += again.height;
                m_detailTop = m_y;
            }
        }
    }

    void placeDetail(BandPieces band) {
        for (;;) {
            const double room = m_detailBottom - m_y;
            if (band.height <= room + epsilon) {
                place(band.pieces, m_y);
                m_y += band.height;
                return;
            }
            if (m_y > m_detailTop + epsilon) {
                startPage();
                continue;
            }
            // Taller than a whole page: print what fits and carry the rest over.
            const double cut = findCut(band.pieces, room);
            std::vector<Piece> rest;
            std::vector<Piece> here;
            for (Piece& piece : band.pieces) {
                if (piece.rect.top() < cut) {
                    here.push_back(std::move(piece));
                } else {
                    piece.rect.translate(0, -cut);
                    rest.push_back(std::move(piece));
                }
            }
            place(here, m_y);
            if (rest.empty()) {
                m_y = m_detailBottom;
                return;
            }
            band.pieces = std::move(rest);
            band.height -= cut;
            startPage();
        }
    }

    void place(const std::vector<Piece>& pieces, double top) {
        for (Piece piece : pieces) {
            piece.rect.translate(m_layout.page.marginLeft, top);
            m_pages.back().pieces.push_back(std::move(piece));
        }
    }

    BandPieces layoutBand(const Band& band, const RowSource* row) const {
        BandPieces result{{}, band.height};
        for (const Item& item : band.items)
            std::visit([&](const auto& it) { add(result, it, row); }, item);
        return result;
    }

    void add(BandPieces& band, const Label& label, const RowSource*) const {
        band.pieces.push_back(
            textPiece(label.box, label.font, label.align, label.clip, label.text, m_device));
    }

    void add(BandPieces& band, const Field& field, const RowSource* row) const {
        QString text = row->value(field.field);
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        band.pieces.push_back(textPiece(field.box, field.font, field.align, field.clip, text, m_device));
    }

    void add(BandPieces& band, const Memo& memo, const RowSource* row) const {
        const QString text = row->value(memo.field);
        if (text.isEmpty())
            return;
        const double spacing = lineSpacingMm(memo.font, m_device);
        const QStringList lines = wrapText(text, memo.font, memo.box.right - memo.box.left, m_device);
        TextBox box = memo.box;
        for (const QString& line : lines) {
            band.pieces.push_back(textPiece(box, memo.font, memo.align, false, line, m_device));
            box.top += spacing;
        }
        band.height = std::max(band.height, box.top);
    }

    void add(BandPieces& band, const Rule& rule, const RowSource*) const {
        Piece piece;
        piece.kind = Piece::Kind::Rule;
        piece.rect = QRectF(rule.left, rule.top, rule.width, rule.thickness);
        band.pieces.push_back(std::move(piece));
    }

    void add(BandPieces& band, const Frame& frame, const RowSource*) const {
        Piece piece;
        piece.kind = Piece::Kind::Frame;
        piece.rect = QRectF(frame.left, frame.top, frame.width, frame.height);
        piece.thickness = frame.thickness;
        band.pieces.push_back(std::move(piece));
    }

    void add(BandPieces& band, const Line& line, const RowSource*) const {
        Piece piece;
        piece.kind = Piece::Kind::Line;
        piece.rect = QRectF(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
        piece.thickness = line.thickness;
        band.pieces.push_back(std::move(piece));
    }

    void add(BandPieces& band, const SystemField& field, const RowSource*) const {
        QString text;
        switch (field.value) {
        case SystemValue::PageNumber:
            text = QString::number(m_pages.size());
            break;
        case SystemValue::PrintDate:
            text = m_printDate.toString(field.dateFormat);
            break;
        case SystemValue::PageOfPages:
            // As wide as it will be on the last page, for a field that sizes itself.
            text = field.pagesFormat.arg(QStringLiteral("9999"), QStringLiteral("9999"));
            break;
        }
        Piece piece = textPiece(field.box, field.font, field.align, false, text, m_device);
        if (field.value == SystemValue::PageOfPages)
            piece.pagesFormat = field.pagesFormat.isEmpty() ? QStringLiteral("%1 / %2") : field.pagesFormat;
        band.pieces.push_back(std::move(piece));
    }

    const Layout& m_layout;
    QSizeF m_paper;
    QDate m_printDate;
    const QPaintDevice& m_device;
    std::vector<Page> m_pages;
    double m_y = 0;
    double m_detailTop = 0;
    double m_detailBottom = 0;
    const Band* m_repeat = nullptr; // the opening of the section whose rows are printing, when it repeats
};

} // namespace

std::vector<Page> paginate(const Layout& layout, QSizeF paperMm, RowSource& rows, QDate printDate,
                           const QPaintDevice& device) {
    validate(layout, paperMm);
    return Paginator(layout, paperMm, printDate, device)
        .run({Section{.detail = layout.detail, .rows = &rows}});
}

std::vector<Page> paginate(const Layout& layout, QSizeF paperMm, const std::vector<Section>& sections,
                           QDate printDate, const QPaintDevice& device) {
    validate(layout, paperMm);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QString where = QStringLiteral("section %1").arg(i + 1);
        checkBand(sections[i].opening, where + QStringLiteral("'s opening band"), false);
        checkBand(sections[i].detail, where + QStringLiteral("'s detail band"), true);
    }
    return Paginator(layout, paperMm, printDate, device).run(sections);
}

} // namespace report::detail
