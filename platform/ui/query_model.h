#pragma once

#include "db/query.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <functional>

namespace ui {

// A table model over a db::Query that asks for rows in chunks as a view scrolls (canFetchMore /
// fetchMore), so a result of millions of rows shows its first rows at once and memory grows only with
// what was looked at. Columns are the query's fields; the header shows the field names unless a
// caption is set. A row that fails to come ends the rows: those before it stay, and the failure goes to
// the exception handler (ui::handleException), never into the view.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Formatter = std::function<QString(const db::Value&)>;

    explicit QueryModel(db::Query* query, QObject* parent = nullptr);

    db::Query* query() const { return m_query; }
    void setChunkSize(int rows) { m_chunk = rows > 0 ? rows : 1; }
    void setCaption(const QString& field, const QString& caption);
    void setFormatter(const QString& field, Formatter formatter);
    // A field whose cells are check boxes ("1" checked, "0" not), edited in the query's cached updates.
    void setCheckField(const QString& field) { m_checkField = field.toUpper(); }
    int fieldColumn(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The text a cell shows.
    QString displayText(int row, int column) const;

private:
    void reset();
    void rowEdited(int row);

    QPointer<db::Query> m_query;
    int m_rows = 0;
    int m_chunk = 256;
    QHash<QString, QString> m_captions;
    QHash<QString, Formatter> m_formatters;
    QString m_checkField;
    // Set while rows are fetched or a change is announced. A fetch asked for then, from a slot of the
    // model's own signals, would announce rows inside another change (twice over, or before every listener
    // has seen the first); it is refused, and the view asks again as it scrolls.
    bool m_changing = false;
};

} // namespace ui
