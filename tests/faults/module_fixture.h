#pragma once

#include "db/database.h"
#include "installation_settings.h"
#include "qt_printers.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TF_ConsultaEtiqueta;

// The label of box 1001 of the demo plant, as the standard 44-character layout prints it.
inline const QString etiquetaCaixa1001 = QStringLiteral("10020110032500012503100100110100243509052577");
inline const QString caixa1001 = QStringLiteral("25031001001");

// A fresh copy of the demo plant for each test with the installation settings that match it, the host's
// own connection to it in the default session (alias HOST) and the module loaded but not yet attached.
// Every box and sound is recorded, never shown.
class ModuleFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The host's side of DBSync: its rows in the session table, then the handshake.
    void attach();
    // Ex_F_ConsultaEtiqueta without the modal flag; the screen it made, on screen.
    TF_ConsultaEtiqueta& openScreen();
    // A barcode as the scanner hands it over, or typed and confirmed with Enter.
    void scan(TF_ConsultaEtiqueta& screen, const QString& barcode);
    void type(TF_ConsultaEtiqueta& screen, const QString& barcode);
    static bool showsBox1001(const TF_ConsultaEtiqueta& screen);

    void hostExec(const QString& oracleText);
    QStringList messageBoxes() const;             // "message: text" or "alert: text", in order
    QString lastTechnical() const;                // the failure's own text, as the error dialog keeps it
    QString catalogue(const QString& code) const; // the user message the catalogue holds for a code

    QTemporaryDir dir;
    QString dbPath;
    QString settingsPath;
    InstallationSettings settings;
    std::unique_ptr<db::Database> host;
    ui::MessageRecorder messages;
    sound::Recorder sounds;
};
