#pragma once

#include "LookupGrid.h"

namespace lookup {

// The rows of a lookup list (ListRows) coloured by an active-flag column: rows whose flag does not read "1"
// are red while the active filter is in use, black otherwise. Selected rows take the view's highlight
// colours.
class ActiveFlagColours : public ListRows {
    Q_OBJECT
public:
    explicit ActiveFlagColours(QObject* parent = nullptr) : ListRows(parent) {}

    // The source column of the flag; -1 for none (its text then reads empty, never "1").
    void setFlagColumn(int column);
    void setMarkInactive(bool on);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void refresh();

    int m_flagColumn = -1;
    bool m_markInactive = false;
};

} // namespace lookup
