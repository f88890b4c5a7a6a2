#pragma once

#include "db/database.h"
#include "plant_template.h"
#include "qt_printers.h"
#include "ui/messages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class QDialog;

// A list screen as the person saw it: its caption, the headings of the columns shown and the texts of
// every row, read from the grid's model as a scripted run reads it (under a model tester).
struct TelaLida {
    QString titulo;
    QStringList colunas;
    QList<QStringList> linhas;
    bool pai = false; // shown with the owner it was made for
};

TelaLida lerTela(QDialog& tela);

// A fresh copy of the demo plant for each test on the run's engine, open under Data_Base, with every box
// recorded.
class PlantDetails : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& oracleText); // the rows a case needs, through the session layer
    void dropTable(const QString& table); // the plant's name of it: "KORVA_PCP.ENDERECAMENTO_CAIXA"
    ui::MessageRecorder& recorder() { return *m_recorder; }

    // Answers the next screen shown modally: reads it, then closes it with Esc as a person would.
    void lerProximaTela(QWidget* owner = nullptr);
    const std::optional<TelaLida>& lida() const { return m_lida; }
    int resultadoLida() const { return m_resultado; }

    static void runDeferredDeletes();
    static double dia(int ano, int mes, int dia, int hora = 0, int minuto = 0);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<ui::MessageRecorder> m_recorder;
    std::optional<TelaLida> m_lida;
    int m_resultado = -1;
};
