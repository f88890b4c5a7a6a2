#include "Verificacoes.h"

#include "Caracteres.h"
#include "Paises.h"

#include <QCoreApplication>
#include <functional>

namespace gs1 {

namespace {

// The 82-character set in GS1's own order: a character's index is its value in the alphanumeric check.
const QLatin1StringView
    cset82("!\"%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
const QLatin1StringView cset39("#-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QLatin1StringView cset32("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");

int numero(QStringView s) {
    return soDigitos(s) ? s.toInt() : -1;
}

bool base64url(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || digito(c) || c == u'-' || c == u'_';
}

bool diaValido(int ano, int mes, int dia, bool diaZero) {
    if (mes < 1 || mes > 12 || dia < 0)
        return false;
    if (dia == 0)
        return diaZero;
    return dia <= QDate(ano, mes, 1).daysInMonth();
}

QString verificarData(QStringView v, bool diaZero, int anoReferencia) {
    if (v.size() != 6 || !soDigitos(v))
        return QCoreApplication::translate("gs1", "não é uma data AAMMDD");
    const std::optional<QDate> d = data(v, anoReferencia);
    if (!d || (!diaZero && v.mid(4) == u"00"))
        return QCoreApplication::translate("gs1", "%1 não é uma data AAMMDD%2")
            .arg(v.toString(),
                 diaZero ? QString() : QCoreApplication::translate("gs1", " (dia 00 não vale aqui)"));
    return {};
}

QString verificarDataLonga(QStringView v, bool diaZero) {
    if (v.size() != 8 || !soDigitos(v) ||
        !diaValido(v.first(4).toInt(), v.mid(4, 2).toInt(), v.mid(6).toInt(), diaZero) ||
        v.first(4).toInt() < 1)
        return QCoreApplication::translate("gs1", "%1 não é uma data AAAAMMDD").arg(v.toString());
    return {};
}

QString faixa(QStringView v, int minimo, int maximo, const QString& oQue) {
    const int n = numero(v);
    return n < minimo || n > maximo
               ? QCoreApplication::translate("gs1", "%1 não é %2").arg(v.toString(), oQue)
               : QString();
}

bool somaAlfaValida(QStringView v) {
    static constexpr int primos[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                     43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    const qsizetype dados = v.size() - 2;
    if (dados < 1 || dados > qsizetype(std::size(primos)))
        return false;
    int soma = 0;
    for (qsizetype i = 0; i < dados; ++i) {
        const qsizetype valor = cset82.indexOf(v.at(i));
        if (valor < 0)
            return false;
        soma += int(valor) * primos[dados - 1 - i];
    }
    soma %= 1021;
    return v.at(dados) == QChar(cset32.at(soma >> 5)) && v.at(dados + 1) == QChar(cset32.at(soma & 31));
}

bool ibanValido(QStringView v) {
    if (v.size() < 5 || !(v.at(0) >= u'A' && v.at(0) <= u'Z') || !(v.at(1) >= u'A' && v.at(1) <= u'Z') ||
        !digito(v.at(2)) || !digito(v.at(3)) || !paisAlfa2(v.first(2)))
        return false;
    int resto = 0;
    const auto somar = [&resto](QChar c) {
        if (digito(c)) {
            resto = (resto * 10 + (c.unicode() - u'0')) % 97;
            return true;
        }
        if (c < u'A' || c > u'Z')
            return false;
        resto = (resto * 100 + (c.unicode() - u'A' + 10)) % 97;
        return true;
    };
    for (QChar c : v.mid(4))
        if (!somar(c))
            return false;
    for (QChar c : v.first(4))
        if (!somar(c))
            return false;
    return resto == 1;
}

bool percentuaisValidos(QStringView v) {
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v.at(i) == u'%' &&
            (i + 2 >= v.size() || valorHexa(v.at(i + 1)) < 0 || valorHexa(v.at(i + 2)) < 0))
            return false;
    return true;
}

using Verificacao = std::function<QString(QStringView, int)>;

QString se(bool bom, const QString& motivo) {
    return bom ? QString() : motivo;
}

const QHash<QString, Verificacao>& verificacoes() {
    static const QHash<QString, Verificacao> tabela{
        {QStringLiteral("csum"),
         [](QStringView v, int) {
             return se(digitoVerificadorValido(v),
                       QCoreApplication::translate("gs1", "dígito verificador errado"));
         }},
        {QStringLiteral("csumalpha"),
         [](QStringView v, int) {
             return se(somaAlfaValida(v),
                       QCoreApplication::translate("gs1", "par de caracteres de verificação errado"));
         }},
        {QStringLiteral("gcppos1"),
         [](QStringView v, int) {
             return se(v.size() >= 4 && soDigitos(v.first(4)),
                       QCoreApplication::translate("gs1", "não começa por um prefixo de empresa GS1"));
         }},
        {QStringLiteral("gcppos2"),
         [](QStringView v, int) {
             return se(v.size() >= 5 && soDigitos(v.mid(1, 4)),
                       QCoreApplication::translate("gs1", "não traz um prefixo de empresa GS1"));
         }},
        {QStringLiteral("yymmdd"), [](QStringView v, int ano) { return verificarData(v, false, ano); }},
        {QStringLiteral("yymmd0"), [](QStringView v, int ano) { return verificarData(v, true, ano); }},
        {QStringLiteral("yyyymmdd"), [](QStringView v, int) { return verificarDataLonga(v, false); }},
        {QStringLiteral("yyyymmd0"), [](QStringView v, int) { return verificarDataLonga(v, true); }},
        {QStringLiteral("hhmi"),
         [](QStringView v, int) {
             return se(v.size() == 4 && numero(v.first(2)) >= 0 && numero(v.first(2)) <= 23 &&
                           numero(v.mid(2)) >= 0 && numero(v.mid(2)) <= 59,
                       QCoreApplication::translate("gs1", "%1 não é uma hora HHMM").arg(v.toString()));
         }},
        {QStringLiteral("hh"),
         [](QStringView v, int) { return faixa(v, 0, 23, QCoreApplication::translate("gs1", "uma hora")); }},
        {QStringLiteral("mi"),
         [](QStringView v, int) { return faixa(v, 0, 59, QCoreApplication::translate("gs1", "um minuto")); }},
        {QStringLiteral("ss"),
         [](QStringView v, int) {
             return faixa(v, 0, 59, QCoreApplication::translate("gs1", "um segundo"));
         }},
        {QStringLiteral("iso3166"),
         [](QStringView v, int) {
             return se(paisNumerico(v),
                       QCoreApplication::translate("gs1", "%1 não é um país ISO 3166").arg(v.toString()));
         }},
        {QStringLiteral("iso3166999"),
         [](QStringView v, int) {
             return se(v == u"999" || paisNumerico(v),
                       QCoreApplication::translate("gs1", "%1 não é um país ISO 3166").arg(v.toString()));
         }},
        {QStringLiteral("iso3166alpha2"),
         [](QStringView v, int) {
             return se(paisAlfa2(v),
                       QCoreApplication::translate("gs1", "%1 não é um país ISO 3166").arg(v.toString()));
         }},
        {QStringLiteral("iso4217"),
         [](QStringView v, int) {
             return se(moedaNumerica(v),
                       QCoreApplication::translate("gs1", "%1 não é uma moeda ISO 4217").arg(v.toString()));
         }},
        {QStringLiteral("iso5218"),
         [](QStringView v, int) {
             return se(v == u"0" || v == u"1" || v == u"2" || v == u"9",
                       QCoreApplication::translate("gs1", "não é um sexo ISO 5218"));
         }},
        {QStringLiteral("pcenc"),
         [](QStringView v, int) {
             return se(percentuaisValidos(v),
                       QCoreApplication::translate("gs1", "com um %-escape incompleto"));
         }},
        {QStringLiteral("yesno"),
         [](QStringView v, int) {
             return se(v == u"0" || v == u"1", QCoreApplication::translate("gs1", "pede 0 ou 1"));
         }},
        {QStringLiteral("hyphen"),
         [](QStringView v, int) { return se(v == u"-", QCoreApplication::translate("gs1", "pede \"-\"")); }},
        {QStringLiteral("zero"),
         [](QStringView v, int) { return se(v == u"0", QCoreApplication::translate("gs1", "pede 0")); }},
        {QStringLiteral("nonzero"),
         [](QStringView v, int) {
             return se(numero(v) != 0, QCoreApplication::translate("gs1", "não pode ser zero"));
         }},
        {QStringLiteral("winding"),
         [](QStringView v, int) {
             return se(v == u"0" || v == u"1" || v == u"9",
                       QCoreApplication::translate("gs1", "pede 0, 1 ou 9"));
         }},
        {QStringLiteral("nozeroprefix"),
         [](QStringView v, int) {
             return se(v.size() < 2 || v.at(0) != u'0',
                       QCoreApplication::translate("gs1", "não pode começar por zero"));
         }},
        {QStringLiteral("hasnondigit"),
         [](QStringView v, int) {
             return se(!soDigitos(v),
                       QCoreApplication::translate("gs1", "pede ao menos um caractere que não seja dígito"));
         }},
        {QStringLiteral("pieceoftotal"),
         [](QStringView v, int) {
             const int peca = v.size() == 4 ? numero(v.first(2)) : -1;
             const int total = v.size() == 4 ? numero(v.mid(2)) : -1;
             return se(peca >= 1 && total >= 1 && peca <= total,
                       QCoreApplication::translate("gs1", "%1 não é peça de um total").arg(v.toString()));
         }},
        {QStringLiteral("posinseqslash"),
         [](QStringView v, int) {
             const bool bom = v.size() == 3 && v.at(1) == u'/' && digito(v.at(0)) && digito(v.at(2)) &&
                              v.at(0) != u'0' && v.at(0) <= v.at(2);
             return se(bom, QCoreApplication::translate("gs1", "%1 não é posição/total").arg(v.toString()));
         }},
        {QStringLiteral("importeridx"),
         [](QStringView v, int) {
             return se(v.size() == 1 && base64url(v.at(0)),
                       QCoreApplication::translate("gs1", "índice de importador inválido"));
         }},
        {QStringLiteral("mediatype"),
         [](QStringView v, int) {
             const int n = numero(v);
             return se(v.size() == 2 && ((n >= 1 && n <= 10) || (n >= 80 && n <= 99)),
                       QCoreApplication::translate("gs1", "%1 não é um tipo de mídia").arg(v.toString()));
         }},
        {QStringLiteral("latitude"),
         [](QStringView v, int) {
             return faixa(v, 0, 1800000000, QCoreApplication::translate("gs1", "uma latitude"));
         }},
        {QStringLiteral("longitude"),
         [](QStringView v, int) {
             return se(soDigitos(v) && v.toLongLong() <= 3600000000LL,
                       QCoreApplication::translate("gs1", "%1 não é uma longitude").arg(v.toString()));
         }},
        {QStringLiteral("iban"),
         [](QStringView v, int) {
             return se(ibanValido(v), QCoreApplication::translate("gs1", "IBAN inválido"));
         }},
    };
    return tabela;
}

} // namespace

qsizetype foraDoConjunto(Tipo tipo, QStringView valor) {
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        bool bom = false;
        switch (tipo) {
        case Tipo::N:
            bom = digito(c);
            break;
        case Tipo::X:
            bom = cset82.contains(c);
            break;
        case Tipo::Y:
            bom = cset39.contains(c);
            break;
        case Tipo::Z:
            // '=' pads the end only.
            bom = base64url(c) || (c == u'=' && valor.mid(i).count(u'=') == valor.size() - i);
            break;
        }
        if (!bom)
            return i;
    }
    return -1;
}

QString nomeConjunto(Tipo tipo) {
    switch (tipo) {
    case Tipo::N:
        return QCoreApplication::translate("gs1", "dígitos");
    case Tipo::X:
        return QCoreApplication::translate("gs1", "conjunto de 82 caracteres do GS1");
    case Tipo::Y:
        return QCoreApplication::translate("gs1", "conjunto de 39 caracteres do GS1");
    case Tipo::Z:
        break;
    }
    return QStringLiteral("base64url");
}

QString verificar(QStringView nome, QStringView valor, int anoReferencia) {
    const auto it = verificacoes().constFind(nome.toString());
    return it == verificacoes().constEnd() ? QString() : (*it)(valor, anoReferencia);
}

bool verificacaoConhecida(QStringView nome) {
    return verificacoes().contains(nome.toString());
}

bool digitoVerificadorValido(QStringView digitos) {
    if (digitos.size() < 2 || !soDigitos(digitos))
        return false;
    int soma = 0;
    const qsizetype ultimo = digitos.size() - 1;
    for (qsizetype i = 0; i < ultimo; ++i) {
        const int peso = (ultimo - i) % 2 == 1 ? 3 : 1;
        soma += (digitos.at(i).unicode() - u'0') * peso;
    }
    return (10 - soma % 10) % 10 == digitos.at(ultimo).unicode() - u'0';
}

std::optional<QDate> data(QStringView yymmdd, int anoReferencia) {
    if (yymmdd.size() != 6 || !soDigitos(yymmdd))
        return std::nullopt;
    const int yy = yymmdd.first(2).toInt();
    const int mm = yymmdd.mid(2, 2).toInt();
    const int dd = yymmdd.mid(4, 2).toInt();
    // GS1: a year more than 50 ahead is in the past century, more than 49 behind is in the next one.
    const int atual = anoReferencia > 0 ? anoReferencia : QDate::currentDate().year();
    const int seculo = atual - atual % 100;
    const int diferenca = yy - atual % 100;
    const int ano = seculo + yy + (diferenca >= 51 ? -100 : diferenca <= -50 ? 100 : 0);
    if (!diaValido(ano, mm, dd, true))
        return std::nullopt;
    return dd == 0 ? QDate(ano, mm, QDate(ano, mm, 1).daysInMonth()) : QDate(ano, mm, dd);
}

} // namespace gs1
