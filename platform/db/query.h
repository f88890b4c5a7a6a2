#pragma once

#include "cursor.h"
#include "error.h"
#include "params.h"
#include "platformdb_export.h"
#include "session.h"
#include "value.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;
class Database;

// A query component: statement text as lines, named parameters, open/exec/close, navigation over rows
// fetched on demand, fields by name (any case) or position, and cached updates kept in memory.
class PLATFORMDB_EXPORT Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr, Session* session = nullptr);
    ~Query() override;

    void setDatabaseName(const QString& alias);
    const QString& databaseName() const { return m_alias; }

    // Statement. Changing it closes the query and rebuilds the parameter list.
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSqlText(const QString& text); // one item; may hold line breaks
    void addSql(const QString& line);
    void clearSql();
    const QString& sqlText() const { return m_sqlText; } // lines joined, each followed by a line break

    ParamList& params() { return m_params; }
    const ParamList& params() const { return m_params; }
    Param& paramByName(const QString& name) { return m_params.byName(name); }
    void setText(const QString& name, const QString& v);
    void setFloat(const QString& name, double v);
    void setInteger(const QString& name, std::int64_t v);
    void setDateTime(const QString& name, double days);
    void setNull(const QString& name);

    void open();
    void execSql(); // any statement; rows of a select are discarded
    void close();
    bool active() const { return m_active; }
    int rowsAffected() const { return m_rowsAffected; }

    // Navigation.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    int recordCount();                      // fetches every row
    int recNo() const { return m_current; } // 0-based; -1 when empty
    void moveTo(int row);                   // 0-based, fetching as needed

    // Fields of the current row.
    int fieldCount() const { return int(m_fieldNames.size()); }
    const QStringList& fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString& name) const;     // -1 when missing
    const Value& field(const QString& name) const; // throws naming the field when missing
    const Value& field(int index) const;

    // Lazy access for models.
    int fetchedCount() const { return int(m_rows.size()); }
    bool canFetchMore() const { return m_active && !m_exhausted; }
    int fetchMore(int count); // returns how many rows came
    const Value& value(int row, int column) const;

    // Cached updates: edits of the current row stay in memory and never reach the database.
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    void edit();
    void setField(const QString& name, const Value& v);
    void post();
    void cancel();
    bool editing() const { return m_editing; }

signals:
    void afterOpen();
    void afterClose();
    void rowChanged(int row); // the current row moved
    void rowEdited(int row);  // a cached edit was posted

private:
    friend class Batch;
    Database& database() const;
    void start(Database& db, std::shared_ptr<Connection> connection, CursorPtr stmt);
    bool fetchOne();
    void readAhead();
    void setCurrent(int row);

    Session* m_session;
    QString m_alias; // none until the owner names the database
    QStringList m_sql;
    QString m_sqlText; // joined once: the connection's caches look it up at every open
    ParamList m_params;
    QPointer<Database> m_database;
    std::shared_ptr<Connection> m_connection;
    CursorPtr m_stmt;
    QStringList m_fieldNames;
    std::vector<std::vector<Value>> m_rows;
    std::deque<std::vector<Value>> m_ahead; // read from the engine, not yet fetched
    std::optional<Error> m_aheadError;      // the failure that follows the rows read ahead
    std::vector<Value> m_editBuffer;
    int m_current = -1;
    bool m_active = false;
    bool m_exhausted = true;
    bool m_eof = true;
    bool m_bof = true;
    bool m_cachedUpdates = false;
    bool m_editing = false;
    int m_rowsAffected = 0;
};

} // namespace db
