#pragma once

#include "SinalLeitura.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <array>
#include <deque>

namespace leitura {

enum class Origem { Digitada, Porta };

// "typed" or "port".
QString codigoOrigem(Origem origem);
// "Digitada" or "Leitor".
QString nomeOrigem(Origem origem);
// The same in the language shown, for the scan log's window.
QString nomeOrigemExibido(Origem origem);

struct Entrada {
    QDateTime hora;
    Origem origem = Origem::Digitada;
    QString texto;       // as read, control characters made visible
    QString numeroCaixa; // the box number cut out of it, empty when none was cut
    Desfecho desfecho = Desfecho::Erro;
    QString status; // what the operator was shown: the box's status, the alert's text, an error code
};

// Every read of one screen's session, newest first, in memory only. Holds the newest `capacidade` reads;
// the counts per outcome cover the whole session.
class RegistroLeituras {
public:
    static constexpr std::size_t capacidadePadrao = 5000;

    explicit RegistroLeituras(std::size_t capacidade = capacidadePadrao) : m_capacidade(capacidade) {}

    void anotar(Entrada entrada);
    const std::deque<Entrada>& entradas() const { return m_entradas; }
    int contagem(Desfecho desfecho) const { return m_contagens.at(std::size_t(desfecho)); }
    int total() const;

    // A header line and one line per read, newest first, as the recall pack's spreadsheet is written
    // (texts::spreadsheetLine: UTF-8 with a byte-order mark, ';', every field quoted, CR LF); a read that a
    // spreadsheet would run as a formula opens as text.
    QByteArray csv() const;
    // {entries: [{time, source, raw, box, outcome, status}], counts: {outcome: n}}, for scripted runs.
    QVariantMap comoMapa() const;

    static QString textoHora(const QDateTime& hora);

private:
    std::size_t m_capacidade;
    std::deque<Entrada> m_entradas;
    std::array<int, quantidadeDesfechos> m_contagens{};
};

// Writes the log's CSV to `caminho` whole or not at all; false with the reason in `erro` on failure.
bool gravarCsv(const RegistroLeituras& registro, const QString& caminho, QString& erro);

} // namespace leitura
