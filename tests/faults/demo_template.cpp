/*
 * Builds one demo plant per process and hands out copies of it with matching settings.
 * buildDemoTemplate has to run first, since copyDemoTemplate throws while g_template is null; the
 * PlantCopy it returns supplies the path and login for openHost. Copying also sets process-wide
 * environment variables, so they describe the latest copy.
 */
#include "demo_template.h"

#include "plantdb.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

struct Template {
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};
std::unique_ptr<Template> g_template;

} // namespace

void buildDemoTemplate(const InstallationSettings& secrets) {
    // Later calls keep the first plant and its settings, whatever secrets they pass.
    if (g_template)
        return;
    auto t = std::make_unique<Template>();
    if (!t->dir.isValid())
        throw std::runtime_error("no temporary folder for the demo plant");
    t->path = t->dir.filePath(QStringLiteral("demo.db"));
    t->settings = secrets;
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(t->path, options, t->settings);
    g_template = std::move(t);
}

PlantCopy copyDemoTemplate(const QTemporaryDir& dir, const QString& plantFolder) {
    if (!g_template || !dir.isValid())
        throw std::runtime_error("no demo plant to copy");
    PlantCopy copy;
    const QDir folder(dir.filePath(plantFolder));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw std::runtime_error("no folder for the demo plant");
    copy.dbPath = folder.filePath(QStringLiteral("plant.db"));
    // QFile::copy does not overwrite, so a second copy into the same plant folder throws.
    if (!QFile::copy(g_template->path, copy.dbPath))
        throw std::runtime_error("the demo plant could not be copied");
    QFile::setPermissions(copy.dbPath, QFile::ReadOwner | QFile::WriteOwner);
    copy.settings = g_template->settings;
    // The saved settings must name this copy; login name and password stay those the template was
    // built with.
    copy.settings.serverName = copy.dbPath;
    copy.settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    copy.settings.save(copy.settingsPath);
    qputenv("CONSULTAETIQUETA_SETTINGS", copy.settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01");
    return copy;
}

std::unique_ptr<db::Database> openHost(const PlantCopy& plant) {
    auto host = std::make_unique<db::Database>();
    host->setDatabaseName(QStringLiteral("HOST"));
    host->setParams({QStringLiteral("SERVER NAME=") + plant.dbPath,
                     QStringLiteral("USER NAME=") + plant.settings.userName,
                     QStringLiteral("PASSWORD=") + plant.settings.password});
    host->open();
    return host;
}
