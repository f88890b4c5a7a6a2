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

// A development plant database, built once per test program for each kind; tests work on copies of it.
struct PlantTemplate {
    QString path;
    InstallationSettings settings; // the secrets it was built with
};

// The demo plant (boxes 0) or a plant of that many generated boxes, with fresh secrets.
const PlantTemplate& plantTemplate(std::int64_t boxes = 0);
// The demo plant built with these secrets.
const PlantTemplate& plantTemplate(const InstallationSettings& secrets);

// A copy of the template as `fileName` in `folder` (made when missing), readable by its owner only.
// Throws when it cannot be made, which fails the test.
QString copyPlant(const PlantTemplate& plant, const QString& folder,
                  const QString& fileName = QStringLiteral("plant.db"));

// A connection to a plant file under `alias` (of `session`, or of the default one) with the login of
// `settings`; not yet opened.
std::unique_ptr<db::Database> connectPlant(const QString& path, const InstallationSettings& settings,
                                           const QString& alias, db::Session* session = nullptr);

} // namespace testsupport
