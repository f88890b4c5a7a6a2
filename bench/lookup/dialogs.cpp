#include "dialogs.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "db/query.h"
#include "ui/messages.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <stdexcept>

namespace {

// Lets the list fetch what its viewport shows, paints the dialog and notes the time.
void showFirstRows(QDialog& dialog, const QElapsedTimer& clock, DialogRun& run) {
    auto* grid = dialog.findChild<QTableView*>();
    if (!grid)
        throw std::runtime_error("the dialog has no list");
    QApplication::processEvents();
    QApplication::processEvents();
    dialog.grab();
    run.firstRowsMs = double(clock.nsecsElapsed()) / 1e6;
    run.rowsShown = grid->model()->rowCount();
    dialog.reject();
}

} // namespace

QStringList benchDialogNames() {
    return {QStringLiteral("PesquisaGlobal"), QStringLiteral("PesquisaGlobal2"),
            QStringLiteral("PesquisaGlobal5"), QStringLiteral("PesquisaGlobal5Report")};
}

QString statementFor(const QString& name, const QString& base) {
    if (name == QLatin1String("PesquisaGlobal"))
        return QStringLiteral("SELECT * FROM (%1) WHERE UPPER(NUMERO_CAIXA) LIKE :WordSearch").arg(base);
    if (name == QLatin1String("PesquisaGlobal5"))
        // An ordered inner select joined to the rest of the union.
        return QStringLiteral(
            "SELECT * FROM (SELECT ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
            "1 - CANCELADO ATIVO FROM KORVA_PCP.LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA)\n"
            "UNION ALL\nSELECT ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, 0 "
            "FROM KORVA_PCP.LOTE_ENTRADA_ESTORNO");
    if (name == QLatin1String("PesquisaGlobal5Report"))
        return QStringLiteral("SELECT 0 SEL, X.* FROM (%1) X").arg(base);
    return base;
}

QString tinyStatementFor(const QString& name) {
    const QString one =
        QStringLiteral("SELECT 1 ID_LOTE_ENTRADA, '1' NUMERO_CAIXA, 1 SEQUENCIAL_PRODUTO, 1 PESO, "
                       "1 ATIVO FROM DUAL");
    // The ordered union has no one-row form; the plain shape carries the same columns.
    return statementFor(name == QLatin1String("PesquisaGlobal5") ? QStringLiteral("PesquisaGlobal2") : name,
                        one);
}

DialogRun runDialog(const QString& name, const QString& sql) {
    DialogRun run;
    ui::MessageRecorder recorder;
    QElapsedTimer clock;
    recorder.pushDialogAnswer([&](QDialog& d) { showFirstRows(d, clock, run); });
    clock.start();
    if (name == QLatin1String("PesquisaGlobal")) {
        TF_PesquisaGlobal dialog;
        dialog.Query().setSqlText(sql);
        dialog.WordSearch = true;
        clock.start();
        dialog.Open();
    } else if (name == QLatin1String("PesquisaGlobal2")) {
        TF_PesquisaGlobal2 dialog;
        clock.start();
        dialog.Open(sql, 1, 2, 1, pgWordSearch);
    } else if (name == QLatin1String("PesquisaGlobal5")) {
        TF_PesquisaGlobal5 dialog;
        clock.start();
        dialog.Open(sql, 1, 2, 3, pgWordSearch);
    } else if (name == QLatin1String("PesquisaGlobal5Report")) {
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        clock.start();
        dialog.Open();
    } else {
        throw std::invalid_argument("unknown dialog " + name.toStdString());
    }
    return run;
}
