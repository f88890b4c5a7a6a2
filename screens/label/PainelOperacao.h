#pragma once

#include <QFont>
#include <QStyledItemDelegate>

class QAbstractItemModel;

// The panels of the box history: one panel per row of the history query, in a single column. A grey
// header bar holds the sequence number in a dark box, the date, the operation and, at the right, the
// weight; below it come the six lines of the operation (LINHA_1 with LINHA_4 at its right, then LINHA_2,
// LINHA_3, LINHA_5, and LINHA_6 over up to two lines). Columns are found by their header names, so the
// delegate draws any model whose header gives the history's field names.
class PainelOperacaoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A panel too narrow for its texts elides them; hovering it shows them all.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The text a panel shows for a column of the index's row; empty when the model has no such column.
    static QString texto(const QModelIndex& index, const QString& coluna);

private:
    // A panel's height for the last font asked about: every row of every history asks with the same one.
    mutable QFont m_fonteMedida;
    mutable int m_alturaMedida = -1;
};
