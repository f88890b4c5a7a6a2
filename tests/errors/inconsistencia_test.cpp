// The accounting path of the error dialog and the inconsistency screen it shows: what is filled, shown,
// counted and emptied, also when something fails on the way.
#include "../support/param_name.h"
#include "U_KORVA.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/query.h"
#include "errors_fixture.h"
#include "ui/query_model.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

namespace {

const QString accountingFailure = QStringLiteral("ORA-20100: CTB_ONLINE - lançamento contábil rejeitado");

class Accounting : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        pinServerClock(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    }

    int pendingOf(int company) {
        return scalar(QStringLiteral("select count(*) from %1 where codigo_empresa = %2")
                          .arg(pendentes)
                          .arg(company))
            .toInt();
    }
    // Package variables are the driver's: rows of ORA_PACKAGE_STATE in a file, the session's settings on a
    // server (empty once cleared).
    int packageStateRows() {
        if (testsupport::onPostgres())
            return scalar(QStringLiteral("select count(*) from dual where length(current_setting("
                                         "'pkg_inconsistencia_contabil.data_gravacao', 'true')) > 0"))
                .toInt();
        return scalar(QStringLiteral("select count(*) from ora_package_state where name = "
                                     "'KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.DATA_GRAVACAO'"))
            .toInt();
    }
};

TEST_F(Accounting, ShowsTheInconsistenciesOfTheCompanyAndEmptiesTheTableAfterwards) {
    setCompany(1);
    const int expectedRows = pendingOf(1);
    ASSERT_GT(expectedRows, 0);
    raise(QStringLiteral("ORA-00001: earlier failure"));
    const QString earlierShown = dialog().Memo1()->toPlainText();

    struct Seen {
        bool isTheScreen = false;
        int rows = -1;
        QString footer, company, period, caption;
    } seen;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        auto* screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&shown);
        ASSERT_TRUE(screen);
        seen.isTheScreen = screen == F_ProcessarContabilizacaoInconsistencia;
        seen.rows = count(inconsistencias);
        seen.footer = screen->cxGrid1FooterEmpresa()->text();
        seen.company = screen->sEmpresaContabil;
        seen.period = screen->sPeriodoContabil;
        seen.caption = screen->windowTitle();
        QTest::keyClick(screen->cxGrid1(), Qt::Key_Escape);
        EXPECT_FALSE(screen->isVisible());
    });
    raise(accountingFailure);

    EXPECT_TRUE(seen.isTheScreen);
    EXPECT_EQ(seen.rows, expectedRows);
    EXPECT_EQ(seen.footer, QStringLiteral("Total:%1").arg(expectedRows));
    EXPECT_EQ(seen.company, korva::upperAscii(scalar(QStringLiteral(
                                "select razao_social from korva_fis.empresa where codigo_empresa = 1"))));
    EXPECT_EQ(seen.period, QStringLiteral("15/03/2024 a 15/03/2024"));
    EXPECT_EQ(seen.caption, QStringLiteral("Inconsistências Contábeis"));

    ASSERT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(recorder().shown().at(1).title, QStringLiteral("Inconsistências Contábeis"));
    // The error dialog is not shown and keeps the last normal failure.
    EXPECT_EQ(dialog().sMensagemTecnica, QStringLiteral("ORA-00001: earlier failure"));
    EXPECT_EQ(dialog().Memo1()->toPlainText(), earlierShown);
    EXPECT_EQ(dialog().errors().size(), 1);

    EXPECT_EQ(count(inconsistencias), 0);
    EXPECT_EQ(packageStateRows(), 0);
    EXPECT_TRUE(F_ProcessarContabilizacaoInconsistencia); // released, gone when the event loop runs
    runDeferredDeletes();
    EXPECT_FALSE(F_ProcessarContabilizacaoInconsistencia);
}

TEST_F(Accounting, CopyingAfterAnAccountingFailureCopiesTheLastNormalFailure) {
    setCompany(1);
    raise(QStringLiteral("ORA-01722: invalid number"));
    raise(accountingFailure);
    dialog().Copiarinformaestcnicas1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\n") + catalogue(QStringLiteral("ORA-01722")) +
                  QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\nORA-01722: invalid number\r\n"));
}

TEST_F(Accounting, WithoutInconsistenciesTheScreenIsMadeButNeverShown) {
    exec(QStringLiteral("DELETE FROM KORVA_FIS.LANCAMENTO_CONTABIL_PENDENTE"));
    setCompany(1);
    raise(accountingFailure);
    EXPECT_TRUE(recorder().shown().isEmpty());
    ASSERT_TRUE(F_ProcessarContabilizacaoInconsistencia);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia->sPeriodoContabil,
              QStringLiteral("15/03/2024 a 15/03/2024"));
    EXPECT_FALSE(F_ProcessarContabilizacaoInconsistencia->isVisible());
    EXPECT_EQ(packageStateRows(), 0);
    EXPECT_EQ(count(inconsistencias), 0);
    runDeferredDeletes();
    EXPECT_FALSE(F_ProcessarContabilizacaoInconsistencia);
}

TEST_F(Accounting, WhenShowingFailsTheTableIsStillEmptiedAndTheFailureShownAfterwards) {
    setCompany(1);
    int rowsWhileShown = -1;
    recorder().pushDialogAnswer([&](QDialog&) {
        rowsWhileShown = count(inconsistencias);
        throw std::runtime_error("ORA-00604: error occurred at recursive SQL level 1");
    });
    raise(accountingFailure);
    EXPECT_GT(rowsWhileShown, 0);
    EXPECT_EQ(count(inconsistencias), 0);
    EXPECT_EQ(packageStateRows(), 0);
    ASSERT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(recorder().shown().at(1).title, QStringLiteral("Mensagem"));
    EXPECT_EQ(recorder().shown().at(1).text, catalogue(QStringLiteral("ORA-00604")));
    EXPECT_EQ(dialog().sMensagemTecnica,
              QStringLiteral("ORA-00604: error occurred at recursive SQL level 1"));
}

struct FailingRoutine {
    const char* routine;
    bool screenShown;
};

class AccountingRoutine : public Accounting, public ::testing::WithParamInterface<FailingRoutine> {};

TEST_P(AccountingRoutine, AFailingProcedureIsShownThroughTheDialog) {
    setCompany(1);
    const QString routine = QLatin1String(GetParam().routine);
    dropRoutine(routine);
    raise(accountingFailure);
    ASSERT_EQ(recorder().shown().size(), GetParam().screenShown ? 2 : 1);
    const ui::ShownBox& last = recorder().shown().back();
    EXPECT_EQ(last.title, QStringLiteral("Mensagem"));
    // The server names the routine as it knows it: a package is a schema there, without the owner.
    const QString named = testsupport::onPostgres() ? routine.section(u'.', 1) : routine;
    EXPECT_TRUE(dialog().sMensagemTecnica.contains(named, Qt::CaseInsensitive))
        << dialog().sMensagemTecnica.toStdString();
    // Shown through the normal path, although the failure it came from carried the marker.
    EXPECT_EQ(last.text, dialog().Memo1()->toPlainText());
}

INSTANTIATE_TEST_SUITE_P(
    Routines, AccountingRoutine,
    ::testing::Values(FailingRoutine{"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", false},
                      FailingRoutine{"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", true}),
    [](const auto& tested) {
        return paramName(QString::fromLatin1(tested.param.routine).section(u'.', -1));
    });

TEST_F(Accounting, ANormalFailureWhileTheScreenIsShownAppearsAtOnce) {
    setCompany(1);
    int boxesAfterNested = -1;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        raise(QStringLiteral("ORA-01031: insufficient privileges"));
        boxesAfterNested = int(recorder().shown().size());
        static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown).B_Sair()->click();
    });
    raise(accountingFailure);
    EXPECT_EQ(boxesAfterNested, 2);
    ASSERT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(recorder().shown().at(1).text, catalogue(QStringLiteral("ORA-01031")));
}

TEST_F(Accounting, AnAccountingFailureWhileTheScreenIsShownWaitsForTheCleanUp) {
    setCompany(1);
    const int expectedRows = pendingOf(1);
    std::vector<int> rowsSeen;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        rowsSeen.push_back(count(inconsistencias));
        raise(accountingFailure);
        EXPECT_EQ(recorder().shown().size(), 1);
        static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown).B_Sair()->click();
    });
    recorder().pushDialogAnswer([&](QDialog& shown) {
        rowsSeen.push_back(count(inconsistencias));
        static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown).B_Sair()->click();
    });
    raise(accountingFailure);
    EXPECT_EQ(rowsSeen, (std::vector<int>{expectedRows, expectedRows}));
    EXPECT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(count(inconsistencias), 0);
}

class InconsistencyScreen : public Accounting {
protected:
    void SetUp() override {
        Accounting::SetUp();
        setCompany(1);
        exec(QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
    }
};

TEST_F(InconsistencyScreen, IsASingleScreenWithThePrintButtonAfterTheExitButton) {
    TF_ProcessarContabilizacaoInconsistencia screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QList<QAction*> actions = screen.ToolBar1()->actions();
    ASSERT_GE(actions.size(), 3);
    int exit = -1, divider = -1, print = -1;
    for (int i = 0; i < actions.size(); ++i) {
        QWidget* w = screen.ToolBar1()->widgetForAction(actions.at(i));
        if (w == screen.B_Sair())
            exit = i;
        else if (w == screen.B_Imprime())
            print = i;
        else if (actions.at(i)->objectName() == QStringLiteral("ToolButton1"))
            divider = i;
    }
    ASSERT_GE(divider, 0);
    EXPECT_TRUE(actions.at(divider)->isSeparator());
    EXPECT_LT(exit, divider);
    EXPECT_EQ(print, divider + 1);
    EXPECT_EQ(screen.B_Imprime()->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(screen.B_Imprime()->toolTip(), QStringLiteral("Imprimir o relatório"));
}

TEST_F(InconsistencyScreen, ShowsTheListedColumnsInOrderAndCountsTheRows) {
    TF_ProcessarContabilizacaoInconsistencia screen;
    ui::QueryModel& model = *screen.DS_Inconsistencia();
    QTableView& grid = *screen.cxGrid1();
    screen.show();
    // Reopened, as the error dialog does before showing it.
    screen.Q_Inconsistencia()->close();
    EXPECT_EQ(screen.cxGrid1FooterEmpresa()->text(), QStringLiteral("Total:0"));
    screen.Q_Inconsistencia()->open();
    // Attached after the reopening: this Qt's tester fetches inside a model's reset and then takes its own
    // fetch for a change in flight.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QHeaderView& header = *grid.horizontalHeader();

    struct Column {
        const char* field;
        const char* heading;
        int width;
    };
    const Column columns[] = {{"CODIGO_EMPRESA", "Empresa", 76},
                              {"DATA", "Data", 74},
                              {"CHAVE", "Chave", 69},
                              {"ESPECIE", "Espécie", 126},
                              {"DOCUMENTO", "Documento", 146},
                              {"DESCRICAO", "Descrição", 0}};
    int visible = 0;
    for (int c = 0; c < model.columnCount(); ++c)
        visible += header.isSectionHidden(c) ? 0 : 1;
    EXPECT_EQ(visible, 6);
    for (int i = 0; i < 6; ++i) {
        const int c = model.fieldColumn(QLatin1String(columns[i].field));
        ASSERT_GE(c, 0) << columns[i].field;
        EXPECT_EQ(header.visualIndex(c), i) << columns[i].field;
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(columns[i].heading));
        if (columns[i].width > 0) {
            EXPECT_EQ(header.sectionSize(c), columns[i].width) << columns[i].field;
        }
    }
    EXPECT_TRUE(header.isSectionHidden(model.fieldColumn(QStringLiteral("DESCRICAO_ERRO"))));
    EXPECT_TRUE(header.isSectionHidden(model.fieldColumn(QStringLiteral("ID_LANCAMENTO"))));
    EXPECT_EQ(header.defaultAlignment(), Qt::AlignCenter);

    const int rows = count(inconsistencias);
    EXPECT_EQ(screen.cxGrid1FooterEmpresa()->text(), QStringLiteral("Total:%1").arg(rows));
    // The count stands under "Empresa".
    const int empresa = model.fieldColumn(QStringLiteral("CODIGO_EMPRESA"));
    const QPoint footerAt = screen.cxGrid1FooterEmpresa()->mapTo(&screen, QPoint(0, 0));
    const QPoint columnAt =
        grid.viewport()->mapTo(&screen, QPoint(header.sectionViewportPosition(empresa), 0));
    EXPECT_EQ(footerAt.x(), columnAt.x());

    grid.scrollToBottom();
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), rows);
}

TEST_F(InconsistencyScreen, RowsComeByDateThenKindAndTheGridShowsTheFirst250CharactersOfADescription) {
    TF_ProcessarContabilizacaoInconsistencia screen;
    db::Query& query = *screen.Q_Inconsistencia();
    int longRows = 0;
    double lastDate = -1;
    QString lastKind;
    for (query.first(); !query.eof(); query.next()) {
        const double date = query.field(QStringLiteral("DATA")).asDateTime();
        const QString kind = query.field(QStringLiteral("ESPECIE")).asText();
        EXPECT_TRUE(date > lastDate || (date == lastDate && kind >= lastKind));
        lastDate = date;
        lastKind = kind;
        const QString full = query.field(QStringLiteral("DESCRICAO_ERRO")).asText();
        const QString shown = query.field(QStringLiteral("DESCRICAO")).asText();
        EXPECT_EQ(shown, full.left(250));
        if (full.size() > 250) {
            ++longRows;
            EXPECT_EQ(shown.size(), 250);
        }
    }
    EXPECT_GE(longRows, 1);
}

TEST(InconsistencyFooter, GroupsTheThousandsOfTheCount) {
    const std::pair<int, const char*> cases[] = {
        {0, "Total:0"}, {68, "Total:68"}, {1234, "Total:1.234"}, {1234567, "Total:1.234.567"}};
    for (const auto& [rows, text] : cases)
        EXPECT_EQ(TF_ProcessarContabilizacaoInconsistencia::textoTotal(rows), QString::fromUtf8(text));
}

} // namespace
