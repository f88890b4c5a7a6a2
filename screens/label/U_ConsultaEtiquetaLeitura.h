#pragma once

#include "C_Form5.h"
#include "LeituraCodigo.h"

#include <memory>

class QLabel;
class QTableWidget;

namespace Ui {
class TF_ConsultaEtiquetaLeitura;
}

// The reading inspector: the last read of the label query laid open, read-only. The raw text with its
// control characters named and the box number's characters marked in place, where it came from, the rule
// that read it (the plant layout with its items and the company's setting, or GS1 with every element) and
// how it ended.
class TF_ConsultaEtiquetaLeitura : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiquetaLeitura(QWidget* owner = nullptr);
    ~TF_ConsultaEtiquetaLeitura() override;

    void mostrar(const LeituraCodigo& leitura);       // fills the screen
    void exibirLeitura(const LeituraCodigo& leitura); // fills it and shows it modally

    QLabel* txtTexto() const;
    QTableWidget* grdItens() const;

private:
    void linha(const QString& item, const QString& valor);
    void itensLayout(const LeituraCodigo& leitura);
    void itensGs1(const LeituraCodigo& leitura);

    std::unique_ptr<Ui::TF_ConsultaEtiquetaLeitura> m_ui;
};

// The raw text as rich text: control characters named, the box number's characters marked.
QString textoMarcado(const LeituraCodigo& leitura);
