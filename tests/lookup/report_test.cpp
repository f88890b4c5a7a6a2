/*
 * Exercises a lookup dialog that takes its input from parametrosPesquisa and returns an optional
 * list of strings. A single choice answers with the columns of one row, while multiple selection
 * answers with one field of each ticked row, or an empty list if none is ticked. A result of
 * exactly one row answers at once, even while the dialog is being shown. Each Open() resets the
 * parameters when it ends, so a test must fill them again before every call. Most tests queue a
 * step on the recorder that plays the user, and one runs a real modal loop instead.
 */
#include "C_PesquisaGlobal5Report.h"
#include "db/query.h"
#include "fixture.h"
#include "helpers.h"
#include "ui/messages.h"

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The leading constant column SEL holds the ticks and starts at 0, unticked. It shifts the others
// by one, so IDs are read from grid column 1 here but from column 0 with kSingle. Having ATIVO in
// the text also turns on the active filter, which leaves 5 of the 7 rows.
const QString kMulti =
    QStringLiteral("SELECT 0 SEL, ID, NOME, GRUPO, ATIVO FROM KORVA_TESTE.ITEM ORDER BY ID");
// Has no ATIVO, so no filter applies and the inactive ID 3 stays listed: rows 0 to 3 are IDs 1 to
// 4.
const QString kFour =
    QStringLiteral("SELECT 0 SEL, ID, NOME FROM KORVA_TESTE.ITEM WHERE ID <= 4 ORDER BY ID");
const QString kSingle = QStringLiteral("SELECT ID, NOME, GRUPO, ATIVO FROM KORVA_TESTE.ITEM ORDER BY ID");

QTableView& grid(QDialog& d) {
    return child<QTableView>(d, "cxGrid1");
}

// Returns grid row numbers, not IDs, in ascending order. The tick is read from the check state of
// column 0, so this needs a statement with a SEL column.
QList<int> ticks(QDialog& d) {
    QAbstractItemModel& model = *grid(d).model();
    QList<int> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.data(model.index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked)
            rows << r;
    return rows;
}

// Ticks a row with the space bar on its check box, as a person does.
void tick(QDialog& d, int row) {
    QTableView& list = grid(d);
    list.setFocus();
    list.setCurrentIndex(list.model()->index(row, 0));
    QTest::keyClick(&list, Qt::Key_Space);
}

class ReportLookupTest : public ::testing::Test {
protected:
    // The step is optional. Without one nothing is queued and the call still returns, which the
    // tests on unticked rows and failing statements rely on.
    std::optional<QStringList> open(const std::function<void(QDialog&)>& step = {}) {
        if (step)
            recorder.pushDialogAnswer(step);
        return dialog.Open();
    }
    // Sets only these two parameters; the others keep the defaults left by the last reset. It has
    // to be called before each open(), not once per test.
    void multi(const QString& sql) {
        dialog.parametrosPesquisa.Sql = sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    }

    ui::MessageRecorder recorder;
    TF_PesquisaGlobal5Report dialog;
};

TEST_F(ReportLookupTest, OneRowAnswersAtOnceWithAllItsColumnsTickedOrNot) {
    multi(QStringLiteral("SELECT 0 SEL, ID, NOME, GRUPO, ATIVO FROM KORVA_TESTE.ITEM WHERE ID = 2"));
    // Starts as true so that the check below also fails if the step is never run.
    bool openAfterShow = true;
    const auto list = open([&](QDialog& d) { openAfterShow = d.isVisible(); });
    EXPECT_FALSE(openAfterShow);
    ASSERT_TRUE(list.has_value());
    // A lone row answers with all its columns, including the SEL value "0", although nobody ticked
    // it and multiple selection is on.
    EXPECT_EQ(*list, QStringList({"0", "2", "Alcatra", "BOVINO", "1"}));
}

// Without a recorder the dialog runs its own modal loop, which must end although the answer came while
// the dialog was being shown, before the loop started.
TEST(ReportLookupModal, OneRowAnswersAtOnceInARealModalLoop) {
    TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql = QStringLiteral("SELECT ID, NOME FROM KORVA_TESTE.ITEM WHERE ID = 4");
    bool stuck = false;
    // Guards against a loop that never ends: after 5 seconds it rejects the dialog, so the test
    // fails instead of hanging. With the dialog as context object, the timer cannot fire after the
    // dialog is destroyed.
    QTimer::singleShot(5000, &dialog, [&] {
        stuck = true;
        dialog.reject();
    });
    const auto list = dialog.Open();
    EXPECT_FALSE(stuck);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"4", "Costela suína"}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ReportLookupTest, SeveralRowsNoneTickedGiveAnEmptyList) {
    multi(kMulti);
    const auto list = open();
    // Accepting with no ticks is still an answer, so the optional holds a value and only the list
    // inside is empty.
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->isEmpty());
}

TEST_F(ReportLookupTest, DoubleClickTicksTheRowAndAnswersWithTheTickedOnes) {
    multi(kMulti);
    const auto list = open([](QDialog& d) {
        const auto tester = testModel(grid(d));
        EXPECT_EQ(gridTexts(grid(d), 1), QStringList({"1", "2", "4", "5", "7"})); // active ones only
        // With the active filter on, rows 0 and 2 are IDs 1 and 4.
        tick(d, 0);
        tick(d, 2);
        EXPECT_EQ(ticks(d), QList<int>({0, 2}));
        // The double click ticks row 3 (ID 5) before accepting, so it joins the two ticked
        // earlier. The answer has one value per ticked row, taken from the default result field,
        // the ID.
        doubleClickCell(grid(d), 3, 2);
    });
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"1", "4", "5"}));
}

TEST_F(ReportLookupTest, SelectionButtonsTickUntickAndInvertKeepingTheCurrentRow) {
    multi(kFour);
    // The tick column is not counted from 1 here: field 2 is NOME, although it stands third in
    // kFour.
    dialog.parametrosPesquisa.ResultField = 2;
    const auto list = open([](QDialog& d) {
        tick(d, 0);
        tick(d, 2);
        // Parks the list on an unticked row in the middle. The buttons have to visit all rows, and
        // both the grid and the query cursor must end up back here.
        grid(d).setCurrentIndex(grid(d).model()->index(1, 1));
        child<QToolButton>(d, "b_InverterSelecao").click();
        EXPECT_EQ(ticks(d), QList<int>({1, 3}));
        EXPECT_EQ(grid(d).currentIndex().row(), 1);
        EXPECT_EQ(static_cast<TF_PesquisaGlobal5Report&>(d).Query().recNo(), 1);
        child<QToolButton>(d, "b_SelecionarTodos").click();
        EXPECT_EQ(ticks(d), QList<int>({0, 1, 2, 3}));
        child<QToolButton>(d, "b_DesmarcarTodos").click();
        EXPECT_TRUE(ticks(d).isEmpty());
        // From no ticks, three inversions give all, none, all, so a button that only ever ticks or
        // only ever unticks would fail.
        child<QToolButton>(d, "b_InverterSelecao").click();
        child<QToolButton>(d, "b_InverterSelecao").click();
        child<QToolButton>(d, "b_InverterSelecao").click();
        EXPECT_EQ(ticks(d), QList<int>({0, 1, 2, 3}));
        // The space bar toggles, so these two calls untick rows 0 and 2 and leave rows 1 and 3,
        // Alcatra and Costela suína, as the answer.
        tick(d, 0);
        tick(d, 2);
        child<QToolButton>(d, "B_OK").click();
    });
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"Alcatra", "Costela suína"}));
}

TEST_F(ReportLookupTest, ActiveBoxesFilterAndColourTheRows) {
    dialog.parametrosPesquisa.Sql = kSingle;
    open([&](QDialog& d) {
        const auto tester = testModel(grid(d));
        // The grid sees the rows through a proxy, so the proxy and its source model are checked
        // separately while the filter changes.
        auto* proxy = qobject_cast<QAbstractProxyModel*>(grid(d).model());
        ASSERT_NE(proxy, nullptr);
        const ModelCheck sourceCheck(proxy->sourceModel());
        QCheckBox& active = child<QCheckBox>(d, "chkAtivos");
        QCheckBox& inactive = child<QCheckBox>(d, "chkInativos");
        EXPECT_TRUE(active.isChecked());
        EXPECT_FALSE(inactive.isChecked());
        EXPECT_TRUE(grid(d).isColumnHidden(3)); // the flag column
        struct Step {
            QCheckBox* box;
            QStringList ids;
            QColor colour;
            bool message;
        };
        // The steps build on each other, starting from active on and inactive off. The third click
        // would leave both boxes off: it brings the message, and the list keeps its rows 3 and 6.
        // The fourth click then yields the active rows alone and not all seven, so the refused box
        // has stayed unticked.
        const Step steps[] = {
            {&inactive, {"1", "2", "3", "4", "5", "6", "7"}, Qt::black, false}, // both
            {&active, {"3", "6"}, Qt::red, false},                              // inactive only
            {&inactive, {"3", "6"}, Qt::red, true},                             // none: refused
            {&active, {"1", "2", "4", "5", "7"}, Qt::black, false},             // active only
        };
        for (const Step& s : steps) {
            // Cleared before each click so that the count below covers this step only.
            recorder.clear();
            QTest::mouseClick(s.box, Qt::LeftButton);
            EXPECT_EQ(gridTexts(grid(d), 0), s.ids);
            // Samples the first row only: ID 1, active and black, or ID 3, inactive and red.
            EXPECT_EQ(grid(d).model()->data(grid(d).model()->index(0, 1), Qt::ForegroundRole).value<QColor>(),
                      s.colour);
            ASSERT_EQ(recorder.shown().size(), s.message ? 1 : 0);
            if (s.message) {
                EXPECT_EQ(recorder.shown().first().text,
                          QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
            }
        }
        d.reject();
    });
}

TEST_F(ReportLookupTest, HiddenBoxesStillListActiveRecordsOnly) {
    dialog.parametrosPesquisa.Sql = kSingle;
    dialog.parametrosPesquisa.EscondeCheckAtivoInativo = true;
    open([](QDialog& d) {
        // Only the boxes disappear; the panel stays and the filter goes on using their default
        // state, active records only.
        EXPECT_FALSE(child<QWidget>(d, "pnlAtivo").isHidden());
        EXPECT_TRUE(child<QCheckBox>(d, "chkAtivos").isHidden());
        EXPECT_TRUE(child<QCheckBox>(d, "chkInativos").isHidden());
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "2", "4", "5", "7"}));
        d.reject();
    });
}

TEST_F(ReportLookupTest, TheLettersAtivoAnywhereSwitchTheActiveFilterOn) {
    struct Case {
        QString sql;
        bool filter;
        int rows;
    };
    // The statement text decides whether the filter exists. The third case computes the flag: ID <
    // 3 gives 1 for IDs 1 and 2, so 2 rows remain. The last has no such letters, so the panel is
    // hidden and all 7 rows show.
    const Case cases[] = {
        {kSingle, true, 5},
        {QStringLiteral("SELECT ID, NOME, ATIVO FROM KORVA_TESTE.ITEM /* inativos também */"), true, 5},
        {QStringLiteral("SELECT ID, NOME, CASE WHEN ID < 3 THEN 1 ELSE 0 END ATIVO FROM KORVA_TESTE.ITEM"),
         true, 2},
        {QStringLiteral("SELECT ID, NOME, GRUPO FROM KORVA_TESTE.ITEM"), false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        dialog.parametrosPesquisa.Sql = c.sql;
        open([&](QDialog& d) {
            EXPECT_EQ(!child<QWidget>(d, "pnlAtivo").isHidden(), c.filter);
            EXPECT_EQ(gridTexts(grid(d), 0).size(), c.rows);
            d.reject();
        });
    }
}

TEST_F(ReportLookupTest, SingleSelectAnswersWithEveryColumnOfTheChosenRow) {
    dialog.parametrosPesquisa.Sql = kSingle;
    const auto list = open([](QDialog& d) {
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1").count(), 3); // the flag is not offered
        grid(d).setFocus();
        // Row 2 is ID 4, because the inactive ID 3 is filtered out. The answer includes the flag
        // column, even though the column box does not offer it.
        grid(d).setCurrentIndex(grid(d).model()->index(2, 1));
        QTest::keyClick(&grid(d), Qt::Key_Return);
    });
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"4", "Costela suína", "SUINO", "1"}));
}

TEST_F(ReportLookupTest, ASearchFromTheValueBoxFiltersAndOneRowAnswers) {
    dialog.parametrosPesquisa.Sql = kMulti;
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    const auto list = open([](QDialog& d) {
        QComboBox& columns = child<QComboBox>(d, "ComboBox1");
        EXPECT_EQ(columns.count(), 3); // neither SEL nor ATIVO
        EXPECT_EQ(columns.currentText(), QStringLiteral("NOME"));
        EXPECT_EQ(child<QComboBox>(d, "ComboBox2").currentText(), QStringLiteral("Contendo"));
        QLineEdit& value = child<QLineEdit>(d, "Word_Search");
        // Lower-case text finds both "picanha" rows, so case does not matter here. Two rows keep
        // the dialog open.
        typeText(&value, QStringLiteral("picanha"));
        QTest::keyClick(&value, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(gridTexts(grid(d), 1), QStringList({"1", "7"}));
        // Selects the old text so that typing replaces it. The second search leaves only ID 5, and
        // a single row answers without any click on OK.
        value.selectAll();
        typeText(&value, QStringLiteral("d'ávila"));
        QTest::keyClick(&value, Qt::Key_Return);
    });
    ASSERT_TRUE(list.has_value());
    // Index 1 is the ID, after SEL. value() returns an empty string when the index is out of
    // range, so a short list fails the check without a crash.
    EXPECT_EQ(list->value(1), QStringLiteral("5"));
}

TEST_F(ReportLookupTest, EveryCallStartsFromTheParametersAfterReset) {
    const TParametrosPesquisa defaults;
    // Cancel button, Escape and accept: the reset must not depend on how the call ends.
    const std::function<void(QDialog&)> endings[] = {
        [](QDialog& d) { child<QToolButton>(d, "B_Cancela").click(); },
        [](QDialog& d) { QTest::keyClick(&grid(d), Qt::Key_Escape); },
        [](QDialog& d) { child<QToolButton>(d, "B_OK").click(); },
    };
    for (const auto& ending : endings) {
        multi(kMulti);
        // These values differ from the defaults of 2 and 3 checked below, so a missing reset would
        // show.
        dialog.parametrosPesquisa.DefaultField = 3;
        dialog.parametrosPesquisa.DefaultOperator = 1;
        dialog.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        open(ending);
        const TParametrosPesquisa& p = dialog.parametrosPesquisa;
        EXPECT_TRUE(p.Sql.isEmpty());
        EXPECT_EQ(p.ResultField.toInt(), defaults.ResultField.toInt());
        EXPECT_EQ(p.DefaultField.toInt(), 2);
        EXPECT_EQ(p.DefaultOperator.toInt(), 3);
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
        EXPECT_FALSE(p.EscondeCheckAtivoInativo);
        EXPECT_EQ(p.Style, pgWordSearch);
    }
}

TEST_F(ReportLookupTest, FailuresEndTheCallSilently) {
    struct Case {
        QString sql;
        bool multiSelect;
        bool list;
    };
    // The first statement cannot be opened. The second yields one row, which would normally answer
    // at once, but with ten columns it gives no value. In multiple selection without a SEL column
    // there is nothing to tick, so the answer exists but is empty.
    const Case cases[] = {
        {QStringLiteral("SELECT NADA FROM KORVA_TESTE.NENHUMA"), false, false},
        {QStringLiteral("SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J FROM DUAL"), false, false},
        {QStringLiteral("SELECT ID, NOME FROM KORVA_TESTE.ITEM"), true, true}, // no SEL: an empty list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        dialog.parametrosPesquisa.Sql = c.sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = c.multiSelect;
        recorder.clear();
        const auto list = open();
        EXPECT_EQ(list.has_value(), c.list);
        if (list) {
            EXPECT_TRUE(list->isEmpty());
        }
        // A failed call must still reset the parameters and close the query, or the next case
        // would start from leftovers.
        EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());
        EXPECT_FALSE(dialog.Query().active());
    }
}

TEST_F(ReportLookupTest, PredicateIsTheSharedOne) {
    const lookup::Predicate p =
        TF_PesquisaGlobal5Report::Predicado(QStringLiteral("Iniciado"), QStringLiteral(" a "));
    EXPECT_EQ(p.value, QStringLiteral("a%"));
    // Checks only the start of the text, so the name of the bound parameter may change without
    // breaking this test.
    EXPECT_TRUE(p.text.startsWith(QStringLiteral("LIKE :")));
}

} // namespace
