#pragma once

#include <QIdentityProxyModel>

class QTableView;

namespace db {
class Query;
}

namespace lookup {

// A lookup list's rows: the query model's, except that a failure while fetching more of them (a database
// error on a row not read yet) goes to the exception handler instead of through the view, and the list
// then stops growing until the query opens again.
class ListRows : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit ListRows(QObject* parent = nullptr);

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    bool m_failed = false;
};

// A lookup list: read-only, whole rows selected, bold clickable titles, resizable columns. The query's
// current row follows the list's, and each opening of the query makes its first row current, as a
// data-aware grid does. Call after the model is connected to the query.
void setupGrid(QTableView& grid, QAbstractItemModel& model, db::Query& query);

// The query under a grid's model (through any proxies), or null when the grid shows no query.
db::Query* queryOf(const QTableView& grid);

} // namespace lookup
