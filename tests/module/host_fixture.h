#pragma once

#include "db/database.h"
#include "installation_settings.h"
#include "plant_template.h"
#include "qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh demo plant database on the run's engine (a file in a temporary folder, or a database of its own
// on the run's server), with the installation settings that match it (pointed to by
// CONSULTAETIQUETA_SETTINGS), and the host's own connection to it in the default session.
class PlantFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the host's connection.
    void hostExec(const QString& sql);
    void writeSessionRows(const QList<QPair<QString, QString>>& rows); // name without "*BDE*", value

    QTemporaryDir dir;
    QString dbPath; // the settings' server name: the file, or the server's URI
    QString settingsPath;
    InstallationSettings settings;
    std::unique_ptr<db::Database> host;

private:
    std::unique_ptr<testsupport::PlantCopy> m_plant;
};
