#include "plant_cache.h"

#include "generator.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

PlantFile plantFile(const QString& folder, std::int64_t boxes, std::uint64_t seed,
                    const std::function<void(const QString&)>& progress) {
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Cannot create %1").arg(folder).toStdString());
    // The generator's version is in the name: a plant of an older generator is never taken for a new one.
    const QString base =
        QStringLiteral("plant-%1-seed-%2-v%3").arg(boxes).arg(seed).arg(plantdb::kGeneratorVersion);
    PlantFile plant;
    plant.database = dir.absoluteFilePath(base + QStringLiteral(".db"));
    plant.settings = dir.absoluteFilePath(base + QStringLiteral(".ini"));
    if (QFileInfo::exists(plant.database) && QFileInfo::exists(plant.settings))
        return plant;

    // A file without its settings cannot be logged in to: both are made anew.
    InstallationSettings settings;
    settings.fillMissingSecrets();
    settings.serverName = plant.database;
    settings.save(plant.settings);
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Generated;
    options.boxes = boxes;
    options.seed = seed;
    options.replaceExisting = true;
    options.progress = progress;
    const plantdb::BuildResult result = plantdb::createDatabase(plant.database, options, settings);
    plant.built = true;
    plant.buildSeconds = double(result.milliseconds) / 1000.0;
    return plant;
}

void readThrough(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1").arg(path).toStdString());
    while (!file.read(1 << 20).isEmpty()) {
    }
}
