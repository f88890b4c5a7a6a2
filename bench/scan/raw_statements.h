#pragma once

#include "db/value.h"
#include "figures.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::oracle {
struct Catalog;
}

// The statements that one typed code makes the label query screen run, on a SQLite handle of our own:
// the texts as the session layer translates them, with the SQL functions it registers, prepared once and
// stepped to the end with the screen's parameters. The yardstick for the screen's own figures.
class RawStatements {
public:
    explicit RawStatements(const QString& path);
    ~RawStatements();
    RawStatements(const RawStatements&) = delete;
    RawStatements& operator=(const RawStatements&) = delete;

    sqlite3* handle() const { return m_db.get(); }

    // The package variables of the module's session (company, date format), which the statements read.
    void setPackageState(const QList<QPair<QString, db::Value>>& variables);

    // Runs what a typed `code` makes the screen run and returns the time taken: the decoding of the
    // code (every layout item of its length at once) and the lookup of its box `numero` and its history.
    Elapsed lookup(const QString& code, const QString& numero);

    // The statements SQLite starts during lookup(code, numero), by their SQLite text.
    QHash<QString, int> tracedLookup(const QString& code, const QString& numero);

    // Any select of the module's, prepared once under `name` and stepped to its end with `values` (by
    // upper-cased parameter name); the time the steps took. The yardstick of other benchmarks' statements.
    Elapsed select(const QString& name, const QString& oracleText, const QHash<QString, db::Value>& values);

    // Each prepared statement by name with its SQLite text.
    QList<QPair<QString, QString>> statements() const;

private:
    class Host;
    struct Prepared {
        QString name;
        sqlite3_stmt* stmt = nullptr;
        QStringList params; // upper-cased name of each ?n
    };
    using Values = QHash<QString, db::Value>;

    Prepared prepare(const QString& name, const QString& oracleText, const db::oracle::Catalog& catalog);
    void run(const Prepared& p, const Values& values);
    void decodeAndFind(const QString& text, const QString& numero);

    std::unique_ptr<Host> m_host; // outlives the handle whose functions call it
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db;
    std::vector<Prepared> m_prepared; // finalized before the handle closes
    Prepared m_layout, m_company, m_setting, m_box, m_history;
};
