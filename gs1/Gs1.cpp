#include "Gs1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace gs1 {

namespace {

enum class Conteudo {
    Numerico,       // digits only
    Alfanumerico,   // GS1's character set 82
    PaisEAlfa,      // three digits (ISO country) then set 82
    PaisesNumerico, // one to five three-digit country codes
};

struct Definicao {
    const char* ai;
    int minimo;
    int maximo; // equal to minimo: fixed length
    Conteudo conteudo;
    const char* nome;
};

// GS1 General Specifications, the identifiers of meat and poultry cartons. No AI here is the prefix of
// another, so a prefix match is unambiguous.
constexpr std::array<Definicao, 34> tabela{{
    {"01", 14, 14, Conteudo::Numerico, "GTIN"},
    {"10", 1, 20, Conteudo::Alfanumerico, "Lote"},
    {"13", 6, 6, Conteudo::Numerico, "Data de embalagem"},
    {"15", 6, 6, Conteudo::Numerico, "Consumir preferencialmente até"},
    {"17", 6, 6, Conteudo::Numerico, "Data de validade"},
    {"21", 1, 20, Conteudo::Alfanumerico, "Número de série"},
    {"251", 1, 30, Conteudo::Alfanumerico, "Referência de origem"},
    {"3100", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3101", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3102", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3103", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3104", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3105", 6, 6, Conteudo::Numerico, "Peso líquido (kg)"},
    {"3200", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"3201", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"3202", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"3203", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"3204", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"3205", 6, 6, Conteudo::Numerico, "Peso líquido (lb)"},
    {"422", 3, 3, Conteudo::Numerico, "País de origem"},
    {"423", 3, 15, Conteudo::PaisesNumerico, "País de processamento inicial"},
    {"424", 3, 3, Conteudo::Numerico, "País de processamento"},
    {"425", 3, 15, Conteudo::PaisesNumerico, "País de desmontagem"},
    {"426", 3, 3, Conteudo::Numerico, "País de toda a cadeia"},
    {"7030", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7031", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7032", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7033", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7034", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7035", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7036", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7037", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7038", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
    {"7039", 4, 30, Conteudo::PaisEAlfa, "Número de aprovação do processador"},
}};

const Definicao* definicao(QStringView ai) {
    for (const Definicao& d : tabela)
        if (ai == QLatin1StringView(d.ai))
            return &d;
    return nullptr;
}

// The identifier at `i`: the shortest known AI the text starts with there.
const Definicao* aiEm(QStringView texto, qsizetype i) {
    for (qsizetype n = 2; n <= 4 && i + n <= texto.size(); ++n)
        if (const Definicao* d = definicao(texto.mid(i, n)))
            return d;
    return nullptr;
}

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool somenteDigitos(QStringView s) {
    for (QChar c : s)
        if (!digito(c))
            return false;
    return true;
}

// GS1's character set 82: the printable ASCII characters without blank, '#', '$', '@', '[', '\', ']', '^',
// '`', '{', '|', '}', '~'.
bool conjunto82(QStringView s) {
    static const QLatin1StringView outros("!\"%&'()*+,-./:;<=>?_");
    for (QChar c : s) {
        const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!letra && !digito(c) && !outros.contains(c))
            return false;
    }
    return true;
}

bool ehData(QStringView ai) {
    return ai == u"13" || ai == u"15" || ai == u"17";
}

QString validar(const Definicao& d, QStringView valor, int anoReferencia) {
    const QString ai = QLatin1StringView(d.ai);
    if (valor.size() < d.minimo || valor.size() > d.maximo) {
        if (d.minimo == d.maximo)
            return QStringLiteral("AI (%1) pede %2 caracteres, veio com %3")
                .arg(ai)
                .arg(d.minimo)
                .arg(valor.size());
        return QStringLiteral("AI (%1) pede de %2 a %3 caracteres, veio com %4")
            .arg(ai)
            .arg(d.minimo)
            .arg(d.maximo)
            .arg(valor.size());
    }
    bool ok = true;
    switch (d.conteudo) {
    case Conteudo::Numerico:
        ok = somenteDigitos(valor);
        break;
    case Conteudo::Alfanumerico:
        ok = conjunto82(valor);
        break;
    case Conteudo::PaisEAlfa:
        ok = somenteDigitos(valor.left(3)) && conjunto82(valor.mid(3));
        break;
    case Conteudo::PaisesNumerico:
        ok = somenteDigitos(valor) && valor.size() % 3 == 0;
        break;
    }
    if (!ok)
        return QStringLiteral("AI (%1) com caracteres fora do padrão: %2").arg(ai, valor);
    if (ai == u"01" && !digitoVerificadorValido(valor))
        return QStringLiteral("GTIN %1 com dígito verificador errado").arg(valor);
    if (ehData(ai) && !data(valor, anoReferencia))
        return QStringLiteral("AI (%1): %2 não é uma data AAMMDD").arg(ai, valor);
    return {};
}

bool pesoAi(QStringView ai) {
    return ai.size() == 4 && (ai.startsWith(u"310") || ai.startsWith(u"320")) && ai.at(3) >= u'0' &&
           ai.at(3) <= u'5';
}

// Appends the element or says why it cannot be one.
QString acrescentar(Leitura& leitura, const Definicao& d, QStringView texto, qsizetype inicio, qsizetype fim,
                    int anoReferencia) {
    const QStringView valor = texto.mid(inicio, fim - inicio);
    if (QString erro = validar(d, valor, anoReferencia); !erro.isEmpty())
        return erro;
    const QString ai = QLatin1StringView(d.ai);
    for (const Elemento& e : leitura.elementos)
        if (e.ai == ai || (pesoAi(e.ai) && pesoAi(ai)))
            return QStringLiteral("AI (%1) repetido").arg(ai);
    leitura.elementos.push_back({ai, valor.toString(), inicio});
    return {};
}

// Element string from `i` to `fim`: each AI, its value up to its fixed length or up to the next GS.
QString lerSequencia(Leitura& leitura, QStringView texto, qsizetype i, qsizetype fim, int anoReferencia) {
    while (i < fim) {
        if (texto.at(i) == GS) {
            ++i;
            continue;
        }
        const Definicao* d = aiEm(texto.first(fim), i);
        if (!d)
            return QStringLiteral("AI desconhecido na posição %1").arg(i + 1);
        i += qsizetype(std::char_traits<char>::length(d->ai));
        qsizetype j = i;
        if (d->minimo == d->maximo)
            j = std::min(fim, i + d->minimo);
        else
            while (j < fim && texto.at(j) != GS)
                ++j;
        if (QString erro = acrescentar(leitura, *d, texto, i, j, anoReferencia); !erro.isEmpty())
            return erro;
        i = j;
    }
    return {};
}

// "(AI)" at `i`: the identifier's definition and where its value starts.
const Definicao* aiImpresso(QStringView texto, qsizetype i, qsizetype fim, qsizetype& valor) {
    if (i >= fim || texto.at(i) != u'(')
        return nullptr;
    const qsizetype fecha = texto.first(fim).indexOf(u')', i + 1);
    if (fecha < 0 || fecha - i - 1 > 4)
        return nullptr;
    valor = fecha + 1;
    return definicao(texto.mid(i + 1, fecha - i - 1));
}

// The printed form: a variable value runs to the next "(AI)" of a known identifier.
QString lerImpressa(Leitura& leitura, QStringView texto, qsizetype i, qsizetype fim, int anoReferencia) {
    while (i < fim) {
        qsizetype inicio = 0;
        const Definicao* d = aiImpresso(texto, i, fim, inicio);
        if (!d)
            return QStringLiteral("AI entre parênteses esperado na posição %1").arg(i + 1);
        qsizetype j = inicio;
        if (d->minimo == d->maximo) {
            j = std::min(fim, inicio + d->minimo);
        } else {
            qsizetype proximo = 0;
            while (j < fim && !aiImpresso(texto, j, fim, proximo))
                ++j;
        }
        if (QString erro = acrescentar(leitura, *d, texto, inicio, j, anoReferencia); !erro.isEmpty())
            return erro;
        i = j;
    }
    return {};
}

// The text without blanks and control characters at its ends, GS excepted.
std::pair<qsizetype, qsizetype> limites(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    const auto branco = [](QChar c) { return c.unicode() <= u' ' && c != GS; };
    while (inicio < fim && branco(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && branco(texto.at(fim - 1)))
        --fim;
    return {inicio, fim};
}

int anoAtual(int anoReferencia) {
    return anoReferencia > 0 ? anoReferencia : QDate::currentDate().year();
}

} // namespace

const Elemento* Leitura::elemento(QStringView ai) const {
    for (const Elemento& e : elementos)
        if (e.ai == ai)
            return &e;
    return nullptr;
}

const Elemento* Leitura::pesoLiquido() const {
    for (const Elemento& e : elementos)
        if (pesoAi(e.ai))
            return &e;
    return nullptr;
}

Marca marca(const QString& texto) {
    const auto [inicio, fim] = limites(texto);
    const QStringView t = QStringView(texto).mid(inicio, fim - inicio);
    if (t.startsWith(u"]C1"))
        return Marca::Simbologia;
    if (t.startsWith(GS))
        return Marca::SeparadorInicial;
    if (t.startsWith(u'('))
        return Marca::Impressa;
    if (t.contains(GS))
        return Marca::Separadores;
    return Marca::Nenhuma;
}

Leitura ler(const QString& texto, int anoReferencia) {
    Leitura leitura;
    leitura.marca = marca(texto);
    auto [inicio, fim] = limites(texto);
    if (leitura.marca == Marca::Simbologia)
        inicio += 3;
    const QStringView t(texto);
    leitura.erro = leitura.marca == Marca::Impressa ? lerImpressa(leitura, t, inicio, fim, anoReferencia)
                                                    : lerSequencia(leitura, t, inicio, fim, anoReferencia);
    if (leitura.erro.isEmpty() && leitura.elementos.empty())
        leitura.erro = QStringLiteral("nenhum elemento GS1");
    if (!leitura.erro.isEmpty())
        leitura.elementos.clear();
    return leitura;
}

bool digitoVerificadorValido(QStringView digitos) {
    if (digitos.size() < 2 || !somenteDigitos(digitos))
        return false;
    int soma = 0;
    const qsizetype ultimo = digitos.size() - 1;
    for (qsizetype i = 0; i < ultimo; ++i) {
        const int peso = (ultimo - i) % 2 == 1 ? 3 : 1;
        soma += (digitos.at(i).unicode() - u'0') * peso;
    }
    return (10 - soma % 10) % 10 == digitos.at(ultimo).unicode() - u'0';
}

bool aiConhecido(QStringView ai) {
    return definicao(ai) != nullptr;
}

QString nomeAi(QStringView ai) {
    const Definicao* d = definicao(ai);
    return d ? QString::fromUtf8(d->nome) : QString();
}

std::optional<QDate> data(QStringView yymmdd, int anoReferencia) {
    if (yymmdd.size() != 6 || !somenteDigitos(yymmdd))
        return std::nullopt;
    const int yy = yymmdd.first(2).toInt();
    const int mm = yymmdd.mid(2, 2).toInt();
    const int dd = yymmdd.mid(4, 2).toInt();
    // GS1: a year more than 50 ahead is in the past century, more than 49 behind is in the next one.
    const int atual = anoAtual(anoReferencia);
    const int seculo = atual - atual % 100;
    const int diferenca = yy - atual % 100;
    const int ano = seculo + yy + (diferenca >= 51 ? -100 : diferenca <= -50 ? 100 : 0);
    if (mm < 1 || mm > 12)
        return std::nullopt;
    const QDate primeiro(ano, mm, 1);
    if (dd == 0)
        return QDate(ano, mm, primeiro.daysInMonth());
    if (dd > primeiro.daysInMonth())
        return std::nullopt;
    return QDate(ano, mm, dd);
}

std::optional<Peso> peso(const Elemento& elemento) {
    if (!pesoAi(elemento.ai) || elemento.valor.size() != 6 || !somenteDigitos(elemento.valor))
        return std::nullopt;
    Peso p;
    p.decimais = elemento.ai.at(3).unicode() - u'0';
    p.libras = elemento.ai.startsWith(u"320");
    p.inteiro = elemento.valor.toLongLong();
    p.valor = double(p.inteiro) / std::pow(10.0, p.decimais);
    return p;
}

} // namespace gs1
