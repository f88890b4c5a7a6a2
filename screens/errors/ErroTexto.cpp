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
