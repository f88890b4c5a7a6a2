#pragma once

#include "db/oracle/translator.h"
#include "db/value.h"
#include "figures.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct pg_conn;

// The statements that one typed code makes the label query screen run, on a libpq connection of our own
// logged in as the module logs in: the texts as the session layer translates them for PostgreSQL,
// prepared once with the parameter types the driver gives them and run to the end with the screen's
// values. The yardstick for the screen's own figures on a server.
class PgRawStatements {
public:
    PgRawStatements(const QString& uri, const QString& user, const QString& password);
    ~PgRawStatements();
    PgRawStatements(const PgRawStatements&) = delete;
    PgRawStatements& operator=(const PgRawStatements&) = delete;

    pg_conn* handle() const { return m_conn.get(); }

    // As the module does after it logs in: the date format and the company.
    void setCompany(double company);

    // Runs what a typed `code` makes the screen run (the code, then the box number the edit holds next).
    Elapsed lookup(const QString& code, const QString& numero);
    // The statements started during lookup(code, numero), by their text.
    QHash<QString, int> tracedLookup(const QString& code, const QString& numero);
    QList<QPair<QString, QString>> statements() const;

private:
    struct Prepared {
        QString name;
        QString sql;
        QStringList params;
        std::vector<unsigned> types; // bound as the driver binds them, fixed on first use
        bool ready = false;
    };
    using Values = QHash<QString, db::Value>;

    Prepared& prepare(const QString& name, const QString& oracleText);
    void run(Prepared& p, const Values& values);
    void decodeAndFind(const QString& text, const QString& numero);

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_conn;
    std::vector<std::unique_ptr<Prepared>> m_prepared;
    Prepared *m_layout = nullptr, *m_company = nullptr, *m_setting = nullptr, *m_box = nullptr,
             *m_history = nullptr;
    QHash<QString, int>* m_trace = nullptr;
    db::oracle::Catalog m_catalog;
};
