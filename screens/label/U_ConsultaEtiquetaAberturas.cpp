#include "U_ConsultaEtiqueta.h"
#include "U_ConsultaEtiquetaDetalhe.h"
#include "U_ConsultaEtiquetaEnderecamento.h"

// The screens that open from the box shown: its traceability details and its storage-address history.

void TF_ConsultaEtiqueta::abrirDetalhes(double idLoteEntrada, double dataProducao) {
    exibirDetalhesEtiqueta(this, idLoteEntrada, dataProducao);
}

void TF_ConsultaEtiqueta::abrirEnderecamento(double idLoteEntrada) {
    if (m_alerta)
        abrirHistoricoEnderecamento(this, idLoteEntrada, *m_alerta);
}
