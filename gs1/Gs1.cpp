#include "Gs1.h"

#include "DigitalLink.h"
#include "Regras.h"
#include "Titulos.h"

#include <QCoreApplication>
#include <cmath>

namespace gs1 {

namespace {

// The identifiers that announce GS1 element strings: GS1-128, GS1 DataBar, GS1 DataMatrix, GS1 QR Code,
// GS1 DotCode.
constexpr const char16_t* simbologiasGs1[] = {u"]C1", u"]e0", u"]d2", u"]Q3", u"]J1"};
// Plain DataMatrix and QR Code: GS1 only when they carry a Digital Link URI.
constexpr const char16_t* simbologiasUri[] = {u"]d1", u"]Q1"};

bool comecaPor(QStringView t, const char16_t* prefixo) {
    return t.startsWith(QStringView(prefixo));
}

// The element string from `i` to `fim`: each AI, its value up to its predefined length or the next GS.
QString lerSequencia(Leitura& leitura, QStringView texto, qsizetype i, qsizetype fim, const Dicionario& dic,
                     int ano) {
    const QStringView t = texto.first(fim);
    while (i < fim) {
        if (t.at(i) == GS) {
            ++i;
            continue;
        }
        const Definicao* d = dic.aiEm(t, i);
        if (!d)
            return regras::aiDesconhecido(t, i, dic);
        const qsizetype inicio = i + d->ai.size();
        qsizetype j = inicio;
        Delimitacao delimitacao = Delimitacao::Predefinido;
        if (d->comprimentoPredefinido) {
            j = std::min(fim, inicio + d->maximo());
        } else {
            while (j < fim && t.at(j) != GS)
                ++j;
            delimitacao = j < fim ? Delimitacao::Separador : Delimitacao::Fim;
        }
        const QStringView valor = t.mid(inicio, j - inicio);
        if (QString erro = regras::validar(*d, valor, ano); !erro.isEmpty())
            return erro;
        if (QString erro = regras::acrescentar(leitura, {d->ai, valor.toString(), inicio, -1, delimitacao});
            !erro.isEmpty())
            return erro;
        i = j;
    }
    return {};
}

// "(AI)" at `i`: two to four digits in parentheses. Returns the digits, or an empty view when the text
// there is no AI in parentheses.
QStringView aiImpresso(QStringView texto, qsizetype i) {
    if (i >= texto.size() || texto.at(i) != u'(')
        return {};
    qsizetype j = i + 1;
    while (j < texto.size() && j - i - 1 < 5 && texto.at(j) >= u'0' && texto.at(j) <= u'9')
        ++j;
    const qsizetype n = j - i - 1;
    if (n < 2 || n > 4 || j >= texto.size() || texto.at(j) != u')')
        return {};
    return texto.mid(i + 1, n);
}

// The printed form: every value runs to the next AI in parentheses, known or not.
QString lerImpressa(Leitura& leitura, QStringView texto, qsizetype i, qsizetype fim, const Dicionario& dic,
                    int ano) {
    const QStringView t = texto.first(fim);
    while (i < fim) {
        const QStringView ai = aiImpresso(t, i);
        if (ai.isEmpty())
            return QCoreApplication::translate("gs1", "AI entre parênteses esperado na posição %1")
                .arg(i + 1);
        const Definicao* d = dic.definicao(ai);
        if (!d)
            return QCoreApplication::translate("gs1", "AI (%1) desconhecido na posição %2")
                .arg(ai.toString())
                .arg(i + 2);
        const qsizetype inicio = i + ai.size() + 2;
        qsizetype j = inicio;
        QString valor;
        // "\(" is a parenthesis of the data, as GS1's bracketed syntax writes one.
        while (j < fim && aiImpresso(t, j).isEmpty()) {
            const bool escapado = t.at(j) == u'\\' && j + 1 < fim && t.at(j + 1) == u'(';
            j += escapado ? 1 : 0;
            valor += t.at(j++);
        }
        if (QString erro = regras::validar(*d, valor, ano); !erro.isEmpty())
            return erro;
        const qsizetype tamanho = j - inicio == valor.size() ? -1 : j - inicio;
        if (QString erro =
                regras::acrescentar(leitura, {d->ai, valor, inicio, tamanho, Delimitacao::Parenteses});
            !erro.isEmpty())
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

bool familiaPeso(QStringView ai, std::initializer_list<const char16_t*> familias) {
    if (ai.size() != 4 || ai.at(3) < u'0' || ai.at(3) > u'5')
        return false;
    for (const char16_t* f : familias)
        if (ai.startsWith(QStringView(f)))
            return true;
    return false;
}

const Elemento* primeiro(const std::vector<Elemento>& elementos,
                         std::initializer_list<const char16_t*> familias) {
    for (const Elemento& e : elementos)
        if (familiaPeso(e.ai, familias))
            return &e;
    return nullptr;
}

QString nomeDelimitacao(Delimitacao d) {
    switch (d) {
    case Delimitacao::Predefinido:
        return QCoreApplication::translate("gs1", "tamanho predefinido");
    case Delimitacao::Separador:
        return QCoreApplication::translate("gs1", "até o separador GS");
    case Delimitacao::Fim:
        return QCoreApplication::translate("gs1", "até o fim do código");
    case Delimitacao::Parenteses:
        return QCoreApplication::translate("gs1", "até o próximo AI entre parênteses");
    case Delimitacao::Caminho:
        return QCoreApplication::translate("gs1", "caminho da URI Digital Link");
    case Delimitacao::Consulta:
        break;
    }
    return QCoreApplication::translate("gs1", "atributo da URI Digital Link");
}

} // namespace

bool Leitura::marcada() const {
    return marca != Marca::Nenhuma && (marca != Marca::DigitalLink || !simbologia.isEmpty());
}

const Elemento* Leitura::elemento(QStringView ai) const {
    for (const Elemento& e : elementos)
        if (e.ai == ai)
            return &e;
    return nullptr;
}

const Elemento* Leitura::pesoLiquido() const {
    return primeiro(elementos, {u"310", u"320"});
}

const Elemento* Leitura::pesoBruto() const {
    return primeiro(elementos, {u"330", u"340"});
}

Marca marca(const QString& texto) {
    const auto [inicio, fim] = limites(texto);
    const QStringView t = QStringView(texto).mid(inicio, fim - inicio);
    for (const char16_t* s : simbologiasGs1)
        if (comecaPor(t, s))
            return Marca::Simbologia;
    for (const char16_t* s : simbologiasUri)
        if (comecaPor(t, s) && ehUri(t.mid(3)))
            return Marca::DigitalLink;
    if (ehUri(t))
        return Marca::DigitalLink;
    if (t.startsWith(GS))
        return Marca::SeparadorInicial;
    if (t.startsWith(u'('))
        return Marca::Impressa;
    if (t.contains(GS))
        return Marca::Separadores;
    return Marca::Nenhuma;
}

Leitura ler(const QString& texto, int anoReferencia) {
    return ler(texto, Dicionario::padrao(), anoReferencia);
}

Leitura ler(const QString& texto, const Dicionario& dicionario, int anoReferencia) {
    Leitura leitura;
    leitura.marca = marca(texto);
    auto [inicio, fim] = limites(texto);
    const QStringView t(texto);
    if (leitura.marca == Marca::Simbologia ||
        (leitura.marca == Marca::DigitalLink && inicio < fim && t.at(inicio) == u']')) {
        leitura.simbologia = t.mid(inicio, 3).toString();
        inicio += 3;
    }
    switch (leitura.marca) {
    case Marca::DigitalLink:
        leitura.erro = lerDigitalLink(leitura, t, inicio, fim, dicionario, anoReferencia);
        break;
    case Marca::Impressa:
        leitura.erro = lerImpressa(leitura, t, inicio, fim, dicionario, anoReferencia);
        break;
    default:
        leitura.erro = lerSequencia(leitura, t, inicio, fim, dicionario, anoReferencia);
        break;
    }
    if (leitura.erro.isEmpty() && leitura.elementos.empty())
        leitura.erro = QCoreApplication::translate("gs1", "nenhum elemento GS1");
    if (leitura.erro.isEmpty())
        regras::conferirAssociacoes(leitura, dicionario);
    if (!leitura.erro.isEmpty()) {
        leitura.elementos.clear();
        leitura.avisos.clear();
    }
    return leitura;
}

QString nomeSimbologia(QStringView identificador) {
    static const std::pair<const char16_t*, const char*> nomes[] = {
        {u"]C1", "GS1-128"},     {u"]e0", "GS1 DataBar"}, {u"]d2", "GS1 DataMatrix"}, {u"]Q3", "GS1 QR Code"},
        {u"]J1", "GS1 DotCode"}, {u"]d1", "DataMatrix"},  {u"]Q1", "QR Code"}};
    for (const auto& [id, nome] : nomes)
        if (identificador == QStringView(id))
            return QString::fromLatin1(nome);
    return {};
}

bool aiConhecido(QStringView ai) {
    return Dicionario::padrao().definicao(ai) != nullptr;
}

QString nomeAi(QStringView ai) {
    const QString portugues = tituloPortugues(ai);
    if (!portugues.isEmpty())
        return portugues;
    const Definicao* d = Dicionario::padrao().definicao(ai);
    return d ? d->titulo : QString();
}

QString regra(const Elemento& elemento) {
    const Definicao* d = Dicionario::padrao().definicao(elemento.ai);
    const QString formato = d ? d->formato : QString();
    return formato + QStringLiteral(" · ") + nomeDelimitacao(elemento.delimitacao);
}

std::optional<Peso> peso(const Elemento& elemento) {
    if (!familiaPeso(elemento.ai, {u"310", u"320", u"330", u"340"}) || elemento.valor.size() != 6 ||
        foraDoConjunto(Tipo::N, elemento.valor) >= 0)
        return std::nullopt;
    Peso p;
    p.decimais = elemento.ai.at(3).unicode() - u'0';
    p.libras = elemento.ai.at(1) == u'2' || elemento.ai.at(1) == u'4';
    p.bruto = elemento.ai.at(1) == u'3' || elemento.ai.at(1) == u'4';
    p.inteiro = elemento.valor.toLongLong();
    p.valor = double(p.inteiro) / std::pow(10.0, p.decimais);
    return p;
}

} // namespace gs1
