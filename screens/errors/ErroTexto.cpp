#include "ErroTexto.h"

#include <QRegularExpression>
#include <QStringList>

namespace erro {

bool ehFalhaContabil(const QString& mensagem) {
    return mensagem.contains(marcadorContabil, Qt::CaseSensitive);
}

QString mascararSenhas(const QString& texto) {
    // A quoted password may hold blanks; an unquoted one ends at the first blank. Whatever sticks to it
    // (a semicolon, a bracket) goes too: better a lost bracket than a shown password.
    static const QRegularExpression senha(QStringLiteral(R"((\bIDENTIFIED\s+BY\s+)(?:"[^"]*"?\S*|\S+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString resultado = texto;
    return resultado.replace(senha, QStringLiteral("\\1****"));
}

QString codigoOracle(const QString& mensagem) {
    static const QRegularExpression codigo(QStringLiteral("^ORA-[0-9]{5}(?![0-9])"));
    return codigo.match(mensagem.trimmed()).captured();
}

QString textoLegivel(const QString& texto) {
    static const char* const nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                          "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                          "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                          "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    QString unificado = texto;
    unificado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString saida;
    saida.reserve(unificado.size());
    for (const QChar c : unificado) {
        const char16_t codigo = c.unicode();
        if (codigo == u'\n')
            saida += c;
        else if (codigo == u'\t')
            saida += QStringLiteral("    ");
        else if (codigo < 32)
            saida += u'<' + QLatin1String(nomes[codigo]) + u'>';
        else if (codigo == 0x7F)
            saida += QStringLiteral("<DEL>");
        else
            saida += c;
    }
    return saida;
}

QString informacoesTecnicas(const QString& mensagemExibida, const QString& mensagemTecnica) {
    // The memo's lines are separated by CR LF on the clipboard, as the memo gives them on Windows.
    QString exibida = mensagemExibida;
    exibida.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), exibida, QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), mensagemTecnica};
    QString texto;
    for (const QString& linha : linhas)
        texto += linha + QStringLiteral("\r\n");
    return texto;
}

} // namespace erro
