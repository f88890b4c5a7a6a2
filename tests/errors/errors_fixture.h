#pragma once

#include "U_Erro.h"
#include "db/database.h"
#include "plant_template.h"
#include "qt_printers.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh copy of the demo plant on the run's engine opened as Data_Base, boxes answered by a recorder, and
// the module's error dialog installed as the exception handler, as DBSync leaves them.
class PlantFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& database() { return *m_database; }
    ui::MessageRecorder& recorder() { return *m_recorder; }
    TF_Erro& dialog() { return *m_dialog; }

    void exec(const QString& oracleText);      // through the module's own query component
    void dropRoutine(const QString& routine);  // "KORVA.PKG_ERRO.MENSAGEM_ERRO": calling it fails
    QString scalar(const QString& oracleText); // first column of the first row, as text
    int count(const QString& oracleTable);     // rows of a table
    void setCompany(int company);              // the session's current company
    void pinServerClock(const QDateTime& now); // SYSDATE of the connection
    QString catalogue(const QString& code);    // the catalogue's message for an Oracle code
    static void raise(const QString& message); // a screen handler failing with this message
    static void runDeferredDeletes();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<ui::MessageRecorder> m_recorder;
    std::unique_ptr<TF_Erro> m_dialog;
    ui::ExceptionHandler m_previousHandler;
};

// The report's rows and the failures it walks through, read from the tables as the module sees them.
inline const QString pendentes = QStringLiteral("korva_fis.lancamento_contabil_pendente");
inline const QString inconsistencias = QStringLiteral("korva_fis.inconsistencia_contabilizacao");
