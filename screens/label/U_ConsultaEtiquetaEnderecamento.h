#pragma once

#include "C_Form5.h"

#include <QPointer>
#include <memory>

class QTableView;
class QWidget;
class TF_ImpressaoEtiquetasMensagem;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}
namespace Ui {
class TF_ConsultaEtiquetaEnderecamento;
}

// The storage addresses a box occupied, oldest first, with entry and exit times and the user. Made for
// one look at one box and destroyed afterwards.
class TF_ConsultaEtiquetaEnderecamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiquetaEnderecamento(QWidget* owner = nullptr);
    ~TF_ConsultaEtiquetaEnderecamento() override;

    db::Query* Q_Enderecamento() const { return m_query; }
    ui::QueryModel* dsEnderecamento() const { return m_model; }
    QTableView* cxGrid1() const;
    QTableView* grdEnderecamento() const { return cxGrid1(); } // the grid is its own table view

    // Shows the screen modally, as it is now; returns the modal result.
    int exibirModal();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TF_ConsultaEtiquetaEnderecamento> m_ui;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
};

// The address-history screen while one use of it lasts; empty otherwise.
extern QPointer<TF_ConsultaEtiquetaEnderecamento> F_ConsultaEtiquetaEnderecamento;

// The address link of the label query: makes the address-history screen (owned by `owner`), runs its
// query for the box entry and shows the rows modally, or, without any, the alert box's "Etiqueta sem
// Histórico de Endereçamento!" with OK alone. The screen is destroyed before this returns, also when a
// step fails; the failure then goes on to the caller.
void abrirHistoricoEnderecamento(QWidget* owner, double idLoteEntrada, TF_ImpressaoEtiquetasMensagem& alerta);
