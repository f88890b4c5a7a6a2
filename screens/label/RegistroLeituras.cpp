#include "RegistroLeituras.h"

#include "files/atomic_file.h"
#include "text/spreadsheet_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <numeric>

namespace leitura {

QString codigoOrigem(Origem origem) {
    return origem == Origem::Porta ? QStringLiteral("port") : QStringLiteral("typed");
}

QString nomeOrigemExibido(Origem origem) {
    return origem == Origem::Porta ? QCoreApplication::translate("RegistroLeituras", "Leitor")
                                   : QCoreApplication::translate("RegistroLeituras", "Digitada");
}

QString nomeOrigem(Origem origem) {
    return origem == Origem::Porta ? QStringLiteral("Leitor") : QStringLiteral("Digitada");
}

void RegistroLeituras::anotar(Entrada entrada) {
    ++m_contagens.at(std::size_t(entrada.desfecho));
    m_entradas.push_front(std::move(entrada));
    while (m_entradas.size() > m_capacidade)
        m_entradas.pop_back();
}

int RegistroLeituras::total() const {
    return std::accumulate(m_contagens.begin(), m_contagens.end(), 0);
}

QString RegistroLeituras::textoHora(const QDateTime& hora) {
    return hora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz"));
}

QByteArray RegistroLeituras::csv() const {
    QString texto = texts::spreadsheetLine({QStringLiteral("Hora"), QStringLiteral("Origem"),
                                            QStringLiteral("Texto lido"), QStringLiteral("Número da caixa"),
                                            QStringLiteral("Resultado"), QStringLiteral("Status")});
    for (const Entrada& e : m_entradas)
        texto += texts::spreadsheetLine({textoHora(e.hora), nomeOrigem(e.origem), e.texto, e.numeroCaixa,
                                         nomeDesfecho(e.desfecho), e.status});
    return texts::spreadsheetStart() + texto.toUtf8();
}

QVariantMap RegistroLeituras::comoMapa() const {
    QVariantList lista;
    for (const Entrada& e : m_entradas)
        lista << QVariantMap{{QStringLiteral("time"), textoHora(e.hora)},
                             {QStringLiteral("source"), codigoOrigem(e.origem)},
                             {QStringLiteral("raw"), e.texto},
                             {QStringLiteral("box"), e.numeroCaixa},
                             {QStringLiteral("outcome"), codigoDesfecho(e.desfecho)},
                             {QStringLiteral("status"), e.status}};
    QVariantMap contagens;
    for (int d = 0; d < quantidadeDesfechos; ++d)
        contagens.insert(codigoDesfecho(Desfecho(d)), m_contagens.at(std::size_t(d)));
    return {{QStringLiteral("entries"), lista}, {QStringLiteral("counts"), contagens}};
}

bool gravarCsv(const RegistroLeituras& registro, const QString& caminho, QString& erro) {
    try {
        files::AtomicFile arquivo(caminho);
        arquivo.writeAll(registro.csv());
        arquivo.commit();
        return true;
    } catch (const files::WriteError& e) {
        erro = e.reason();
        return false;
    }
}

} // namespace leitura
