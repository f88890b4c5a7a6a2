#include "SinalLeitura.h"

#include "OperacoesBloqueantes.h"

#include <QCoreApplication>
#include <array>

namespace leitura {

namespace {

struct NomesDesfecho {
    const char* codigo;
    const char* nome;
};

constexpr std::array<NomesDesfecho, quantidadeDesfechos> nomes{{
    {"found", QT_TRANSLATE_NOOP("SinalLeitura", "Localizada")},
    {"not found", QT_TRANSLATE_NOOP("SinalLeitura", "Não localizada")},
    {"invalid", QT_TRANSLATE_NOOP("SinalLeitura", "Código inválido")},
    {"no layout", QT_TRANSLATE_NOOP("SinalLeitura", "Sem layout")},
    {"duplicate", QT_TRANSLATE_NOOP("SinalLeitura", "Leitura repetida")},
    {"error", QT_TRANSLATE_NOOP("SinalLeitura", "Erro")},
}};

} // namespace

QString codigoDesfecho(Desfecho desfecho) {
    return QLatin1String(nomes.at(std::size_t(desfecho)).codigo);
}

QString nomeDesfecho(Desfecho desfecho) {
    return QString::fromUtf8(nomes.at(std::size_t(desfecho)).nome);
}

QString nomeDesfechoExibido(Desfecho desfecho) {
    return QCoreApplication::translate("SinalLeitura", nomes.at(std::size_t(desfecho)).nome);
}

SituacaoCaixa situacaoCaixa(const QString& operacao, std::int64_t cor) {
    if (bloqueio::bloqueante(operacao))
        return SituacaoCaixa::Bloqueada;
    return cor == 0 ? SituacaoCaixa::Liberada : SituacaoCaixa::Atencao;
}

Sinal sinal(SituacaoCaixa situacao) {
    switch (situacao) {
    case SituacaoCaixa::Liberada:
        return {QStringLiteral("✔"), QCoreApplication::translate("SinalLeitura", "OK"), QStringLiteral("ok")};
    case SituacaoCaixa::Bloqueada:
        return {QStringLiteral("✖"), QCoreApplication::translate("SinalLeitura", "PARE"),
                QStringLiteral("alert")};
    case SituacaoCaixa::Atencao:
        break;
    }
    return {QStringLiteral("!"), QCoreApplication::translate("SinalLeitura", "ATENÇÃO"),
            QStringLiteral("ok")};
}

} // namespace leitura
