/*
 * Draws a page's pieces in the order they were laid out, so later ones cover earlier ones.
 * Rectangles are converted from millimetres to pixels as they are drawn, at the resolution of the
 * painter's own device, and then filled, stroked or used as the box for a line of text.
 */
#include "reportpainter.h"

#include "reporttext.h"

#include <QPainter>
#include <QPen>

namespace report::detail {

namespace {

Qt::Alignment toQt(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QRectF toPixels(const QRectF& mm, const QPaintDevice& device) {
    // Sizes are scaled like positions and keep their sign, which rising lines depend on.
    return QRectF(toPixelsX(mm.left(), device), toPixelsY(mm.top(), device), toPixelsX(mm.width(), device),
                  toPixelsY(mm.height(), device));
}

void paintShape(QPainter& painter, const Piece& piece) {
    const QPaintDevice& device = *painter.device();
    QPen pen(Qt::black);
    pen.setWidthF(toPixelsX(piece.thickness, device));
    // Saved and restored so that this pen's width does not carry over to later pieces.
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (piece.kind == Piece::Kind::Frame) {
        painter.drawRect(toPixels(piece.rect, device));
    } else {
        const QRectF r = toPixels(piece.rect, device); // unnormalised: its corners are the line's ends
        painter.drawLine(r.topLeft(), r.bottomRight());
    }
    painter.restore();
}

void paintText(QPainter& painter, const Piece& piece) {
    painter.setFont(toQFont(piece.font));
    // Without TextDontClip the painter would cut text at its rectangle.
    const int flags =
        int(toQt(piece.align)) | Qt::AlignTop | Qt::TextSingleLine | (piece.clip ? 0 : int(Qt::TextDontClip));
    painter.drawText(toPixels(piece.rect, *painter.device()), flags, piece.text);
}

} // namespace

void paintPage(QPainter& painter, const Page& page) {
    painter.setPen(Qt::black);
    for (const Piece& piece : page.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Rule:
            // Filled rather than stroked: a pen would centre the thickness on the edge instead of
            // placing it below the rule's top.
            painter.fillRect(toPixels(piece.rect, *painter.device()), Qt::black);
            break;
        case Piece::Kind::Frame:
        case Piece::Kind::Line:
            paintShape(painter, piece);
            break;
        case Piece::Kind::Text:
            paintText(painter, piece);
            break;
        }
    }
}

} // namespace report::detail
