#pragma once

#include "U_ConsultaEtiqueta.h"
#include "db/database.h"
#include "plant_template.h"
#include "qt_printers.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The label query with its seams recorded: the scanner steps and the detail screens it would open.
class TelaConsulta : public TF_ConsultaEtiqueta {
public:
    using TF_ConsultaEtiqueta::TF_ConsultaEtiqueta;

    QStringList chamadas; // the seams called, in order
    double idDetalhes = -1;
    double dataDetalhes = -1;
    double idEnderecamento = -1;
    bool leitorReal = false; // the scanner steps drive the real port

protected:
    void iniciarLeitor() override {
        chamadas << QStringLiteral("iniciarLeitor");
        if (leitorReal)
            TF_ConsultaEtiqueta::iniciarLeitor();
    }
    void pararLeitor() override {
        chamadas << QStringLiteral("pararLeitor");
        if (leitorReal)
            TF_ConsultaEtiqueta::pararLeitor();
    }
    void descartarNulosLeitor() override {
        chamadas << QStringLiteral("descartarNulosLeitor");
        if (leitorReal)
            TF_ConsultaEtiqueta::descartarNulosLeitor();
    }
    void limparBufferLeitor() override {
        chamadas << QStringLiteral("limparBufferLeitor");
        if (leitorReal)
            TF_ConsultaEtiqueta::limparBufferLeitor();
    }
    void abrirDetalhes(double idLoteEntrada, double dataProducao) override {
        chamadas << QStringLiteral("abrirDetalhes");
        idDetalhes = idLoteEntrada;
        dataDetalhes = dataProducao;
    }
    void abrirEnderecamento(double idLoteEntrada) override {
        chamadas << QStringLiteral("abrirEnderecamento");
        idEnderecamento = idLoteEntrada;
    }
};

// A fresh copy of the demo plant for each test on the run's engine, open under Data_Base, with every box
// and sound recorded; and the operator's hands on the screen.
class PlantScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rows a case needs, through the session layer; statements separated by ';'.
    void exec(const QString& oracleText);
    void dropTable(const QString& table); // the plant's name of it: "KORVA_PCP.LOTE_ENTRADA"
    // The screen closed and Data_Base opened on a fresh copy of another plant, as in SetUp.
    void usarPlanta(const testsupport::PlantTemplate& plant);
    void definirEmpresa(int empresa);

    // Shows the screen as workstation `estacao` of company `empresa`, active, as the module opens it.
    TelaConsulta& abrir(const QString& estacao = QStringLiteral("MANUAL01"), int empresa = 1);
    // The same screen made but not shown yet.
    TelaConsulta& criar(const QString& estacao = QStringLiteral("MANUAL01"), int empresa = 1);
    void mostrar(); // shows the screen made by criar, active
    TelaConsulta& tela() { return *m_tela; }
    void fechar() { m_tela.reset(); }
    void ativar(); // the screen back in front, as after a box closed

    // What the operator does on the barcode edit.
    void digitar(const QString& texto); // click into the edit, select all, type
    void sairDoCampo();                 // Tab
    void enter();
    void tecla(int key, Qt::KeyboardModifiers modificadores = Qt::NoModifier); // on the focused control
    void lerCodigo(const QString& texto) {
        digitar(texto);
        sairDoCampo();
    }

    QStringList alertas() const; // "alert: text" or "message: text", in order
    QStringList sons() const { return m_sons.played(); }
    void limparRegistros();
    ui::MessageRecorder& mensagens() { return m_mensagens; }

    QString valor(const QString& legenda) const; // the text beside a caption of the box data

private:
    ui::MessageRecorder m_mensagens;
    sound::Recorder m_sons;
    QTemporaryDir m_dir;
    int m_copias = 0;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<TelaConsulta> m_tela;
};

// A 44-character label of the standard layout: the box number at 17 (11 characters, or 14 with the
// factory code), product, dates and weight around it.
QString etiqueta44(const QString& numeroCaixa, const QString& fabrica);
