#pragma once

#include "db/database.h"
#include "installation_settings.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The demo plant, built once per test program with the given secrets (the first call builds it).
void buildDemoTemplate(const InstallationSettings& secrets);

// A test's own copy of that plant in `dir` (or in its folder `plantFolder`, so that every file beside the
// plant is the database's), with the installation settings file that matches it in `dir`, named by
// CONSULTAETIQUETA_SETTINGS, on workstation MANUAL01 (no serial scanner).
struct PlantCopy {
    QString dbPath;
    QString settingsPath;
    InstallationSettings settings;
};
PlantCopy copyDemoTemplate(const QTemporaryDir& dir, const QString& plantFolder = {});

// The host's own connection to the copy (alias HOST of the default session), logged in.
std::unique_ptr<db::Database> openHost(const PlantCopy& plant);
