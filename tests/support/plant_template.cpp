#include "plant_template.h"

#include "plantdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <stdexcept>
#include <tuple>

namespace testsupport {

namespace {

struct Built {
    QTemporaryDir dir;
    PlantTemplate plant;
};

// Building a plant takes a while; one build of each kind serves the whole test program.
const PlantTemplate& build(std::int64_t boxes, const InstallationSettings& secrets) {
    using Key = std::tuple<std::int64_t, QString, QString, QString>;
    static std::map<Key, std::unique_ptr<Built>> built;
    auto& kept = built[Key(boxes, secrets.userName, secrets.password, secrets.rolePassword)];
    if (!kept) {
        auto b = std::make_unique<Built>();
        if (!b->dir.isValid())
            throw std::runtime_error("no temporary folder for the plant template");
        b->plant.path = b->dir.filePath(QStringLiteral("template.db"));
        b->plant.settings = secrets;
        plantdb::BuildOptions options;
        options.content = boxes == 0 ? plantdb::Content::Demo : plantdb::Content::Generated;
        options.boxes = boxes;
        plantdb::createDatabase(b->plant.path, options, b->plant.settings);
        kept = std::move(b);
    }
    return kept->plant;
}

InstallationSettings freshSecrets() {
    InstallationSettings s;
    s.fillMissingSecrets();
    return s;
}

} // namespace

const PlantTemplate& plantTemplate(std::int64_t boxes) {
    // One set of fresh secrets per program, so that every kind is found again by them.
    static const InstallationSettings secrets = freshSecrets();
    return build(boxes, secrets);
}

const PlantTemplate& plantTemplate(const InstallationSettings& secrets) {
    return build(0, secrets);
}

QString copyPlant(const PlantTemplate& plant, const QString& folder, const QString& fileName) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error("no folder for the plant copy");
    const QString path = QDir(folder).filePath(fileName);
    if (!QFile::copy(plant.path, path))
        throw std::runtime_error("the plant template could not be copied");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

std::unique_ptr<db::Database> connectPlant(const QString& path, const InstallationSettings& settings,
                                           const QString& alias, db::Session* session) {
    auto database = std::make_unique<db::Database>(nullptr, session);
    database->setDatabaseName(alias);
    database->setParams({QStringLiteral("SERVER NAME=") + path,
                         QStringLiteral("USER NAME=") + settings.userName,
                         QStringLiteral("PASSWORD=") + settings.password});
    return database;
}

} // namespace testsupport
