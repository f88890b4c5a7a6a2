/*
 * Turns a dialog name into one run of that dialog: each demo function builds the dialog on the
 * stack, hands it a fixed statement and returns what Open gives as a QVariant. Two of the dialogs
 * take their settings through members, which must be set before Open; the other two take them as
 * arguments. The list of names and the comparisons in runDemoLookup are kept separately, so a new
 * dialog needs an entry in both.
 */
#include "DemoLookup.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "db/query.h"

#include <stdexcept>

namespace {

QVariant demoPesquisaGlobal(QWidget* parent) {
    TF_PesquisaGlobal dialog(parent);
    dialog.Query().setSqlText(
        QStringLiteral("SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DIAS_VALIDADE\n"
                       "FROM KORVA_VEN.PRODUTO\n"
                       "WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                       "ORDER BY DESCRICAO"));
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    return dialog.Open();
}

QVariant demoPesquisaGlobal2(QWidget* parent) {
    TF_PesquisaGlobal2 dialog(parent);
    return dialog.Open(QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ_CPF, ATIVO\n"
                                      "FROM KORVA_FIN.CLIENTE"),
                       1, 2, 1, pgWordSearch);
}

QVariant demoPesquisaGlobal5(QWidget* parent) {
    TF_PesquisaGlobal5 dialog(parent);
    return dialog.Open(QStringLiteral("SELECT ROWID, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO, ATIVO\n"
                                      "FROM KORVA_VEN.PRODUTO"),
                       2, 3, 3, pgWordSearch, QStringLiteral("DESCRICAO"));
}

QVariant demoPesquisaGlobal5Report(QWidget* parent) {
    TF_PesquisaGlobal5Report dialog(parent);
    dialog.parametrosPesquisa.Sql =
        QStringLiteral("SELECT 0 SEL, CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, ATIVO\n"
                       "FROM KORVA_MAT.ALMOXARIFADO");
    // The constant first column SEL in the statement holds the ticks for this mode. ResultField
    // keeps its default 1, which counted from 0 is CODIGO_ALMOXARIFADO.
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog.parametrosPesquisa.DefaultField = 2;
    const std::optional<QStringList> list = dialog.Open();
    // No list becomes a null QVariant, while an empty list stays a valid one.
    return list ? QVariant(*list) : QVariant();
}

} // namespace

QStringList demoLookupNames() {
    return {QStringLiteral("PesquisaGlobal"), QStringLiteral("PesquisaGlobal2"),
            QStringLiteral("PesquisaGlobal5"), QStringLiteral("PesquisaGlobal5Report")};
}

QVariant runDemoLookup(const QString& name, QWidget* parent) {
    // Whole names are compared, so this test does not catch the longer names that begin the same
    // way.
    if (name.compare(QLatin1String("PesquisaGlobal"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal(parent);
    if (name.compare(QLatin1String("PesquisaGlobal2"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal2(parent);
    if (name.compare(QLatin1String("PesquisaGlobal5"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal5(parent);
    if (name.compare(QLatin1String("PesquisaGlobal5Report"), Qt::CaseInsensitive) == 0)
        return demoPesquisaGlobal5Report(parent);
    // Both texts go into one arg call, so a name that itself contains "%2" is not taken for a
    // placeholder.
    throw std::invalid_argument(QStringLiteral("Unknown lookup dialog \"%1\"; known: %2")
                                    .arg(name, demoLookupNames().join(QStringLiteral(", ")))
                                    .toStdString());
}
