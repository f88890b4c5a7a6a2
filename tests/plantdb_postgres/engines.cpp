#include "engines.h"

#include "pg_test_server.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <charconv>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace engines {

namespace {

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale, and 32 characters always hold it. A server numeric of 1.50 and a file value
// of 1.5 both give 1.5.
QString number(double v) {
    char buf[32];
    return QString::fromLatin1(buf, std::to_chars(buf, buf + sizeof buf, v).ptr - buf);
}

// Quotes inside the text are not doubled: the result is for comparing, not for use in SQL.
QString quotedText(const QString& t) {
    return u'\'' + t + u'\'';
}

QString pgValue(const PGresult* r, int row, int col) {
    // Tested first because PQgetvalue returns an empty string for NULL, which would otherwise look
    // like empty text.
    if (PQgetisnull(r, row, col))
        return QStringLiteral("null");
    const QString text = QString::fromUtf8(PQgetvalue(r, row, col));
    switch (PQftype(r, col)) {
    case 1700: // numeric
    case 20:
    case 21:
    case 23:
    case 701:
        return number(text.toDouble());
    case 1114: // timestamp
        return QStringLiteral("date:") + text;
    default:
        return quotedText(text);
    }
}

using pgtest::exec;
using pgtest::Result;

// A statement without rows, such as SET ROLE, ends in PGRES_COMMAND_OK, so both results count as
// success. An empty statement has a status of its own and does not.
bool ok(const PGresult* r) {
    const auto s = PQresultStatus(r);
    return s == PGRES_TUPLES_OK || s == PGRES_COMMAND_OK;
}

} // namespace

InstallationSettings uniqueSettings() {
    static QAtomicInteger<int> counter;
    InstallationSettings s;
    // The process id separates processes and the counter separates calls: the first call in
    // process 4711 gives ETIQUETA_4711_1, the next ETIQUETA_4711_2.
    s.userName = QStringLiteral("ETIQUETA_%1_%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(counter.fetchAndAddRelaxed(1) + 1);
    s.fillMissingSecrets();
    return s;
}

PgConn connect(const QString& uri) {
    // libpq returns a connection object even when connecting fails; c owns it, so the error text
    // can be read and the object is still released.
    PgConn c(PQconnectdb(uri.toUtf8().constData()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(c.get()));
    return c;
}

PgConn connectAs(const QString& uri, const QString& user, const QString& password) {
    // These arrays must live until the call below, which takes pointers into them.
    const QByteArray u = uri.toUtf8(), n = user.toUtf8(), p = password.toUtf8();
    const char* keys[] = {"dbname", "user", "password", nullptr};
    const char* values[] = {u.constData(), n.constData(), p.constData(), nullptr};
    // The final 1 makes libpq expand the URI given as dbname; user and password come later in the
    // list and so override those in the URI. The status is left to the caller, as a refused login
    // is a result that tests look for.
    return PgConn(PQconnectdbParams(keys, values, 1), &PQfinish);
}

QStringList pgRows(PGconn* c, const QString& sql, const QStringList& params) {
    const Result r = exec(c, sql, params);
    if (!ok(r.get()))
        throw std::runtime_error(sql.toStdString() + ": " + PQresultErrorMessage(r.get()));
    QStringList rows;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        QStringList cells;
        for (int j = 0; j < PQnfields(r.get()); ++j)
            cells << pgValue(r.get(), i, j);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Returns the first row with all its columns, not just one. No row gives an empty string, while a
// NULL value gives "null".
QString pgScalar(PGconn* c, const QString& sql, const QStringList& params) {
    const QStringList rows = pgRows(c, sql, params);
    return rows.isEmpty() ? QString() : rows.front();
}

QString pgError(PGconn* c, const QString& sql, const QStringList& params) {
    const Result r = exec(c, sql, params);
    return ok(r.get()) ? QString() : QString::fromUtf8(PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY));
}

Tables fileTables(const QString& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // sqlite3_close refuses while statements are open; those made by prepare are declared later
    // and are therefore finalized first.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
    auto prepare = [&](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db.get()));
        return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>(st, &sqlite3_finalize);
    };
    Tables out;
    const auto names = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (sqlite3_step(names.get()) == SQLITE_ROW) {
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)));
        // Creates the entry before reading, so a table without rows still appears in the result.
        QStringList& rows = out[table];
        const auto st = prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        const int n = sqlite3_column_count(st.get());
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < n; ++i) {
                const auto text = [&] {
                    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), i)),
                                             sqlite3_column_bytes(st.get(), i));
                };
                switch (sqlite3_column_type(st.get(), i)) {
                case SQLITE_NULL:
                    cells << QStringLiteral("null");
                    break;
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    cells << number(sqlite3_column_double(st.get(), i));
                    break;
                // A blob is taken as a date in text form and gets the prefix that pgValue gives a
                // timestamp.
                case SQLITE_BLOB:
                    cells << QStringLiteral("date:") + text();
                    break;
                default:
                    cells << quotedText(text());
                }
            }
            rows << cells.join(QLatin1Char('|'));
        }
        // The SELECT sets no order, so sorting makes the lists comparable with those of
        // serverTables.
        rows.sort();
    }
    return out;
}

Tables serverTables(PGconn* c) {
    Tables out;
    const QStringList tables = pgRows(
        c, QStringLiteral("SELECT table_schema || '.' || table_name FROM information_schema.tables "
                          "WHERE table_schema NOT IN ('pg_catalog', 'information_schema') "
                          // the server's own: the role challenges of the sessions, which a file needs not
                          "AND table_name <> 'ora_role_challenge' ORDER BY 1"));
    for (QString t : tables) {
        t = t.mid(1, t.size() - 2); // unquote
        QString fileName = t.toUpper();
        if (fileName.startsWith(QLatin1String("PUBLIC.")))
            fileName = fileName.mid(7);
        // the file's columns come in the file's order, and so do the server's
        QStringList rows = pgRows(c, QStringLiteral("SELECT * FROM %1").arg(t));
        rows.sort();
        out[fileName] = rows;
    }
    return out;
}

} // namespace engines
