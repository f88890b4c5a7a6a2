#include "commands.h"
#include "installation_settings.h"
#include "pg_server.h"
#include "plantdb.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void bad(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

plantdb::BuildOptions optionsFrom(const QCommandLineParser& p) {
    plantdb::BuildOptions o;
    const int kinds = int(p.isSet(QStringLiteral("demo"))) + int(p.isSet(QStringLiteral("empty"))) +
                      int(p.isSet(QStringLiteral("boxes")));
    if (kinds > 1)
        badUsage(QStringLiteral("choose one of --demo, --empty and --boxes"));
    if (p.isSet(QStringLiteral("empty")))
        o.content = plantdb::Content::Empty;
    if (p.isSet(QStringLiteral("boxes"))) {
        bool ok = false;
        o.content = plantdb::Content::Generated;
        o.boxes = p.value(QStringLiteral("boxes")).toLongLong(&ok);
        if (!ok || o.boxes < 0)
            badUsage(QStringLiteral("--boxes takes a number of boxes, 0 or more"));
    }
    if (p.isSet(QStringLiteral("seed"))) {
        if (o.content != plantdb::Content::Generated)
            badUsage(QStringLiteral("--seed goes with --boxes"));
        bool ok = false;
        o.seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            badUsage(QStringLiteral("--seed takes a whole number, 0 or more"));
    }
    o.replaceExisting = p.isSet(QStringLiteral("force"));
    return o;
}

// Secrets are made once per installation and kept in its settings file, never in code or on screen.
// The file is edited in place: a person's comments, order and other keys stay; what changed is said on
// the error output, the secrets by name only.
void saveSettings(const SettingsFiles& files, const InstallationSettings& s) {
    const QString& path = files.writable();
    const QStringList changed = s.saveChanges(path, InstallationSettings::load(files));
    if (changed.isEmpty())
        return;
    QStringList said;
    for (const QString& key : changed)
        said << (key == QLatin1String("ServerName") ? QStringLiteral("ServerName=") + s.serverName
                 : key == QLatin1String("UserName") ? QStringLiteral("UserName=") + s.userName
                                                    : key + QStringLiteral(" (a new random value)"));
    std::fprintf(stderr, "plant-db: settings %s: set %s\n", qPrintable(path), qPrintable(said.join(", ")));
}

QString serverNameOf(const QString& databaseFile) {
    return plantdb::isServerUri(databaseFile) ? plantdb::pg::withoutLogin(databaseFile)
                                              : QFileInfo(databaseFile).absoluteFilePath();
}

QString megabytes(std::int64_t bytes) {
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

int runCreate(const QStringList& arguments) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"),
                            QStringLiteral("the database file to create, or a postgresql:// URI"));
    p.addOptions(
        {{QStringLiteral("demo"), QStringLiteral("the demo plant (default)")},
         {QStringLiteral("empty"), QStringLiteral("schema, routines and catalogue only")},
         {QStringLiteral("boxes"), QStringLiteral("generate N boxes"), QStringLiteral("N")},
         {QStringLiteral("seed"), QStringLiteral("generator seed"), QStringLiteral("S")},
         {QStringLiteral("settings"), QStringLiteral("installation settings file"), QStringLiteral("INI")},
         {QStringLiteral("force"),
          QStringLiteral("replace an existing FILE, or the plant in a server's database")}});
    if (!p.parse(QStringList{QStringLiteral("create")} + arguments))
        badUsage(p.errorText());
    if (p.positionalArguments().size() != 1)
        badUsage(QStringLiteral("create takes one FILE"));
    const QString file = p.positionalArguments().constFirst();
    plantdb::BuildOptions options = optionsFrom(p);
    const bool server = plantdb::isServerUri(file);
    if (!server && QFileInfo::exists(file) && !options.replaceExisting)
        bad(QStringLiteral("%1 already exists; add --force to replace it").arg(file));
    if (!server && !QDir().mkpath(QFileInfo(file).absolutePath()))
        bad(QStringLiteral("cannot create the folder %1").arg(QFileInfo(file).absolutePath()));

    QTextStream out(stdout);
    const SettingsFiles files = p.isSet(QStringLiteral("settings"))
                                    ? SettingsFiles::only(p.value(QStringLiteral("settings")))
                                    : SettingsFiles::installed();
    // The secrets are stored before the plant keeps their hashes; ServerName names the plant once it exists.
    InstallationSettings settings = InstallationSettings::load(files);
    if (settings.fillMissingSecrets())
        saveSettings(files, settings);
    // Progress is for a person watching: shown on a terminal only, on the error stream, so that what goes
    // to standard output is the same wherever it goes.
    if (::isatty(STDERR_FILENO))
        options.progress = [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); };
    const plantdb::BuildResult r = server ? plantdb::createServerDatabase(file, options, settings)
                                          : plantdb::createDatabase(file, options, settings);
    if (!r.note.isEmpty())
        std::fprintf(stderr, "plant-db: %s\n", qPrintable(r.note));
    settings.serverName = serverNameOf(file);
    saveSettings(files, settings);
    out << "created " << (server ? plantdb::pg::withoutLogin(file) : file);
    if (options.content == plantdb::Content::Generated)
        out << ": " << r.boxes << " boxes, " << r.rows << " rows";
    out << "\ntime: " << QString::number(double(r.milliseconds) / 1000.0, 'f', 1) << " s\n"
        << "size: " << megabytes(r.fileSize) << " (" << r.fileSize << " bytes)\n";
    return 0;
}
