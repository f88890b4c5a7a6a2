#pragma once

#include "PesquisaComum.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}
namespace lookup {
class ActiveFlagColours;
}
namespace Ui {
class TF_PesquisaGlobal5Report;
}

// What a caller asks of the report lookup; every call starts from the values below.
struct TParametrosPesquisa {
    QString Sql;                  // the caller's select statement
    QVariant ResultField = 1;     // multi-select: 0-based answer column (1 = the one after "SEL")
    QVariant DefaultField = 2;    // 1-based preselected search column, among the columns offered
    QVariant DefaultOperator = 3; // 1-based preselected operator; 3 is "Contendo"
    QString nomeCampoAtivo;       // upper-case name of the last column, the active flag (1/0); empty: none
                                  // unless the statement mentions ATIVO
    pgStyle Style = pgWordSearch; // carried; the search panel is always shown
    bool utilizaMultiplasSelecao = false;  // ticks in a first column "SEL"
    bool EscondeCheckAtivoInativo = false; // hides the Ativos/Inativos boxes; their filter still applies
};

// The lookup for report filters: one condition, an active/inactive filter, and in multi-select mode any
// number of ticked rows. Open returns the ticked rows' answers, or the columns of the chosen row; no list
// when the person cancels or the call fails.
class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    std::optional<QStringList> Open();
    // Open with the statement, the selection mode and the preselected search column given at once, for a
    // host that reaches the module's dialog through Qt's meta-object system: the list, or null for none.
    Q_INVOKABLE QVariant openStatement(const QString& sql, bool multiSelect, int defaultField);
    static lookup::Predicate Predicado(const QString& operador, const QString& valor) {
        return lookup::predicate(operador, valor);
    }
    db::Query& Query() const { return *m_query; }

    void setVisible(bool visible) override;
    void done(int result) override;

public slots:
    void FormCreate();
    void FormShow();
    void FormCloseQuery(int result);
    void B_LocalizaClick();
    void chkAtivosClick();
    void chkInativosClick();
    void Word_SearchChange();
    void Localizar1Click();
    void Pesquisar1Click();
    void B_OKClick();
    void OK1Click();
    void B_CancelaClick();
    void Cancela1Click();
    void cxGrid1DBTableView1DblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void changeEvent(QEvent* event) override;
    void caberNaTela();

private:
    void connectHandlers();
    bool previewKey(QKeyEvent& event);
    void MontarConsulta();
    QStringList frame() const;
    void InicializarParametros();
    void openSteps(std::optional<QStringList>& list);
    void prepareColumns();
    void applyColumnVisibility();
    void fitColumns();
    void fillAnswer(QStringList& texts, int resultField);
    void setSelection(const std::function<std::int64_t(std::int64_t)>& newValue);
    bool activeFilterShown() const;
    QString activeFilterLine() const;

    std::unique_ptr<Ui::TF_PesquisaGlobal5Report> m_ui;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
    lookup::ActiveFlagColours* m_colours = nullptr;
    bool m_multi = false;
    bool m_hideLastColumn = false;
    bool m_fitColumns = false;
    bool m_inOpen = false;
    bool m_showing = false;
    int m_openSerial = 0;
};
