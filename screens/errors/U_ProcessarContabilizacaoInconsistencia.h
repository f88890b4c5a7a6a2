#pragma once

#include "C_Form5.h"
#include "report.h"

#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QTableView;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}
namespace Ui {
class TF_ProcessarContabilizacaoInconsistencia;
}

// The accounting inconsistencies that an online posting ran into, listed in a grid and printed for the
// person who has to correct them. The error dialog makes it, shows it and releases it while it handles
// one accounting failure.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Opens Q_Inconsistencia and reads the company and period of the report; a database error leaves the
    // constructor.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    db::Query* Q_Inconsistencia() const { return m_query; }
    ui::QueryModel* DS_Inconsistencia() const { return m_model; }
    QTableView* cxGrid1() const;
    QLabel* cxGrid1FooterEmpresa() const; // the footer's count under "Empresa"
    QToolButton* B_Imprime() const;
    report::Report& Relatorio() { return m_relatorio; }

    // The footer's text for a number of rows: "Total:" and the count with its thousands grouped.
    static QString textoTotal(int linhas);

public slots:
    void FormCreate() override;
    void FormShow() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    void changeEvent(QEvent* event) override;

private:
    void configurarColunas();
    void atualizarTotal();
    void posicionarTotal();

    std::unique_ptr<Ui::TF_ProcessarContabilizacaoInconsistencia> m_ui;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
    report::Report m_relatorio;
};

// The screen of the accounting failure being handled; empty otherwise.
extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;
