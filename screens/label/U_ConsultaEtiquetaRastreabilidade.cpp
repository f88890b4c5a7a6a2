#include "RecallGather.h"
#include "RecallRunner.h"
#include "U_ConsultaEtiqueta.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QToolButton>

// The recall pack of the shown box's production lot: gathered under a progress dialog, written as a PDF and
// a spreadsheet.

void TF_ConsultaEtiqueta::btnRastreabilidadeClick() {
    ui::guarded([this] {
        if (btnRastreabilidade()->isEnabled())
            gerarRastreabilidade(recall::defaultFolder());
    });
}

void TF_ConsultaEtiqueta::gerarRastreabilidade(const QString& pasta) {
    ui::guarded([&] {
        m_arquivosRastreabilidade.clear();
        if (!btnRastreabilidade()->isEnabled())
            return;
        const db::Value id = resultado().caixa.valor(0, u"ID_LOTE_ENTRADA");
        if (id.isNull())
            return;
        m_arquivosRastreabilidade = abrirRastreabilidade(id.asFloat(), pasta);
    });
}

QStringList TF_ConsultaEtiqueta::abrirRastreabilidade(double idLoteEntrada, const QString& pasta) {
    const QString titulo = tr("Rastreabilidade");
    try {
        const std::optional<recall::Written> gravado = recall::runWithProgress(this, idLoteEntrada, pasta);
        if (!gravado) {
            ui::Messages::information(this, titulo, tr("Geração do pacote cancelada."));
            return {};
        }
        ui::Messages::information(
            this, titulo, tr("Pacote de recolhimento gravado:\n%1\n%2").arg(gravado->pdf, gravado->csv));
        return {gravado->pdf, gravado->csv};
    } catch (const recall::NoLot& e) {
        ui::Messages::warning(this, titulo, QString::fromUtf8(e.what()));
    }
    return {};
}
