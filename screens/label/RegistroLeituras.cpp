#include "RegistroLeituras.h"

#include "ui/spreadsheet_text.h"

#include <QSaveFile>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <numeric>

namespace leitura {

namespace {

QString campoCsv(const QString& valor) {
    static const QString especiais = QStringLiteral(",\"\r\n");
    const bool aspas = std::any_of(valor.begin(), valor.end(), [](QChar c) { return especiais.contains(c); });
    if (!aspas)
        return valor;
    QString dobrado = valor;
    dobrado.replace(u'"', QLatin1String("\"\""));
    return u'"' + dobrado + u'"';
}

QString linhaCsv(const QStringList& campos) {
    QStringList saida;
    for (const QString& c : campos)
        saida << campoCsv(ui::spreadsheetText(c));
    return saida.join(u',') + QLatin1String("\r\n");
}

} // namespace

QString codigoOrigem(Origem origem) {
    return origem == Origem::Porta ? QStringLiteral("port") : QStringLiteral("typed");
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
    QString texto =
        linhaCsv({QStringLiteral("Hora"), QStringLiteral("Origem"), QStringLiteral("Texto lido"),
                  QStringLiteral("Número da caixa"), QStringLiteral("Resultado"), QStringLiteral("Status")});
    for (const Entrada& e : m_entradas)
        texto += linhaCsv({textoHora(e.hora), nomeOrigem(e.origem), e.texto, e.numeroCaixa,
                           nomeDesfecho(e.desfecho), e.status});
    return texto.toUtf8();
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
    QSaveFile arquivo(caminho);
    const QByteArray conteudo = registro.csv();
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit()) {
        erro = arquivo.errorString();
        return false;
    }
    return true;
}

} // namespace leitura
