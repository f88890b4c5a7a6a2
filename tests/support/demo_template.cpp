/*
 * Keeps one demo plant per test program and hands out copies of it, each with a settings file that
 * points to the copy.
 */
#include "demo_template.h"

#include "plant_template.h"

#include <QDir>
#include <stdexcept>

namespace {

// Refers to the template without owning it; null until `buildDemoTemplate` has run. Later calls
// change nothing, even with other secrets.
const testsupport::PlantTemplate* g_template = nullptr;

} // namespace

void buildDemoTemplate(const InstallationSettings& secrets) {
    if (!g_template)
        g_template = &testsupport::plantTemplate(secrets);
}

PlantCopy copyDemoTemplate(const QTemporaryDir& dir, const QString& plantFolder) {
    if (!g_template || !dir.isValid())
        throw std::runtime_error("no demo plant to copy");
    PlantCopy copy;
    copy.dbPath = testsupport::copyPlant(*g_template, dir.filePath(plantFolder));
    copy.settings = g_template->settings;
    // Must precede `save`, or the file would name the template's server instead of the copy.
    copy.settings.serverName = copy.dbPath;
    copy.settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    copy.settings.save(copy.settingsPath);
    // Environment variables hold for the whole process, so the latest copy made is the one they
    // name.
    qputenv("CONSULTAETIQUETA_SETTINGS", copy.settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01");
    return copy;
}

std::unique_ptr<db::Database> openHost(const PlantCopy& plant) {
    auto host = testsupport::connectPlant(plant.dbPath, plant.settings, QStringLiteral("HOST"));
    host->open();
    return host;
}
