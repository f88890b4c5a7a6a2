/*
 * Gives tests a PostgreSQL database of their own on the server that the test run has started.
 * `ScratchDatabase` reads the server's address from a file, creates a database under a fresh name,
 * and drops it when destroyed. Setup errors are thrown as exceptions, while `exec` leaves the
 * result's status to the caller.
 */
#include "pg_test_server.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pgtest {

QString serverUri() {
    const QString file = qEnvironmentVariable("PLATFORMDB_TEST_PG_URI_FILE");
    if (file.isEmpty())
        throw std::runtime_error("no test server: run this test through ctest, whose postgres fixture "
                                 "starts one (PLATFORMDB_TEST_PG_URI_FILE is not set)");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no test server: cannot read " + file.toStdString());
    const QString uri = QString::fromUtf8(f.readAll()).trimmed();
    if (!uri.startsWith(QLatin1String("postgresql://")))
        throw std::runtime_error("no test server: " + file.toStdString() + " holds no URI");
    return uri;
}

QString uriForDatabase(const QString& serverUri, const QString& database) {
    QUrl url(serverUri);
    // Replaces only the database name; host, user and query options of the address stay.
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

void adminExec(const QString& uri, const QString& sql) {
    // libpq wants `PQfinish` even for a connection that failed, and the smart pointer also sees to
    // it when an exception is thrown.
    std::unique_ptr<PGconn, void (*)(PGconn*)> conn(PQconnectdb(uri.toUtf8().constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(conn.get()));
    std::unique_ptr<PGresult, void (*)(PGresult*)> res(PQexec(conn.get(), sql.toUtf8().constData()),
                                                       &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(sql.toStdString() + ": " + PQerrorMessage(conn.get()));
}

namespace {
// The process id separates programs running at once, the counter the databases within one: "Sync"
// in process 4711 gives sync_4711_1. Lower case matters because PostgreSQL folds the unquoted name
// in CREATE DATABASE, but not the one in the address.
QString scratchName(const QString& prefix) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("%1_%2_%3")
        .arg(prefix.toLower())
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1) + 1);
}
} // namespace

ScratchDatabase::ScratchDatabase(const QString& prefix) : m_name(scratchName(prefix)) {
    const QString server = serverUri();
    // `template0` is the template that accepts an encoding and locale other than its own.
    adminExec(server, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                     "LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'")
                          .arg(m_name));
    m_uri = uriForDatabase(server, m_name);
}

ScratchDatabase::~ScratchDatabase() {
    try {
        // FORCE ends sessions still connected, which would otherwise block the drop.
        adminExec(serverUri(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // The server goes with the run; a database left on it goes too.
    }
}

Result exec(PGconn* c, const QString& sql, const QStringList& params) {
    // Owns the UTF-8 bytes that `pointers` refers to, so it must live until the call returns. A
    // null QString is sent as an empty text, not as SQL NULL.
    std::vector<QByteArray> values;
    for (const QString& p : params)
        values.push_back(p.toUtf8());
    std::vector<const char*> pointers;
    for (const QByteArray& v : values)
        pointers.push_back(v.constData());
    return Result(PQexecParams(c, sql.toUtf8().constData(), int(pointers.size()), nullptr, pointers.data(),
                               nullptr, nullptr, 0),
                  &PQclear);
}

} // namespace pgtest
