#pragma once

#include "ConferenciaEtiqueta.h"
#include "Gs1.h"
#include "TextoVisivel.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>

// One item of a plant barcode layout as the decoding read it.
struct ItemLayout {
    bool existe = false;
    std::int64_t posicao = 0;
    std::int64_t digitos = 0;
    std::int64_t layout = 0; // the layout it belongs to
};

// The facts of one read on the label query: what came in and from where, which rule read it, which
// characters became the box number and how it ended. Plant IT reads them when a new label "doesn't
// scan"; the reading inspector and the scripted runs' state show them.
struct LeituraCodigo {
    enum class Fonte { Digitado, Porta };
    enum class Regra { Nenhuma, Layout, Gs1 };
    enum class Resultado { Pendente, Encontrada, NaoLocalizada, Invalido, NaoParametrizado, Erro };

    bool registrada = false; // false until the screen's first read
    QString bruto;           // as typed or as the packet came, ends untrimmed
    Fonte fonte = Fonte::Digitado;
    Regra regra = Regra::Nenhuma;

    // By a plant layout: the layout for the trimmed text's length, its items, the company's setting.
    std::int64_t layout = 0;
    ItemLayout itemNumeroCaixa;
    ItemLayout itemCodigoFabrica;
    double imprimeEmpresa = 0;
    // The plant's other layouts for the same length, and further box-number items of the one used: the
    // layout of lowest id and its lowest item read the code, the others are never used.
    QList<std::int64_t> outrosLayouts;
    int outrosItensNumero = 0;

    // As GS1, with the identifier that carries the box number.
    gs1::Leitura gs1;
    QString aiCaixa;

    QString numeroCaixa;
    qsizetype inicioNumero = -1; // 0-based in `bruto`; -1 when nothing was cut
    qsizetype tamanhoNumero = 0;

    Resultado resultado = Resultado::Pendente;
    QString mensagem; // what the operator was shown, or why the read failed
    std::vector<conferencia::Diferenca> diferencas;

    bool vazia() const { return !registrada; }
    qsizetype inicioAparado() const; // where the trimmed text starts in `bruto`

    // As the state of scripted runs writes them: raw, length, source, rule, layout or gs1, box_number,
    // marked, outcome, message, differences.
    QVariantMap fatos() const;
};

// Portuguese names of the facts, as the inspector shows them.
QString nomeFonte(LeituraCodigo::Fonte fonte);
QString nomeMarca(const gs1::Leitura& leitura);
QString nomeResultado(LeituraCodigo::Resultado resultado);
