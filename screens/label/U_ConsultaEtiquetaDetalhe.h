#pragma once

#include "C_Form5.h"

#include <QPointer>
#include <memory>

class QTableView;
class QWidget;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}
namespace Ui {
class TF_ConsultaEtiquetaDetalhe;
}

// Where the meat in a box came from: the goods receptions and the slaughter lots behind it, with the
// provenance and the weight from each. Made for one look at one box and released afterwards.
class TF_ConsultaEtiquetaDetalhe : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiquetaDetalhe(QWidget* owner = nullptr);
    ~TF_ConsultaEtiquetaDetalhe() override;

    // Runs the traceability query for the box entry and the slaughter day (only its date counts); shows
    // the rows modally, or warns that the box has no details. Database errors pass to the caller.
    void exibirDetalhes(double idLoteEntrada, double dataAbate);

    // Shows the screen modally, as it is now; returns the modal result.
    int exibirModal();

    db::Query* Q_LoteEntradaDetalhe() const { return m_query; }
    ui::QueryModel* DS_LoteEntradaDetalhe() const { return m_model; }
    QTableView* cxGridPrincipal() const;
    QTableView* cxGridPrincipalDBTV() const { return cxGridPrincipal(); } // the grid is its own table view

    static constexpr const char* formatoPeso = "##,###,##0.000";

public slots:
    void Q_LoteEntradaDetalheAfterOpen();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TF_ConsultaEtiquetaDetalhe> m_ui;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
};

// The detail screen while one use of it lasts; empty otherwise.
extern QPointer<TF_ConsultaEtiquetaDetalhe> F_ConsultaEtiquetaDetalhe;

// The Details step of the label query: makes the detail screen (owned by `owner`), shows the box's
// details or the warning, and releases the screen (deferred destruction), also when a step fails; the
// failure then goes on to the caller.
void exibirDetalhesEtiqueta(QWidget* owner, double idLoteEntrada, double dataAbate);
