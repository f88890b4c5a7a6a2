#include "DigitalLink.h"

#include "Caracteres.h"
#include "Regras.h"

#include <QCoreApplication>
#include <algorithm>

namespace gs1 {

namespace {

struct Parte {
    QStringView texto;
    qsizetype posicao = 0; // in the whole text
};

// RFC 3986: what a URI may hold unescaped.
bool permitidoNaUri(QChar c) {
    static const QLatin1StringView outros("-._~!$&'()*+,;=:@/?#%");
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || digito(c) || outros.contains(c);
}

// The value with its %-escapes decoded, or why it cannot be.
QString decodificar(const Parte& p, QString& valor) {
    QByteArray bytes;
    for (qsizetype i = 0; i < p.texto.size(); ++i) {
        const QChar c = p.texto.at(i);
        if (c != u'%') {
            bytes += char(c.unicode());
            continue;
        }
        const int alto = i + 2 < p.texto.size() ? valorHexa(p.texto.at(i + 1)) : -1;
        const int baixo = alto >= 0 ? valorHexa(p.texto.at(i + 2)) : -1;
        if (baixo < 0)
            return QCoreApplication::translate("gs1", "escape % incompleto na posição %1")
                .arg(p.posicao + i + 1);
        bytes += char(alto * 16 + baixo);
        i += 2;
    }
    valor = QString::fromUtf8(bytes);
    return {};
}

QList<Parte> dividir(const Parte& todo, QChar separador) {
    QList<Parte> partes;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= todo.texto.size(); ++i)
        if (i == todo.texto.size() || todo.texto.at(i) == separador) {
            partes.push_back({todo.texto.mid(inicio, i - inicio), todo.posicao + inicio});
            inicio = i + 1;
        }
    return partes;
}

// A GTIN written as GTIN-8, -12 or -13 is the same GTIN padded to 14 digits.
QString normalizar(const Definicao& d, QString valor) {
    if (d.ai == u"01" && soDigitos(valor) && (valor.size() == 8 || valor.size() == 12 || valor.size() == 13))
        valor = QString(14 - valor.size(), u'0') + valor;
    return valor;
}

QString acrescentar(Leitura& leitura, const Definicao& d, const Parte& valor, Delimitacao delimitacao,
                    int anoReferencia) {
    QString decodificado;
    if (QString erro = decodificar(valor, decodificado); !erro.isEmpty())
        return erro;
    decodificado = normalizar(d, decodificado);
    if (QString erro = regras::validar(d, decodificado, anoReferencia); !erro.isEmpty())
        return erro;
    return regras::acrescentar(leitura, {d.ai, decodificado, valor.posicao, valor.texto.size(), delimitacao});
}

// The qualifiers follow one of the key's sequences, each at most once and in its order.
bool emOrdem(const Definicao& chave, const QStringList& qualificadores) {
    if (qualificadores.isEmpty())
        return true;
    const auto segue = [&qualificadores](const QStringList& sequencia) {
        qsizetype j = 0;
        for (const QString& q : qualificadores) {
            while (j < sequencia.size() && sequencia.at(j) != q)
                ++j;
            if (j == sequencia.size())
                return false;
            ++j;
        }
        return true;
    };
    return std::any_of(chave.qualificadoresDl.begin(), chave.qualificadoresDl.end(), segue);
}

QString lerCaminho(Leitura& leitura, const Parte& caminho, const Dicionario& dic, int ano) {
    QList<Parte> segmentos = dividir(caminho, u'/');
    if (!segmentos.isEmpty() && segmentos.first().texto.isEmpty())
        segmentos.removeFirst();
    if (segmentos.size() > 1 && segmentos.last().texto.isEmpty())
        segmentos.removeLast();
    // From the end, (AI, value) pairs back to the primary key; what stands before it is the stem.
    qsizetype k = segmentos.size();
    const Definicao* chave = nullptr;
    qsizetype inicioChave = -1;
    while (k >= 2 && !chave) {
        const Definicao* d =
            soDigitos(segmentos.at(k - 2).texto) ? dic.definicao(segmentos.at(k - 2).texto) : nullptr;
        if (!d)
            break;
        k -= 2;
        if (d->chavePrimariaDl) {
            chave = d;
            inicioChave = k;
        }
    }
    if (!chave)
        return QCoreApplication::translate("gs1", "URI sem chave primária GS1 no caminho");
    QStringList qualificadores;
    for (qsizetype i = inicioChave + 2; i < segmentos.size(); i += 2)
        qualificadores << segmentos.at(i).texto.toString();
    if (!emOrdem(*chave, qualificadores))
        return QCoreApplication::translate("gs1", "URI com qualificadores de (%1) fora da ordem do GS1: %2")
            .arg(chave->ai, qualificadores.join(u'/'));
    for (qsizetype i = inicioChave; i < segmentos.size(); i += 2) {
        const Definicao* d = dic.definicao(segmentos.at(i).texto);
        if (QString erro = acrescentar(leitura, *d, segmentos.at(i + 1), Delimitacao::Caminho, ano);
            !erro.isEmpty())
            return erro;
    }
    return {};
}

QString lerConsulta(Leitura& leitura, const Parte& consulta, const Dicionario& dic, int ano) {
    for (const Parte& par : dividir(consulta, u'&')) {
        if (par.texto.isEmpty())
            continue;
        const qsizetype igual = par.texto.indexOf(u'=');
        const QStringView chave = igual < 0 ? par.texto : par.texto.first(igual);
        // Keys that are no AI belong to the resolver (linkType, context...).
        if (!soDigitos(chave))
            continue;
        const Definicao* d = dic.definicao(chave);
        if (!d)
            return QCoreApplication::translate("gs1", "AI (%1) desconhecido na posição %2")
                .arg(chave.toString())
                .arg(par.posicao + 1);
        if (!d->atributoDl)
            return QCoreApplication::translate("gs1", "AI (%1) não pode vir como atributo da URI").arg(d->ai);
        const Parte valor{igual < 0 ? QStringView() : par.texto.mid(igual + 1), par.posicao + igual + 1};
        if (QString erro = acrescentar(leitura, *d, valor, Delimitacao::Consulta, ano); !erro.isEmpty())
            return erro;
    }
    return {};
}

} // namespace

bool ehUri(QStringView texto) {
    return texto.startsWith(u"https://", Qt::CaseInsensitive) ||
           texto.startsWith(u"http://", Qt::CaseInsensitive);
}

QString lerDigitalLink(Leitura& leitura, QStringView texto, qsizetype inicio, qsizetype fim,
                       const Dicionario& dicionario, int anoReferencia) {
    const QStringView uri = texto.mid(inicio, fim - inicio);
    for (qsizetype i = 0; i < uri.size(); ++i)
        if (!permitidoNaUri(uri.at(i)))
            return QCoreApplication::translate("gs1", "caractere não permitido numa URI na posição %1")
                .arg(inicio + i + 1);
    const qsizetype autoridade = uri.indexOf(u"//") + 2;
    qsizetype fimAutoridade = autoridade;
    while (fimAutoridade < uri.size() && uri.at(fimAutoridade) != u'/' && uri.at(fimAutoridade) != u'?' &&
           uri.at(fimAutoridade) != u'#')
        ++fimAutoridade;
    if (fimAutoridade == autoridade)
        return QCoreApplication::translate("gs1", "URI sem servidor");
    qsizetype fimCaminho = fimAutoridade;
    while (fimCaminho < uri.size() && uri.at(fimCaminho) != u'?' && uri.at(fimCaminho) != u'#')
        ++fimCaminho;
    qsizetype fimConsulta = fimCaminho;
    while (fimConsulta < uri.size() && uri.at(fimConsulta) != u'#')
        ++fimConsulta;
    const Parte caminho{uri.mid(fimAutoridade, fimCaminho - fimAutoridade), inicio + fimAutoridade};
    if (QString erro = lerCaminho(leitura, caminho, dicionario, anoReferencia); !erro.isEmpty())
        return erro;
    if (fimCaminho < fimConsulta) {
        const Parte consulta{uri.mid(fimCaminho + 1, fimConsulta - fimCaminho - 1), inicio + fimCaminho + 1};
        return lerConsulta(leitura, consulta, dicionario, anoReferencia);
    }
    return {};
}

} // namespace gs1
