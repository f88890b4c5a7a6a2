#pragma once

#include "db/database.h"
#include "installation_settings.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace db {
class Session;
}

namespace testsupport {

// The engine a test program's plant runs on. CTest registers a program that touches the plant once per
// engine (add_engine_gtest) and says which in KORVA_TEST_ENGINE: "sqlite", the default, or "postgres",
// the run's own server (postgres.cmake); so one test source covers both.
enum class Engine { Sqlite, Postgres };
Engine engine(); // throws std::runtime_error on a name it does not know
inline bool onPostgres() {
    return engine() == Engine::Postgres;
}

// A development plant database, built by plant-db's own builder on the run's engine once per test program
// for each kind; tests work on copies of it.
struct PlantTemplate {
    QString path;                  // the file, or the URI of a template database on the run's server
    InstallationSettings settings; // the secrets it was built with
};

// The demo plant (boxes 0) or a plant of that many generated boxes, with fresh secrets (on a server the
// logins are the server's: the login's name is then the program's own, so that programs running at once
// never change each other's passwords).
const PlantTemplate& plantTemplate(std::int64_t boxes = 0);
// The same on the engine named, whichever the run's is (to compare the engines).
const PlantTemplate& plantTemplate(Engine on, std::int64_t boxes = 0);
// The demo plant built with these secrets.
const PlantTemplate& plantTemplate(const InstallationSettings& secrets);

// A copy of a file template as `fileName` in `folder` (made when missing), readable by its owner only.
// Throws when it cannot be made, which fails the test.
QString copyPlant(const PlantTemplate& plant, const QString& folder,
                  const QString& fileName = QStringLiteral("plant.db"));

// A test's own plant on either engine: a copy of the file in `folder` (see copyPlant), or a database of
// its own created from the template database (CREATE DATABASE … TEMPLATE), dropped again with whatever is
// still connected to it when this goes.
class PlantCopy {
public:
    PlantCopy(const PlantTemplate& plant, const QString& folder);
    ~PlantCopy();
    PlantCopy(const PlantCopy&) = delete;
    PlantCopy& operator=(const PlantCopy&) = delete;

    // The settings' server name: the file, or the URI.
    const QString& serverName() const { return m_serverName; }
    // The installation settings that reach this copy.
    InstallationSettings settings() const;

    // What a database administrator does, on a connection of their own: drops a plant table
    // ("KORVA_PCP.ENDERECAMENTO_CAIXA"), or removes a stored routine ("KORVA.PKG_ERRO.MENSAGEM_ERRO") from
    // the file's routine table or, on a server, drops its function (a package is a schema there). On a
    // server the builder's superuser owns the plant, not its login, so that is who does it there.
    void dropTable(const QString& table) const;
    void dropRoutine(const QString& routine) const;

private:
    const PlantTemplate& m_template;
    QString m_serverName;
    QString m_database; // on a server
};

// A connection to a plant file under `alias` (of `session`, or of the default one) with the login of
// `settings`; not yet opened.
std::unique_ptr<db::Database> connectPlant(const QString& path, const InstallationSettings& settings,
                                           const QString& alias, db::Session* session = nullptr);

} // namespace testsupport
