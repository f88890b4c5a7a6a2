#pragma once

#include "Dicionario.h"
#include "Verificacoes.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// GS1 codes as scanners and people deliver them: element strings behind a GS1 symbology identifier or a
// GS, the printed form with the AIs in parentheses, and GS1 Digital Link URIs. Every AI is read by GS1's
// Barcode Syntax Dictionary (Dicionario.h): its components, character sets, lengths, checks, the
// separator rule, and the AIs it requires or excludes.
namespace gs1 {

inline constexpr char16_t GS = 0x1D; // a separator FNC1 as scanners deliver it

// How a text says that it is a GS1 code.
enum class Marca {
    Nenhuma,          // plain digits and letters: GS1 only if nothing else reads it
    Simbologia,       // a GS1 symbology identifier: ]C1 ]e0 ]d2 ]Q3 ]J1
    SeparadorInicial, // GS first
    Separadores,      // a GS between fields
    Impressa,         // "(01)..."
    DigitalLink,      // an http(s) URI, behind ]Q1 / ]d1 or unmarked
};

// What ended an element's value: the rule that read it.
enum class Delimitacao {
    Predefinido, // the AI's predefined length
    Separador,   // the GS after it
    Fim,         // the end of the data
    Parenteses,  // the next "(AI)" of the printed form
    Caminho,     // a Digital Link path segment
    Consulta,    // a Digital Link query attribute
};

struct Elemento {
    QString ai;
    QString valor;
    qsizetype posicao = 0;  // the value's first character, 0-based in the text given to ler()
    qsizetype tamanho = -1; // the value's characters in that text (a URI escapes some); -1: valor's
    Delimitacao delimitacao = Delimitacao::Fim;

    qsizetype tamanhoNoTexto() const { return tamanho < 0 ? valor.size() : tamanho; }
};

struct Leitura {
    Marca marca = Marca::Nenhuma;
    QString simbologia; // "]C1", "]d2", "]Q1"...; empty when the text carries none
    std::vector<Elemento> elementos;
    QString erro;       // why the text is no complete GS1 code; empty when it is one
    QStringList avisos; // what GS1 asks for and the code lacks, which does not stop a read

    bool completa() const { return erro.isEmpty() && !elementos.empty(); }
    // Says it is GS1 by itself; an unmarked URI or element string yields to the plant's layouts.
    bool marcada() const;
    const Elemento* elemento(QStringView ai) const;
    const Elemento* pesoLiquido() const; // the 310n or 320n element
    const Elemento* pesoBruto() const;   // the 330n or 340n element
};

// The mark the text carries; blanks and control characters other than GS at its ends do not count.
Marca marca(const QString& texto);

// Reads the whole text as one GS1 code. Dates are read with GS1's century rule around the year
// `anoReferencia` (0: this year).
Leitura ler(const QString& texto, int anoReferencia = 0);
Leitura ler(const QString& texto, const Dicionario& dicionario, int anoReferencia = 0);

// The symbology a GS1 identifier names ("]d2": "GS1 DataMatrix"); empty for another text.
QString nomeSimbologia(QStringView identificador);

bool aiConhecido(QStringView ai);
// The AI's title as the inspector shows it: Portuguese where we have one, else GS1's English title.
QString nomeAi(QStringView ai);
// The dictionary's format of the element and what ended its value, for the inspector.
QString regra(const Elemento& elemento);

// A weight in its unit (kg or lb) and the number of decimals its AI gives: 310n/320n net, 330n/340n gross.
struct Peso {
    double valor = 0;
    int decimais = 0;
    bool libras = false;
    bool bruto = false;
    qint64 inteiro = 0; // the six digits as a number: valor * 10^decimais
};
std::optional<Peso> peso(const Elemento& elemento);

} // namespace gs1
