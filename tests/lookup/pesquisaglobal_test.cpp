/*
 * Drives a modal lookup dialog through its real child widgets and checks what a caller gets back:
 * the returned value, the columns kept for later, the bound search pattern and the row order. A
 * test first calls prepare() to set the statement and options, then open(), which queues a
 * callback on the recorder and calls Open(); the callback plays the user while the dialog is up.
 * The columns of the accepted row stay readable through GetResults() after the query has closed.
 * Two further tests call OrdenarPelaColuna directly on a bare grid, without the dialog.
 */
#include "C_PesquisaGlobal.h"
#include "db/query.h"
#include "fixture.h"
#include "helpers.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/query_model.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The column is folded with UPPER, so the bound pattern has to be upper case to match. ORDER BY ID
// makes grid rows predictable: row 0 is ID 1, row 1 is ID 2.
const QString kByName = QStringLiteral(
    "SELECT ID, NOME, GRUPO FROM KORVA_TESTE.ITEM WHERE UPPER(NOME) LIKE :WordSearch ORDER BY ID");

class PesquisaGlobalTest : public ::testing::Test {
protected:
    // The answer is queued before Open(), because Open() returns only once the dialog has ended.
    // The static_cast holds only while the dialog that takes the answer is a TF_PesquisaGlobal, so
    // a callback must not open another kind of dialog.
    QVariant open(const std::function<void(TF_PesquisaGlobal&)>& answer) {
        recorder.pushDialogAnswer(
            [answer](QDialog& shown) { answer(static_cast<TF_PesquisaGlobal&>(shown)); });
        return dialog.Open();
    }
    // resultField counts columns from 1, so the default 2 answers with NOME for kByName.
    void prepare(const QString& sql, bool wordSearch, int resultField = 2) {
        dialog.Query().setSqlText(sql);
        dialog.WordSearch = wordSearch;
        dialog.ResultField = resultField;
    }
    static QTableView& grid(TF_PesquisaGlobal& d) { return child<QTableView>(d, "DBGrid1"); }
    // Picks the match mode before typing, since the pattern is built from both when Return starts
    // the search.
    static void search(TF_PesquisaGlobal& d, const char* radio, const QString& text) {
        child<QRadioButton>(d, radio).setChecked(true);
        QLineEdit& edit = child<QLineEdit>(d, "Word_Search");
        edit.setFocus();
        typeText(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    // Declared before the dialog, so it is constructed first and destroyed last and covers the
    // dialog's whole life.
    ui::MessageRecorder recorder;
    TF_PesquisaGlobal dialog;
};

TEST_F(PesquisaGlobalTest, EnterInTheListAcceptsTheCurrentRowAndKeepsItsColumns) {
    prepare(kByName, true);
    const QVariant answer = open([](TF_PesquisaGlobal& d) {
        QTableView& list = grid(d);
        list.setFocus();
        // Row 1 differs from the row an untouched list would accept, so the answer proves that the
        // current row was read.
        list.setCurrentIndex(list.model()->index(1, 0));
        QTest::keyClick(&list, Qt::Key_Return);
    });
    EXPECT_EQ(answer.toString(), QStringLiteral("Alcatra"));
    EXPECT_EQ(dialog.GetResults(1).toInt(), 2);
    EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("Alcatra"));
    EXPECT_EQ(dialog.GetResults(3).toString(), QStringLiteral("BOVINO"));
    // Column numbers run from 1 to 3 for this statement; 0 and 4 lie just outside and give an
    // invalid QVariant instead of failing.
    EXPECT_FALSE(dialog.GetResults(0).isValid());
    EXPECT_FALSE(dialog.GetResults(4).isValid());
    EXPECT_FALSE(dialog.Query().active());
}

TEST_F(PesquisaGlobalTest, CancelReturnsNullAndKeepsThePreviousResults) {
    prepare(kByName, true);
    // A first accepted call leaves Picanha in the results, giving the cancelled calls below
    // something they could wrongly overwrite.
    ASSERT_EQ(open([](TF_PesquisaGlobal& d) { child<QToolButton>(d, "B_OK").click(); }).toString(),
              QStringLiteral("Picanha"));
    const std::function<void(TF_PesquisaGlobal&)> cancels[] = {
        [](TF_PesquisaGlobal& d) { child<QToolButton>(d, "B_Cancela").click(); },
        [](TF_PesquisaGlobal& d) {
            grid(d).setFocus();
            QTest::keyClick(&grid(d), Qt::Key_Escape);
        },
        [](TF_PesquisaGlobal& d) { d.close(); },
    };
    for (const auto& cancel : cancels) {
        EXPECT_TRUE(open([&](TF_PesquisaGlobal& d) {
                        // Moves to Fraldinha before cancelling. If a cancel stored the current
                        // row, GetResults(2) would no longer be Picanha.
                        grid(d).setCurrentIndex(grid(d).model()->index(2, 0));
                        cancel(d);
                    }).isNull());
        EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("Picanha"));
        EXPECT_FALSE(dialog.Query().active());
    }
}

TEST_F(PesquisaGlobalTest, MatchModesBuildTheUpperCasedPattern) {
    struct Case {
        const char* radio;
        QString typed;
        QString parameter;
        QStringList ids;
    };
    // The typed text is trimmed and upper-cased, then the radio button decides where the wildcards
    // go: both sides, end only or start only. " ican " becomes "%ICAN%" and finds IDs 1 and 7. The
    // apostrophe in "d'á" needs no doubling because the text travels as a bound value, and the
    // accented letter has to be folded too.
    const Case cases[] = {
        {"RadioButton1", QStringLiteral(" ican "), QStringLiteral("%ICAN%"), {"1", "7"}},
        {"RadioButton2", QStringLiteral("  cost "), QStringLiteral("COST%"), {"4"}},
        {"RadioButton3", QStringLiteral("nha"), QStringLiteral("%NHA"), {"1", "3"}},
        {"RadioButton1", QStringLiteral("d'á"), QStringLiteral("%D'Á%"), {"5"}},
    };
    prepare(kByName, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        open([&](TF_PesquisaGlobal& d) {
            search(d, c.radio, c.typed);
            EXPECT_EQ(d.Query().paramByName(QStringLiteral("WordSearch")).value.asText(), c.parameter);
            EXPECT_EQ(gridTexts(grid(d), 0), c.ids);
            // A search hands the focus to the list, so a second Return accepts a row instead of
            // searching again.
            EXPECT_EQ(d.focusWidget(), &grid(d));
        });
    }
}

// Showing the dialog already runs a search with empty text. The pattern is then only wildcards,
// and LIKE yields no match for a null column, so ID 6 is missing from the seven rows.
TEST_F(PesquisaGlobalTest, ShowingListsEveryRowWhoseComparedColumnIsNotNull) {
    prepare(QStringLiteral(
                "SELECT ID, NOME FROM KORVA_TESTE.ITEM WHERE UPPER(GRUPO) LIKE :WordSearch ORDER BY ID"),
            true);
    struct Case {
        const char* radio;
        QString parameter;
    };
    for (const Case& c :
         {Case{"RadioButton1", QStringLiteral("%%")}, Case{"RadioButton2", QStringLiteral("%")}}) {
        // Set on the closed dialog on purpose: the chosen radio button must survive the showing
        // and shape the pattern, while the old text must be cleared.
        child<QRadioButton>(dialog, c.radio).setChecked(true);
        child<QLineEdit>(dialog, "Word_Search").setText(QStringLiteral("left from before"));
        open([&](TF_PesquisaGlobal& d) {
            EXPECT_TRUE(child<QLineEdit>(d, "Word_Search").text().isEmpty());
            EXPECT_EQ(d.Query().paramByName(QStringLiteral("WordSearch")).value.asText(), c.parameter);
            EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "2", "3", "4", "5", "7"}));
            EXPECT_EQ(d.focusWidget(), &child<QLineEdit>(d, "Word_Search"));
        });
    }
}

TEST_F(PesquisaGlobalTest, WithoutWordSearchThePanelIsHiddenAndF3DoesNothing) {
    prepare(itemsSql(), false);
    open([](TF_PesquisaGlobal& d) {
        EXPECT_TRUE(child<QWidget>(d, "Panel1").isHidden());
        EXPECT_FALSE(child<QAction>(d, "Pesquisar1").isEnabled());
        const QString before = d.Query().sqlText();
        grid(d).setFocus();
        // The key goes to the list because the search panel is hidden. The unchanged statement and
        // the full 7 rows together show that no search ran.
        QTest::keyClick(&grid(d), Qt::Key_F3);
        EXPECT_EQ(d.Query().sqlText(), before);
        EXPECT_EQ(gridTexts(grid(d), 0).size(), 7);
    });
}

TEST_F(PesquisaGlobalTest, ThreeClicksOnATitleSortAscendingDescendingAscending) {
    prepare(kByName, true);
    open([](TF_PesquisaGlobal& d) {
        // Held in a local so that it lives through each re-sort below.
        const auto tester = testModel(grid(d));
        // The expected orders are computed from the rows on show. QStringList::sort compares
        // character codes, so this relies on the database ordering these names the same way.
        QStringList names = gridTexts(grid(d), 1);
        QStringList ascending = names;
        ascending.sort();
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        for (const QStringList& expected : {ascending, descending, ascending}) {
            clickTitle(grid(d), 1);
            EXPECT_EQ(gridTexts(grid(d), 1), expected);
        }
        // The direction is kept in the statement itself as a trailing comment, which the next
        // click on the same title reads. The newline at the end belongs to the text as the query
        // returns it.
        EXPECT_TRUE(d.Query().sqlText().endsWith(QStringLiteral(" order by \"NOME\" ASC /* ORDER ASC */\n")));
        // Another column starts ascending again.
        clickTitle(grid(d), 0);
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    });
}

TEST_F(PesquisaGlobalTest, TheSearchPatternSurvivesASort) {
    prepare(kByName, true);
    open([](TF_PesquisaGlobal& d) {
        search(d, "RadioButton2", QStringLiteral("pi"));
        ASSERT_EQ(gridTexts(grid(d), 0), QStringList({"1", "7"}));
        // Two clicks end in descending order. That gives 7 before 1, the reverse of the order by
        // ID, so a sort that did nothing would be noticed. Each click rewrites the statement, and
        // the bound "PI%" has to be carried over to the new text.
        clickTitle(grid(d), 1);
        clickTitle(grid(d), 1);
        EXPECT_EQ(d.Query().paramByName(QStringLiteral("WordSearch")).value.asText(), QStringLiteral("PI%"));
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"7", "1"}));
    });
}

TEST_F(PesquisaGlobalTest, SortKeepsTheOuterFilterOfAnOrderedInnerSelect) {
    // The inner ORDER BY stands before the outer WHERE. Cutting the text at the first ORDER BY
    // would drop the filter along with the parameter.
    prepare(QStringLiteral("SELECT * FROM (SELECT ID, NOME FROM KORVA_TESTE.ITEM ORDER BY NOME)\n"
                           "WHERE UPPER(NOME) LIKE :WordSearch"),
            true);
    open([](TF_PesquisaGlobal& d) {
        search(d, "RadioButton1", QStringLiteral("picanha"));
        clickTitle(grid(d), 0);
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "7"}));
        clickTitle(grid(d), 0);
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"7", "1"}));
    });
}

// The sorted statement has to reach every row; the last one divides by zero. The list is not shown, so
// nothing but the sort reads past the first row.
TEST(OrdenarPelaColuna, ASortThatFailsSaysSoAndBringsTheStatementBack) {
    ui::MessageRecorder recorder;
    db::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    const QString sql =
        QStringLiteral("SELECT ID, NOME, 1 / (ID - 7) INVERSO FROM KORVA_TESTE.ITEM WHERE ID > :MINIMO");
    query.setSqlText(sql);
    query.setInteger(QStringLiteral("MINIMO"), 0);
    query.open();
    ui::QueryModel model(&query);
    QTableView grid;
    grid.setModel(&model);
    // The failure is reported to the user first and then ends the action through ui::Abort, so
    // callers need no message of their own.
    EXPECT_THROW(OrdenarPelaColuna(grid, 1), ui::Abort);
    ASSERT_EQ(recorder.shown().size(), 1);
    EXPECT_EQ(recorder.shown().first().text, QStringLiteral("Erro no filtro!"));
    EXPECT_EQ(recorder.shown().first().icon, QMessageBox::Critical);
    // After the failure the old text, the parameter value and the open state must all be back,
    // with the cursor on the first row (ID 1), so the list stays usable.
    EXPECT_EQ(query.sqlText(), sql + u'\n');
    EXPECT_EQ(query.paramByName(QStringLiteral("MINIMO")).value.asInteger(), 0);
    ASSERT_TRUE(query.active());
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

// The standard item model has no query behind it, so there is no statement to rewrite and the call
// must return quietly.
TEST(OrdenarPelaColuna, AGridWithoutAQueryIsLeftAsItIs) {
    QStandardItemModel model(2, 2);
    QTableView grid;
    grid.setModel(&model);
    EXPECT_NO_THROW(OrdenarPelaColuna(grid, 0));
}

TEST_F(PesquisaGlobalTest, DoubleClickAccepts) {
    prepare(kByName, true);
    // Row 2 is ID 3. The answer comes from the result field of the clicked row.
    EXPECT_EQ(open([](TF_PesquisaGlobal& d) { doubleClickCell(grid(d), 2, 1); }).toString(),
              QStringLiteral("Fraldinha"));
}

} // namespace
