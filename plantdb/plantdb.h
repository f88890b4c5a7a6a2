#pragma once

#include <QString>
#include <cstdint>
#include <functional>

struct InstallationSettings;

namespace db {
class Connection;
}

// The development plant database: one SQLite file holding every table, stored routine and catalogue that
// the module reads, with demo or generated content.
namespace plantdb {

enum class Content {
    Empty,     // schema, routines, error catalogue, logins
    Demo,      // plus reference data and the demo plant (DEMO.md)
    Generated, // plus reference data and `boxes` generated boxes
};

struct BuildOptions {
    Content content = Content::Demo;
    std::int64_t boxes = 0;
    std::uint64_t seed = 1;
    bool replaceExisting = false;
    std::function<void(const QString&)> progress; // a line now and then
};

struct BuildResult {
    std::int64_t boxes = 0;
    std::int64_t rows = 0;
    std::int64_t milliseconds = 0;
    std::int64_t fileSize = 0; // of the database, on a server
    QString note;              // what the build did with what it found (a server's shared login), or empty
};

// Builds a new database file. The file appears only when complete: a failed build leaves an existing file
// as it was. Refuses an existing path unless replaceExisting. The role and login passwords come from the
// settings, which must hold them (InstallationSettings::fillMissingSecrets).
BuildResult createDatabase(const QString& path, const BuildOptions& options,
                           const InstallationSettings& settings);

// A postgresql:// (or postgres://) URI names a plant database on a server, anything else a file.
bool isServerUri(const QString& target);

// Builds the plant in the database that the URI names on a PostgreSQL server: created (UTF-8, C.UTF-8)
// when the server has none of that name; an existing one must be empty, or replaceExisting replaces the
// plant in it. The whole build is one transaction: a failed one leaves the database as it was (and drops
// one that it created). Also makes the server's roles (KORVA_USER and the settings' login).
BuildResult createServerDatabase(const QString& uri, const BuildOptions& options,
                                 const InstallationSettings& settings);

// The same steps on a connection opened on an empty file.
void createSchema(db::Connection& connection); // tables, indexes, stored routines, error catalogue
void loadReference(db::Connection& connection);
void loadDemo(db::Connection& connection); // needs the reference data
void installLogins(db::Connection& connection, const InstallationSettings& settings);

} // namespace plantdb
