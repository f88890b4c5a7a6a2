#include "date_columns.h"

#include "../error.h"
#include "../stored_date.h"
#include "sqlite_error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <sqlite3.h>

namespace db {

namespace {

QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

QString quoted(QString name) {
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString columnText(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

struct GuardedTable {
    QString schema;
    QString name;
    bool withoutRowid = false;
    QStringList dates;
    QStringList key; // a table without rowid finds its row by its primary key
};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement st(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        throw sqliteError(rc, errorText(db));
    return st;
}

template <typename Row> void forEachRow(sqlite3* db, const char* sql, Row row) {
    const Statement st = prepare(db, sql);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        row(st.get());
    if (rc != SQLITE_DONE)
        throw sqliteError(sqlite3_errcode(db), errorText(db));
}

QList<GuardedTable> tablesWithDates(sqlite3* db) {
    QList<GuardedTable> tables;
    // Only the tables whose text names a DATE are looked into. A table of the file that a temporary one
    // of the same name hides is beyond the reach of every statement (and of a trigger's, which names
    // tables without their schema).
    forEachRow(db,
               "SELECT l.schema, l.name, l.wr, c.name, upper(c.type) = 'DATE', c.pk "
               "FROM pragma_table_list AS l, pragma_table_info(l.name, l.schema) AS c "
               "WHERE l.type = 'table' AND l.schema IN ('main', 'temp') AND l.name NOT GLOB 'sqlite_*' "
               "AND l.name IN (SELECT name FROM sqlite_master WHERE instr(upper(sql), 'DATE') > 0 "
               "UNION ALL SELECT name FROM sqlite_temp_master WHERE instr(upper(sql), 'DATE') > 0) "
               "AND NOT (l.schema = 'main' AND EXISTS (SELECT 1 FROM sqlite_temp_master AS t "
               "WHERE t.type = 'table' AND t.name = l.name)) "
               "AND (upper(c.type) = 'DATE' OR c.pk > 0) "
               "ORDER BY l.schema, l.name, c.pk, c.cid",
               [&](sqlite3_stmt* st) {
                   const QString schema = columnText(st, 0), name = columnText(st, 1);
                   if (tables.isEmpty() || tables.last().schema != schema || tables.last().name != name)
                       tables.append({schema, name, sqlite3_column_int(st, 2) != 0, {}, {}});
                   GuardedTable& t = tables.last();
                   if (sqlite3_column_int(st, 4) != 0)
                       t.dates << columnText(st, 3);
                   if (sqlite3_column_int(st, 5) > 0)
                       t.key << columnText(st, 3);
               });
    tables.removeIf([](const GuardedTable& t) { return t.dates.isEmpty(); });
    return tables;
}

// SQL text never makes a BLOB, so a value of any other type, or a BLOB of another size, is no date.
QString anyNonDate(const QStringList& columns) {
    QStringList tests;
    for (const QString& c : columns) {
        const QString v = QStringLiteral("NEW.") + quoted(c);
        tests << QStringLiteral("typeof(%1) IN ('text', 'integer', 'real') OR (typeof(%1) = 'blob' AND "
                                "length(%1) <> %2)")
                     .arg(v)
                     .arg(storeddate::kSize);
    }
    return tests.join(QStringLiteral(" OR "));
}

QString guards(const GuardedTable& t, int number) {
    QStringList set;
    for (const QString& c : t.dates)
        set << QStringLiteral("%1 = ORA_DATE_COLUMN_VALUE(NEW.%1)").arg(quoted(c));
    QStringList row;
    if (t.withoutRowid) {
        for (const QString& k : t.key)
            row << QStringLiteral("%1 IS NEW.%1").arg(quoted(k));
    } else {
        row << QStringLiteral("rowid = NEW.rowid");
    }
    QStringList dateList;
    for (const QString& c : t.dates)
        dateList << quoted(c);
    // The row is written first and then made right within the same statement: a failing conversion
    // undoes the whole statement, as Oracle's does.
    const QString body = QStringLiteral(" WHEN %1 BEGIN UPDATE %2 SET %3 WHERE %4; END;\n")
                             .arg(anyNonDate(t.dates), quoted(t.name), set.join(QStringLiteral(", ")),
                                  row.join(QStringLiteral(" AND ")));
    const QString table = quoted(t.schema) + u'.' + quoted(t.name);
    const QString name = QStringLiteral("ora_date_guard_") + QString::number(number);
    return QStringLiteral("CREATE TEMP TRIGGER %1_insert AFTER INSERT ON %2").arg(name, table) + body +
           QStringLiteral("CREATE TEMP TRIGGER %1_update AFTER UPDATE OF %2 ON %3")
               .arg(name, dateList.join(QStringLiteral(", ")), table) +
           body;
}

void run(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : errorText(db);
        sqlite3_free(err);
        throw sqliteError(rc, msg);
    }
}

} // namespace

void guardDateColumns(sqlite3* db) {
    QString sql;
    forEachRow(db,
               "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' AND name GLOB 'ora_date_guard_*'",
               [&](sqlite3_stmt* st) {
                   sql += QStringLiteral("DROP TRIGGER temp.%1;\n").arg(quoted(columnText(st, 0)));
               });
    int number = 0;
    for (const GuardedTable& t : tablesWithDates(db))
        sql += guards(t, ++number);
    if (sql.isEmpty())
        return;
    run(db, QStringLiteral("SAVEPOINT ora_date_guards"));
    try {
        run(db, sql);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK TO ora_date_guards; RELEASE ora_date_guards", nullptr, nullptr, nullptr);
        throw;
    }
    run(db, QStringLiteral("RELEASE ora_date_guards"));
}

} // namespace db
