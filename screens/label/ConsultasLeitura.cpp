#include "ConsultasLeitura.h"

#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/batch.h"
#include "db/query.h"
#include "labelsql.h"

#include <utility>

namespace {

db::Query* consulta(QObject* dono, const char* nome) {
    auto* q = new db::Query(dono);
    q->setDatabaseName(kSharedConnectionAlias);
    if (nome)
        q->setObjectName(QLatin1String(nome));
    return q;
}

} // namespace

ConsultasLeitura::ConsultasLeitura(QObject* parent)
    : QObject(parent), m_loteEntrada(consulta(this, "Q_LoteEntrada")),
      m_parametroCodigoBarras(consulta(this, "Q_ParametoCodigoBarras")),
      m_imprimeEmpresa(consulta(this, nullptr)), m_operacoes(consulta(this, "Q_Operacoes")),
      m_empresa(consulta(this, nullptr)) {
    m_empresa->setSqlText(sqlEmpresaAtual());
    m_loteEntrada->setSqlText(labelsql::boxQuery());
    m_parametroCodigoBarras->setSqlText(labelsql::layoutQuery());
    m_imprimeEmpresa->setSql(labelsql::labelNumberSettingLines());
    m_operacoes->setSqlText(labelsql::history());
}

// Each statement is read to its end: an unfinished one would keep the database file's snapshot, so the
// next read would miss what other stations wrote since, and no checkpoint of the file's log could pass it.

leitura::Tabela ConsultasLeitura::itensLayout(qsizetype tamanho) {
    m_empresaLida = {};
    m_imprimeLido = {};
    m_parametroCodigoBarras->close();
    m_parametroCodigoBarras->setFloat(QStringLiteral("campo_chave"), double(tamanho));
    m_parametroCodigoBarras->setText(QStringLiteral("coluna_relacionada"), QString());
    m_empresa->close();
    db::Batch juntas;
    juntas.add(*m_parametroCodigoBarras).add(*m_empresa);
    if (m_ultimaEmpresa) {
        m_imprimeEmpresa->close();
        m_imprimeEmpresa->setFloat(QStringLiteral("codigo_empresa"), *m_ultimaEmpresa);
        juntas.add(*m_imprimeEmpresa);
    }
    // A failure of a statement read ahead is this read's only when it asks for that statement's row.
    std::exception_ptr erro;
    try {
        juntas.open();
    } catch (...) {
        if (!m_parametroCodigoBarras->active())
            throw;
        erro = std::current_exception();
    }
    leitura::Tabela itens = leitura::Tabela::ler(*m_parametroCodigoBarras);
    if (m_empresa->active()) {
        m_empresaLida = {true, empresaDaLinha(m_empresa->field(QStringLiteral("EMPRESA"))).toDouble(), {}};
        m_empresa->close();
    } else {
        m_empresaLida = {true, 0, std::exchange(erro, nullptr)};
    }
    if (m_ultimaEmpresa) {
        m_imprimeDe = *m_ultimaEmpresa;
        if (m_imprimeEmpresa->active()) {
            const leitura::Tabela t = leitura::Tabela::ler(*m_imprimeEmpresa);
            m_imprimeEmpresa->close();
            m_imprimeLido = {true, t.valor(0, u"imprime_empresa").asFloat(), {}};
        } else if (erro) {
            m_imprimeLido = {true, 0, erro};
        }
    }
    return itens;
}

QVariant ConsultasLeitura::empresaAtual() {
    const Adiantado lido = std::exchange(m_empresaLida, {});
    if (!lido.lido)
        return EmpresaAtual();
    if (lido.erro)
        std::rethrow_exception(lido.erro);
    return QVariant(qint32(lido.valor));
}

double ConsultasLeitura::imprimeEmpresa(double empresa) {
    m_ultimaEmpresa = empresa;
    const Adiantado lido = std::exchange(m_imprimeLido, {});
    if (lido.lido && m_imprimeDe == empresa) {
        if (lido.erro)
            std::rethrow_exception(lido.erro);
        return lido.valor;
    }
    m_imprimeEmpresa->close();
    m_imprimeEmpresa->setFloat(QStringLiteral("codigo_empresa"), empresa);
    m_imprimeEmpresa->open();
    const leitura::Tabela t = leitura::Tabela::ler(*m_imprimeEmpresa);
    // Closed once read, as a query of its own would be: it holds nothing of the connection meanwhile.
    m_imprimeEmpresa->close();
    return t.valor(0, u"imprime_empresa").asFloat();
}

leitura::Tabela ConsultasLeitura::caixa(const QString& numeroCaixa) {
    m_loteEntrada->close();
    m_loteEntrada->setText(QStringLiteral("numero_caixa"), numeroCaixa);
    m_loteEntrada->open();
    return leitura::Tabela::ler(*m_loteEntrada);
}

leitura::Tabela ConsultasLeitura::caixaComHistorico(const QString& numeroCaixa) {
    m_historicoLido.reset();
    m_erroHistorico = nullptr;
    m_historicoDe = numeroCaixa;
    m_loteEntrada->close();
    m_loteEntrada->setText(QStringLiteral("numero_caixa"), numeroCaixa);
    m_operacoes->close();
    m_operacoes->setText(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    try {
        db::Batch().add(*m_loteEntrada).add(*m_operacoes).open();
    } catch (...) {
        if (!m_loteEntrada->active())
            throw;
        m_erroHistorico = std::current_exception(); // the history's: only a box found asks for it
    }
    leitura::Tabela caixa = leitura::Tabela::ler(*m_loteEntrada);
    if (m_operacoes->active())
        m_historicoLido = leitura::Tabela::ler(*m_operacoes);
    return caixa;
}

leitura::Tabela ConsultasLeitura::historicoDe(const QString& numeroCaixa) {
    std::optional<leitura::Tabela> lido = std::exchange(m_historicoLido, std::nullopt);
    const std::exception_ptr erro = std::exchange(m_erroHistorico, nullptr);
    if (numeroCaixa != m_historicoDe || (!lido && !erro))
        return historico(numeroCaixa);
    if (erro)
        std::rethrow_exception(erro);
    return std::move(*lido);
}

leitura::Tabela ConsultasLeitura::historico(const QString& numeroCaixa) {
    m_operacoes->close();
    m_operacoes->setText(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    m_operacoes->open();
    return leitura::Tabela::ler(*m_operacoes);
}
