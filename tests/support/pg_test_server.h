#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <memory>

// The throwaway server that the test run started (tests labelled `postgres`), and scratch databases on it.
namespace pgtest {

// The URI of the run's server; throws std::runtime_error when the run started none.
QString serverUri();

// The same server, another database.
QString uriForDatabase(const QString& serverUri, const QString& database);

// A database of its own for one test: created empty, dropped (with whatever connects to it) when done.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const QString& prefix = QStringLiteral("t"));
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const QString& name() const { return m_name; }
    const QString& uri() const { return m_uri; }

private:
    QString m_name;
    QString m_uri;
};

// Runs one statement as the server's superuser; throws with the server's message on failure.
void adminExec(const QString& uri, const QString& sql);

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// One statement with text parameters on a connection of the test's; the result whatever its status.
Result exec(PGconn* c, const QString& sql, const QStringList& params = {});

} // namespace pgtest
