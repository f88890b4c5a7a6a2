/*
 * Ties a table view, its row model and a query together. The link runs both ways: a row made
 * current in the view moves the query, and an opening of the query selects the first row in the
 * view. ListRows sits between view and query model and keeps a failure flag from one reset to the
 * next.
 */
#include "LookupGrid.h"

#include "db/query.h"
#include "ui/guard.h"
#include "ui/query_model.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace lookup {

ListRows::ListRows(QObject* parent) : QIdentityProxyModel(parent) {
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_failed = false; });
}

bool ListRows::canFetchMore(const QModelIndex& parent) const {
    return !m_failed && QIdentityProxyModel::canFetchMore(parent);
}

void ListRows::fetchMore(const QModelIndex& parent) {
    if (!ui::guarded([&] { QIdentityProxyModel::fetchMore(parent); }))
        m_failed = true;
}

void setupGrid(QTableView& grid, QAbstractItemModel& model, db::Query& query) {
    // The model must be set first, because setModel gives the view a new selection model and the
    // connection below belongs to that object.
    grid.setModel(&model);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.verticalHeader()->hide();
    QHeaderView& titles = *grid.horizontalHeader();
    QFont bold = titles.font();
    bold.setBold(true);
    titles.setFont(bold);
    titles.setSectionsClickable(true);
    titles.setHighlightSections(false);
    titles.setSectionResizeMode(QHeaderView::Interactive);

    QObject::connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, &query,
                     [&query](const QModelIndex& now) {
                         // An invalid index means no row is current; the query then keeps its
                         // place.
                         if (now.isValid())
                             query.moveTo(now.row());
                     });
    // After the opening has reached every model and view, not from inside the model's reset.
    QObject::connect(&query, &db::Query::afterOpen, &grid, [&grid, &model] {
        if (model.rowCount() > 0)
            grid.setCurrentIndex(model.index(0, 0));
    });
}

db::Query* queryOf(const QTableView& grid) {
    QAbstractItemModel* model = grid.model();
    // A null source model also ends the loop, since qobject_cast of null gives null.
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    auto* queryModel = qobject_cast<ui::QueryModel*>(model);
    return queryModel ? queryModel->query() : nullptr;
}

} // namespace lookup
