#include "DemoLookup.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

namespace {

// The pgStyle of the word-search dialogs that shows the search panel.
constexpr int wordSearch = 1;

QObject& moduleDialog(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className))
            return *w;
    throw std::runtime_error(std::string("the module has no ") + className + " (is it loaded?)");
}

void check(bool invoked, const char* className) {
    if (!invoked)
        throw std::runtime_error(std::string(className) + " has no openStatement of that shape");
}

QVariant demoPesquisaGlobal() {
    QVariant answer;
    check(
        QMetaObject::invokeMethod(&moduleDialog("TF_PesquisaGlobal"), "openStatement", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVariant, answer),
                                  Q_ARG(QString, QStringLiteral("SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                                                                "DESCRICAO, DIAS_VALIDADE\n"
                                                                "FROM KORVA_VEN.PRODUTO\n"
                                                                "WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                                                                "ORDER BY DESCRICAO")),
                                  Q_ARG(int, 2), Q_ARG(bool, true)),
        "TF_PesquisaGlobal");
    return answer;
}

QVariant demoPesquisaGlobal2() {
    QVariant answer;
    check(QMetaObject::invokeMethod(&moduleDialog("TF_PesquisaGlobal2"), "openStatement",
                                    Qt::DirectConnection, Q_RETURN_ARG(QVariant, answer),
                                    Q_ARG(QString, QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, "
                                                                  "NOME_FANTASIA, CNPJ_CPF, ATIVO\n"
                                                                  "FROM KORVA_FIN.CLIENTE")),
                                    Q_ARG(int, 1), Q_ARG(int, 2), Q_ARG(int, 1), Q_ARG(int, wordSearch)),
          "TF_PesquisaGlobal2");
    return answer;
}

QVariant demoPesquisaGlobal5() {
    QVariant answer;
    check(QMetaObject::invokeMethod(&moduleDialog("TF_PesquisaGlobal5"), "openStatement",
                                    Qt::DirectConnection, Q_RETURN_ARG(QVariant, answer),
                                    Q_ARG(QString, QStringLiteral("SELECT ROWID, CODIGO_PRODUTO, DESCRICAO, "
                                                                  "TIPO_CLASSIFICACAO, ATIVO\n"
                                                                  "FROM KORVA_VEN.PRODUTO")),
                                    Q_ARG(int, 2), Q_ARG(int, 3), Q_ARG(int, 3), Q_ARG(int, wordSearch),
                                    Q_ARG(QString, QStringLiteral("DESCRICAO"))),
          "TF_PesquisaGlobal5");
    return answer;
}

QVariant demoPesquisaGlobal5Report() {
    QVariant answer;
    check(QMetaObject::invokeMethod(&moduleDialog("TF_PesquisaGlobal5Report"), "openStatement",
                                    Qt::DirectConnection, Q_RETURN_ARG(QVariant, answer),
                                    Q_ARG(QString, QStringLiteral("SELECT 0 SEL, CODIGO_ALMOXARIFADO, NOME, "
                                                                  "CODIGO_EMPRESA, ATIVO\n"
                                                                  "FROM KORVA_MAT.ALMOXARIFADO")),
                                    Q_ARG(bool, true), Q_ARG(int, 2)),
          "TF_PesquisaGlobal5Report");
    return answer;
}

} // namespace

QStringList demoLookupNames() {
    return {QStringLiteral("PesquisaGlobal"), QStringLiteral("PesquisaGlobal2"),
            QStringLiteral("PesquisaGlobal5"), QStringLiteral("PesquisaGlobal5Report")};
}

QVariant runDemoLookup(const QString& name) {
    if (name.compare(QLatin1String("PesquisaGlobal"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal();
    if (name.compare(QLatin1String("PesquisaGlobal2"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal2();
    if (name.compare(QLatin1String("PesquisaGlobal5"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal5();
    if (name.compare(QLatin1String("PesquisaGlobal5Report"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal5Report();
    throw std::invalid_argument(QStringLiteral("Unknown lookup dialog \"%1\"; known: %2")
                                    .arg(name, demoLookupNames().join(QStringLiteral(", ")))
                                    .toStdString());
}
