#pragma once

#include "JanelaDuplicados.h"
#include "ResultadoLeitura.h"

#include <QObject>
#include <QString>
#include <functional>

class ConsultasLeitura;

// The label query's reader: one read in, one complete result out. It owns what decides a read: the
// duplicate window on scanned packets, the choice between the plant's layouts and GS1, the cut of the box
// number, the lookups, the status by the newest operation, the texts the operator is told and the scan
// log's entry. It knows no widget; the screen only shows what it returns.
class LeitorEtiqueta : public QObject {
    Q_OBJECT
public:
    // The screen's steps around the decoding of a read.
    struct Ganchos {
        std::function<void()> antesDeDecodificar;          // a scanned packet passed the layout check
        std::function<void(const QString&)> numeroCortado; // the box number, before it is looked up
    };

    explicit LeitorEtiqueta(QObject* parent = nullptr);

    // Never throws: a failure ends in the result's `erro`, with the screen's data empty.
    leitura::Resultado ler(const leitura::Leitura& leitura);
    // The text as a box number without decoding (F9): no read, so no sound, no alert and no log entry.
    leitura::Resultado localizar(const QString& numeroCaixa);

    void definirGanchos(Ganchos ganchos) { m_ganchos = std::move(ganchos); }
    // The GS1 identifier that carries the box number; read from the installation settings when unset.
    void definirAiCaixa(const QString& ai) { m_aiCaixa = ai; }
    leitura::JanelaDuplicados& janelaDuplicados() { return m_duplicados; }
    ConsultasLeitura& consultas() const { return *m_consultas; }

    // The outcome texts, as the operator reads them.
    static QString textoInvalido();
    static QString textoNaoLocalizada();
    static QString textoSemLayout();

private:
    void decodificar(const QString& dados, leitura::Origem origem, leitura::Resultado& r);
    void porLayout(const QString& dados, const leitura::Tabela& itens, leitura::Resultado& r);
    void porGs1(leitura::Resultado& r);
    bool procurar(const QString& numero, leitura::Resultado& r);
    void conferir(leitura::Resultado& r) const;
    void invalido(leitura::Resultado& r, const QString& motivo = QString()) const;

    ConsultasLeitura* m_consultas = nullptr;
    leitura::JanelaDuplicados m_duplicados;
    Ganchos m_ganchos;
    QString m_aiCaixa;
};
