#include "CodigoBarras.h"
#include "U_ConsultaEtiqueta.h"
#include "U_ConsultaEtiquetaLeitura.h"
#include "db/query.h"
#include "installation_settings.h"
#include "reading_settings.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

// GS1 carton labels beside the plant's own layouts, the facts of each read, and the label compared with
// the box it names. A layout for the text's length keeps priority: a text is GS1 when it says so (]C1, GS,
// the printed form), or when no layout exists for its length and it is a whole element string with a
// valid GTIN.

namespace {

const QString invalido = QStringLiteral("Código de barra inválido !");

db::Value valorCampo(const db::Query& query, const QString& nome) {
    const int i = query.fieldIndex(nome);
    return i < 0 ? db::Value() : query.field(i);
}

std::optional<QDate> dia(const db::Value& valor) {
    if (valor.isNull())
        return std::nullopt;
    const QDateTime data = valor.asQDateTime();
    return data.isValid() ? std::optional(data.date()) : std::nullopt;
}

bool gs1SemMarcaCompleto(const gs1::Leitura& leitura) {
    return leitura.marca == gs1::Marca::Nenhuma && leitura.completa() && leitura.elemento(u"01");
}

} // namespace

QLabel* TF_ConsultaEtiqueta::lblConferencia() const {
    return m_ui->lblConferencia;
}

void TF_ConsultaEtiqueta::iniciarLeitura(const QString& bruto, LeituraCodigo::Fonte fonte) {
    m_leitura = LeituraCodigo{};
    m_leitura.registrada = true;
    m_leitura.bruto = bruto;
    m_leitura.fonte = fonte;
    m_leitura.gs1 = gs1::ler(bruto);
}

void TF_ConsultaEtiqueta::processarDigitado() {
    // Leaving the edit after a box was found decodes the box number in it again. When that finds the same
    // box, it is an echo of the operator's read, and the facts stay those of the read.
    const LeituraCodigo anterior = m_leitura;
    const bool eco =
        anterior.resultado == LeituraCodigo::Resultado::Encontrada && DadosEntrada == anterior.numeroCaixa;
    iniciarLeitura(m_ui->edtCodBar->text(), LeituraCodigo::Fonte::Digitado);
    processarCodigoBarras();
    if (eco && m_leitura.resultado == LeituraCodigo::Resultado::Encontrada &&
        m_leitura.numeroCaixa == anterior.numeroCaixa)
        m_leitura = anterior;
}

bool TF_ConsultaEtiqueta::pacoteGs1() {
    // A separator alone is no code: it goes the way an empty packet always went.
    if (m_leitura.gs1.marca != gs1::Marca::Nenhuma && !DadosEntrada.isEmpty())
        return true;
    abrirParametroCodigoBarras(QString(), double(DadosEntrada.size()));
    return m_parametroCodigoBarras->isEmpty() && gs1SemMarcaCompleto(m_leitura.gs1);
}

bool TF_ConsultaEtiqueta::lerComoGs1() {
    // Whoever set DadosEntrada without a read of its own still gets the facts of this one.
    if (m_leitura.vazia() || codigobarras::aparar(m_leitura.bruto) != DadosEntrada)
        iniciarLeitura(DadosEntrada, m_leitura.fonte);
    if (m_leitura.gs1.marca != gs1::Marca::Nenhuma)
        return true;
    if (!gs1SemMarcaCompleto(m_leitura.gs1))
        return false;
    abrirParametroCodigoBarras(QString(), double(DadosEntrada.size()));
    return m_parametroCodigoBarras->isEmpty();
}

void TF_ConsultaEtiqueta::processarGs1() {
    if (m_aiCaixa.isEmpty())
        m_aiCaixa = ReadingSettings::load(InstallationSettings::defaultPath()).gs1BoxNumberAi;
    m_leitura.regra = LeituraCodigo::Regra::Gs1;
    m_leitura.aiCaixa = m_aiCaixa;
    const gs1::Elemento* elemento = m_leitura.gs1.completa() ? m_leitura.gs1.elemento(m_aiCaixa) : nullptr;
    if (!elemento) {
        QString motivo = m_leitura.gs1.erro;
        if (!gs1::aiConhecido(m_aiCaixa))
            motivo =
                QStringLiteral("AI do número da caixa nas configurações desconhecido: %1").arg(m_aiCaixa);
        else if (motivo.isEmpty())
            motivo = QStringLiteral("sem o AI (%1) do número da caixa").arg(m_aiCaixa);
        concluirLeitura(LeituraCodigo::Resultado::Invalido, invalido + QStringLiteral(" (") + motivo + u')');
        anotarLeitura(leitura::Desfecho::Invalida, QString(), invalido);
        alertar(invalido);
        return;
    }
    numero_caixa = elemento->valor;
    m_leitura.numeroCaixa = numero_caixa;
    m_leitura.inicioNumero = elemento->posicao;
    m_leitura.tamanhoNumero = elemento->valor.size();

    if (!localizarCaixa())
        return;
    conferirEtiqueta();
    concluirCaixaEncontrada();
}

ItemLayout TF_ConsultaEtiqueta::itemLayoutAtual() const {
    const db::Query& q = *m_parametroCodigoBarras;
    if (!q.active() || q.isEmpty())
        return {};
    return {true, valorCampo(q, QStringLiteral("posicao")).asInteger(),
            valorCampo(q, QStringLiteral("qtd_digitos")).asInteger(),
            valorCampo(q, QStringLiteral("id_parametro_codigo_barras")).asInteger()};
}

void TF_ConsultaEtiqueta::registrarLayout(const ItemLayout& numeroCaixa, const ItemLayout& codigoFabrica,
                                          double imprime) {
    m_leitura.regra = numeroCaixa.existe ? LeituraCodigo::Regra::Layout : LeituraCodigo::Regra::Nenhuma;
    m_leitura.itemNumeroCaixa = numeroCaixa;
    m_leitura.itemCodigoFabrica = codigoFabrica;
    m_leitura.imprimeEmpresa = imprime;
    m_leitura.layout = numeroCaixa.layout;
}

void TF_ConsultaEtiqueta::registrarNumero(std::int64_t inicio, const QString& numero) {
    m_leitura.numeroCaixa = numero;
    if (numero.isEmpty())
        return;
    m_leitura.inicioNumero = m_leitura.inicioAparado() + qsizetype(inicio < 1 ? 0 : inicio - 1);
    m_leitura.tamanhoNumero = numero.size();
}

void TF_ConsultaEtiqueta::concluirLeitura(LeituraCodigo::Resultado resultado, const QString& mensagem) {
    m_leitura.resultado = resultado;
    m_leitura.mensagem = mensagem;
}

void TF_ConsultaEtiqueta::conferirEtiqueta() {
    const db::Query& q = *m_loteEntrada;
    conferencia::DadosCaixa caixa;
    if (const db::Value peso = valorCampo(q, QStringLiteral("PESO_LIQUIDO")); !peso.isNull())
        caixa.pesoLiquidoKg = peso.asFloat();
    caixa.producao = dia(valorCampo(q, QStringLiteral("DATA_PRODUCAO")));
    caixa.validade = dia(valorCampo(q, QStringLiteral("DATA_VALIDADE")));
    caixa.lote = conferencia::numeroDoLote(valorCampo(q, QStringLiteral("NUMERO_LOTE")).asText());
    m_leitura.diferencas = conferencia::conferir(m_leitura.gs1, caixa);
    mostrarConferencia(numero_caixa);
}

void TF_ConsultaEtiqueta::mostrarConferencia(const QString& numeroCaixa) {
    QLabel* painel = m_ui->lblConferencia;
    if (m_leitura.diferencas.empty()) {
        m_caixaConferida.clear();
        painel->clear();
        painel->hide();
        return;
    }
    // A mark and words, not colour alone: read the same by every operator.
    QString texto = QStringLiteral("⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO");
    for (const conferencia::Diferenca& d : m_leitura.diferencas)
        texto += QStringLiteral("\n%1: etiqueta %2 | cadastro %3").arg(d.item, d.etiqueta, d.cadastro);
    m_caixaConferida = numeroCaixa;
    painel->setText(texto);
    painel->show();
}

void TF_ConsultaEtiqueta::manterConferencia() {
    // The differences belong to the box they were found on; another box on screen takes them away.
    if (m_caixaConferida.isEmpty())
        return;
    const bool mesmaCaixa =
        m_loteEntrada->active() && !m_loteEntrada->isEmpty() &&
        valorCampo(*m_loteEntrada, QStringLiteral("NUMERO_CAIXA")).asText() == m_caixaConferida;
    if (mesmaCaixa)
        return;
    m_caixaConferida.clear();
    m_ui->lblConferencia->clear();
    m_ui->lblConferencia->hide();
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
