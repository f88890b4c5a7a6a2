#include "reportpainter.h"

#include "reporttext.h"

#include <QPainter>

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
    return QRectF(toPixelsX(mm.left(), device), toPixelsY(mm.top(), device), toPixelsX(mm.width(), device),
                  toPixelsY(mm.height(), device));
}

void paintText(QPainter& painter, const Piece& piece) {
    painter.setFont(toQFont(piece.font));
    const int flags =
        int(toQt(piece.align)) | Qt::AlignTop | Qt::TextSingleLine | (piece.clip ? 0 : int(Qt::TextDontClip));
    painter.drawText(toPixels(piece.rect, *painter.device()), flags, piece.text);
}

} // namespace

void paintPage(QPainter& painter, const Page& page) {
    painter.setPen(Qt::black);
    for (const Piece& piece : page.pieces) {
        if (piece.kind == Piece::Kind::Rule)
            painter.fillRect(toPixels(piece.rect, *painter.device()), Qt::black);
        else
            paintText(painter, piece);
    }
}

} // namespace report::detail
