#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// GS1 element strings of carton labels (GS1-128), for the application identifiers that meat cartons carry
// and no others: GTIN (01), batch (10), packaging date (13), best before (15), use by (17), serial (21),
// source reference (251), net weight in kg (3100-3105) and lb (3200-3205), countries of origin and
// processing (422-426) and approval numbers (7030-7039). Lengths and contents follow GS1's table.
namespace gs1 {

inline constexpr char16_t GS = 0x1D; // a separator FNC1 as scanners deliver it

// How a text says that it is a GS1 element string. Scanners send the leading FNC1 as the symbology
// identifier "]C1", or as a GS, or drop it; people type the printed form with the AIs in parentheses.
enum class Marca {
    Nenhuma,          // plain digits and letters: GS1 only if nothing else reads it
    Simbologia,       // "]C1..."
    SeparadorInicial, // GS first
    Separadores,      // a GS between fields
    Impressa,         // "(01)..."
};

struct Elemento {
    QString ai;
    QString valor;
    qsizetype posicao = 0; // the value's first character, 0-based in the text given to ler()
};

struct Leitura {
    Marca marca = Marca::Nenhuma;
    std::vector<Elemento> elementos;
    QString erro; // why the text is no complete element string; empty when it is one

    bool completa() const { return erro.isEmpty() && !elementos.empty(); }
    const Elemento* elemento(QStringView ai) const;
    const Elemento* pesoLiquido() const; // the 310n or 320n element
};

// The mark the text carries; blanks and control characters other than GS at its ends do not count.
Marca marca(const QString& texto);

// Reads the whole text as one element string. Dates are read with GS1's century rule around the year
// `anoReferencia` (0: this year).
Leitura ler(const QString& texto, int anoReferencia = 0);

// The GS1 check digit (mod 10, weights 3 and 1 from the right) of the digits before the last one
// matches the last one.
bool digitoVerificadorValido(QStringView digitos);

bool aiConhecido(QStringView ai);
QString nomeAi(QStringView ai); // Portuguese, as the inspector shows it

// A YYMMDD date with GS1's century rule; day "00" means the month's last day. Empty when not a date.
std::optional<QDate> data(QStringView yymmdd, int anoReferencia = 0);

// The net weight in its unit (kg for 310n, lb for 320n) and the number of decimals its AI gives.
struct Peso {
    double valor = 0;
    int decimais = 0;
    bool libras = false;
    qint64 inteiro = 0; // the six digits as a number: valor * 10^decimais
};
std::optional<Peso> peso(const Elemento& elemento);

} // namespace gs1
