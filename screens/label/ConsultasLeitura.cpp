#include "ConsultasLeitura.h"

#include "connection_alias.h"
#include "db/query.h"
#include "labelsql.h"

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
      m_imprimeEmpresa(consulta(this, nullptr)), m_operacoes(consulta(this, "Q_Operacoes")) {
    m_loteEntrada->setSqlText(labelsql::boxQuery());
    m_parametroCodigoBarras->setSqlText(labelsql::layoutQuery());
    m_imprimeEmpresa->setSql(labelsql::labelNumberSettingLines());
    m_operacoes->setSqlText(labelsql::history());
}

// Each statement is read to its end: an unfinished one would keep the database file's snapshot, so the
// next read would miss what other stations wrote since, and no checkpoint of the file's log could pass it.

leitura::Tabela ConsultasLeitura::itensLayout(qsizetype tamanho) {
    m_parametroCodigoBarras->close();
    m_parametroCodigoBarras->setFloat(QStringLiteral("campo_chave"), double(tamanho));
    m_parametroCodigoBarras->setText(QStringLiteral("coluna_relacionada"), QString());
    m_parametroCodigoBarras->open();
    return leitura::Tabela::ler(*m_parametroCodigoBarras);
}

double ConsultasLeitura::imprimeEmpresa(double empresa) {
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

leitura::Tabela ConsultasLeitura::historico(const QString& numeroCaixa) {
    m_operacoes->close();
    m_operacoes->setText(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    m_operacoes->open();
    return leitura::Tabela::ler(*m_operacoes);
}
