#pragma once

#include "db/database.h"
#include "installation_settings.h"
#include "plant_template.h"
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

// A fresh copy of the demo plant for each test on the run's engine with the installation settings that
// match it, the host's own connection to it in the default session (alias HOST) and the module loaded but
// not yet attached. Every box and sound is recorded, never shown.
class ModuleFaults : public ::testing::Test {
protected:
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
    // What a database administrator does to the plant: a table or a stored routine gone.
    void dropTable(const QString& table);     // "KORVA_PCP.LOTE_ENTRADA"
    void dropRoutine(const QString& routine); // "KORVA.PKG_ERRO.MENSAGEM_ERRO"
    // The rows of a table, read through a connection of its own.
    qint64 plantRows(const QString& table) const;
    QStringList messageBoxes() const;             // "message: text" or "alert: text", in order
    QString lastTechnical() const;                // the failure's own text, as the error dialog keeps it
    QString catalogue(const QString& code) const; // the user message the catalogue holds for a code

    QTemporaryDir dir;
    QString dbPath; // the settings' server name: the file, or the server's URI
    QString settingsPath;
    InstallationSettings settings;
    std::unique_ptr<db::Database> host;
    ui::MessageRecorder messages;
    sound::Recorder sounds;

private:
    std::unique_ptr<testsupport::PlantCopy> m_plant;
};
