#include "Gs1.h"
#include "U_ConsultaEtiqueta.h"
#include "U_ConsultaEtiquetaLeitura.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

// The reading inspector of the last read, the banner of a GS1 label that differs from the box it names, and
// the GS1 separator typed by a keyboard-wedge scanner.

QLabel* TF_ConsultaEtiqueta::lblConferencia() const {
    return m_ui->lblConferencia;
}

void TF_ConsultaEtiqueta::abrirInspetorLeitura() {
    const QPointer<TF_ConsultaEtiquetaLeitura> inspetor = new TF_ConsultaEtiquetaLeitura(this);
    const auto liberar = qScopeGuard([&inspetor] {
        if (inspetor)
            inspetor->deleteLater();
    });
    inspetor->exibirLeitura(m_leitura);
}

bool TF_ConsultaEtiqueta::teclaGs(QKeyEvent& event) {
    // A keyboard-wedge scanner types the separator as Ctrl+]; the edit would drop the control character.
    if (event.text() != QString(QChar(gs1::GS)) || m_ui->edtCodBar->isReadOnly())
        return false;
    m_ui->edtCodBar->insert(event.text());
    return true;
}
