#include "Dicionario.h"

#include "Caracteres.h"
#include "DicionarioTexto.h"

#include <QRegularExpression>

namespace gs1 {

namespace {

// "N6", "X..20", "[N3]", "[X..17]" followed by ",linter...".
bool lerComponente(QStringView token, Componente& c) {
    static const QRegularExpression forma(
        QStringLiteral(R"(^(\[)?([NXYZ])(\.\.)?([0-9]+)(\])?((?:,[a-z0-9]+)*)$)"));
    const QRegularExpressionMatch m = forma.match(token);
    if (!m.hasMatch() || m.hasCaptured(1) != m.hasCaptured(5))
        return false;
    c.opcional = m.hasCaptured(1);
    const QChar tipo = m.capturedView(2).at(0);
    c.tipo = tipo == u'N' ? Tipo::N : tipo == u'X' ? Tipo::X : tipo == u'Y' ? Tipo::Y : Tipo::Z;
    c.maximo = m.capturedView(4).toInt();
    c.minimo = m.hasCaptured(3) ? 1 : c.maximo;
    c.verificacoes = m.captured(6).split(u',', Qt::SkipEmptyParts);
    return c.maximo > 0;
}

bool ehFlags(QStringView token) {
    for (QChar c : token)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// "3100-3105" or "01": every AI the entry covers.
QStringList expandir(QStringView ais) {
    const qsizetype traco = ais.indexOf(u'-');
    if (traco < 0)
        return soDigitos(ais) && ais.size() >= 2 && ais.size() <= 4 ? QStringList{ais.toString()}
                                                                    : QStringList{};
    const QStringView de = ais.first(traco);
    const QStringView ate = ais.mid(traco + 1);
    if (!soDigitos(de) || de.size() != ate.size() || !soDigitos(ate) || de.size() < 2 || de.size() > 4)
        return {};
    QStringList saida;
    for (int n = de.toInt(); n <= ate.toInt(); ++n)
        saida << QStringLiteral("%1").arg(n, int(de.size()), 10, QLatin1Char('0'));
    return saida;
}

bool lerAtributo(QStringView token, Definicao& d) {
    const qsizetype igual = token.indexOf(u'=');
    const QStringView chave = igual < 0 ? token : token.first(igual);
    const QString valor = igual < 0 ? QString() : token.mid(igual + 1).toString();
    if (chave == u"req") {
        std::vector<Grupo> grupos;
        for (const QString& g : valor.split(u',', Qt::SkipEmptyParts))
            grupos.push_back(g.split(u'+', Qt::SkipEmptyParts));
        d.requisitos.push_back(std::move(grupos));
    } else if (chave == u"ex") {
        d.exclusoes += valor.split(u',', Qt::SkipEmptyParts);
    } else if (chave == u"dlpkey") {
        d.chavePrimariaDl = true;
        for (const QString& alternativa : valor.split(u'|', Qt::SkipEmptyParts))
            d.qualificadoresDl.push_back(alternativa.split(u',', Qt::SkipEmptyParts));
    }
    // Keys a later release adds mean nothing to a reader yet: kept out, the entry still read.
    return !chave.isEmpty();
}

} // namespace

int Definicao::minimo() const {
    int n = 0;
    for (const Componente& c : componentes)
        n += c.opcional ? 0 : c.minimo;
    return n;
}

int Definicao::maximo() const {
    int n = 0;
    for (const Componente& c : componentes)
        n += c.maximo;
    return n;
}

bool casaPadrao(QStringView ai, QStringView padrao) {
    if (ai.size() != padrao.size())
        return false;
    for (qsizetype i = 0; i < ai.size(); ++i) {
        const QChar p = padrao.at(i);
        if (p == u'n' ? (ai.at(i) < u'0' || ai.at(i) > u'9') : p != ai.at(i))
            return false;
    }
    return true;
}

Dicionario Dicionario::ler(QStringView texto) {
    Dicionario d;
    static const QRegularExpression release(QStringLiteral(R"(^#\s*Release:\s*(\S+))"));
    int numero = 0;
    for (QStringView linha : texto.split(u'\n')) {
        ++numero;
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (linha.startsWith(u'#')) {
            if (const QRegularExpressionMatch m = release.match(linha); m.hasMatch() && d.m_versao.isEmpty())
                d.m_versao = m.captured(1);
            continue;
        }
        const qsizetype cerquilha = linha.indexOf(u'#');
        const QStringView campos = cerquilha < 0 ? linha : linha.first(cerquilha);
        const QList<QStringView> tokens = campos.split(u' ', Qt::SkipEmptyParts);
        QList<QStringView> partes;
        for (QStringView t : tokens)
            for (QStringView p : t.split(u'\t', Qt::SkipEmptyParts))
                partes << p;
        if (partes.isEmpty())
            continue;
        const QStringList ais = expandir(partes.first());
        Definicao def;
        def.titulo = cerquilha < 0 ? QString() : linha.mid(cerquilha + 1).trimmed().toString();
        qsizetype i = 1;
        if (i < partes.size() && ehFlags(partes.at(i))) {
            def.comprimentoPredefinido = partes.at(i).contains(u'*');
            def.atributoDl = partes.at(i).contains(u'?');
            ++i;
        }
        QStringList formato;
        bool bom = !ais.isEmpty();
        for (; bom && i < partes.size(); ++i) {
            Componente c;
            if (!lerComponente(partes.at(i), c))
                break;
            formato << partes.at(i).toString();
            def.componentes.push_back(std::move(c));
        }
        for (; bom && i < partes.size(); ++i)
            bom = lerAtributo(partes.at(i), def);
        if (!bom || def.componentes.empty()) {
            d.m_erros << QStringLiteral("linha %1: %2").arg(numero).arg(linha.toString());
            continue;
        }
        def.formato = formato.join(u' ');
        for (const QString& ai : ais) {
            Definicao uma = def;
            uma.ai = ai;
            d.acrescentar(std::move(uma));
        }
    }
    return d;
}

void Dicionario::acrescentar(Definicao definicao) {
    const QString prefixo = definicao.ai.left(2);
    const int tamanho = int(definicao.ai.size());
    const auto atual = m_tamanhoPorPrefixo.constFind(prefixo);
    // Two lengths under one prefix: the length of an AI the table lacks cannot be told.
    m_tamanhoPorPrefixo.insert(prefixo,
                               atual == m_tamanhoPorPrefixo.constEnd() || *atual == tamanho ? tamanho : -1);
    m_indice.insert(definicao.ai, qsizetype(m_definicoes.size()));
    m_definicoes.push_back(std::move(definicao));
}

const Dicionario& Dicionario::padrao() {
    static const Dicionario dicionario = ler(QString::fromUtf8(textoDicionario()));
    return dicionario;
}

const Definicao* Dicionario::definicao(QStringView ai) const {
    const auto it = m_indice.constFind(ai.toString());
    return it == m_indice.constEnd() ? nullptr : &m_definicoes[std::size_t(*it)];
}

const Definicao* Dicionario::aiEm(QStringView texto, qsizetype i) const {
    for (qsizetype n = 2; n <= 4 && i + n <= texto.size(); ++n)
        if (const Definicao* d = definicao(texto.mid(i, n)))
            return d;
    return nullptr;
}

int Dicionario::tamanhoAi(QStringView prefixo) const {
    const int n = m_tamanhoPorPrefixo.value(prefixo.toString(), 0);
    return n < 0 ? 0 : n;
}

} // namespace gs1
