#include "SinalLeitura.h"

#include "OperacoesBloqueantes.h"

#include <array>

namespace leitura {

namespace {

struct NomesDesfecho {
    const char* codigo;
    const char* nome;
};

constexpr std::array<NomesDesfecho, quantidadeDesfechos> nomes{{
    {"found", "Localizada"},
    {"not found", "Não localizada"},
    {"invalid", "Código inválido"},
    {"no layout", "Sem layout"},
    {"duplicate", "Leitura repetida"},
    {"error", "Erro"},
}};

} // namespace

QString codigoDesfecho(Desfecho desfecho) {
    return QLatin1String(nomes.at(std::size_t(desfecho)).codigo);
}

QString nomeDesfecho(Desfecho desfecho) {
    return QString::fromUtf8(nomes.at(std::size_t(desfecho)).nome);
}

SituacaoCaixa situacaoCaixa(const QString& operacao, std::int64_t cor) {
    if (bloqueio::bloqueante(operacao))
        return SituacaoCaixa::Bloqueada;
    return cor == 0 ? SituacaoCaixa::Liberada : SituacaoCaixa::Atencao;
}

Sinal sinal(SituacaoCaixa situacao) {
    switch (situacao) {
    case SituacaoCaixa::Liberada:
        return {QStringLiteral("✔"), QStringLiteral("OK"), QStringLiteral("ok")};
    case SituacaoCaixa::Bloqueada:
        return {QStringLiteral("✖"), QStringLiteral("PARE"), QStringLiteral("alert")};
    case SituacaoCaixa::Atencao:
        break;
    }
    return {QStringLiteral("!"), QStringLiteral("ATENÇÃO"), QStringLiteral("ok")};
}

} // namespace leitura
