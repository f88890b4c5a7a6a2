#pragma once

#include "db/database.h"
#include "installation_settings.h"
#include "qt_printers.h"
#include "ui/messages.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <memory>

// The installation's two secrets, distinctive enough that finding either text anywhere means a leak.
inline const QString loginPassword = QStringLiteral("Lg9Segredo7DoLogin3Unico");
inline const QString rolePassword = QStringLiteral("PAPEL7SEGREDO9Q2W4E6R8T1Y3U5K");

// A demo plant built with those secrets and the settings file that holds them, the host's own connection
// to it (alias HOST) and, while a test runs, every log message and everything written to stderr.
class Secrets : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The host's side of DBSync: its connection parameters, its secret among them, in the session table.
    void writeSessionRows();
    // Fails the test when the text holds either secret (in any case).
    static void expectNoSecret(const QString& where, const QString& text);
    // The database as it lies on disk: its file and every file beside it (journal, write-ahead log, its
    // index, anything else), read now. The plant has a folder of its own.
    static QByteArray filesBeside(const QString& path);
    // Every log line and all of stderr so far.
    QString logs();

    QTemporaryDir dir;
    QString dbPath;
    QString settingsPath;
    InstallationSettings settings;
    std::unique_ptr<db::Database> host;
    ui::MessageRecorder messages;

private:
    QtMessageHandler m_previousHandler = nullptr;
    int m_savedStderr = -1;
    QString m_stderrPath;
};
