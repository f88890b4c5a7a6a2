#pragma once

#include "installation_settings.h"

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <map>
#include <memory>

// Both engines below the session layer: a plant file through SQLite, a plant database through libpq.
namespace engines {

// Settings of an installation of its own: logins are the server's, and tests running at once must not
// change each other's passwords.
InstallationSettings uniqueSettings();

using PgConn = std::unique_ptr<PGconn, void (*)(PGconn*)>;
// As the server's superuser (the URI's user), or as a login with its password.
PgConn connect(const QString& uri);
PgConn connectAs(const QString& uri, const QString& user, const QString& password);

// The rows of one statement, each as a line of its values in a form both engines share: numbers as the
// shortest text of their double, dates as "date:YYYY-MM-DD HH:MM:SS", text quoted, NULL as "null".
QStringList pgRows(PGconn* c, const QString& sql, const QStringList& params = {});
QString pgScalar(PGconn* c, const QString& sql, const QStringList& params = {});
// The server's error for a statement that must fail; empty when it did not.
QString pgError(PGconn* c, const QString& sql, const QStringList& params = {});

// Every table's rows in a line form, sorted: "KORVA_PCP.LOTE_ENTRADA" -> rows, as the file names them.
using Tables = std::map<QString, QStringList>;
Tables fileTables(const QString& path);
// The same, read from the server, under the file's names: korva_pcp.lote_entrada -> KORVA_PCP.LOTE_ENTRADA.
Tables serverTables(PGconn* c);

} // namespace engines
