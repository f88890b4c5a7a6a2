/*
 * Drives the two search dialogs as a user would, with keys and clicks, against the small test
 * table. Most tests first queue a step with answer() and then call Open, which runs the step on
 * the shown dialog and returns the chosen value, or null after a reject. Checks on the list, focus
 * and query therefore stand inside the step, while the open dialog can still be inspected. The
 * main difference under test is that TF_PesquisaGlobal5 answers by itself when a search finds one
 * row, whereas TF_PesquisaGlobal2 stays open.
 */
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "db/query.h"
#include "fixture.h"
#include "helpers.h"
#include "ui/messages.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kItems = QStringLiteral("SELECT ID, NOME, GRUPO FROM KORVA_TESTE.ITEM");
// ROWID comes first here, so the other columns keep the same positions as in the statement above.
const QString kRowid = QStringLiteral("SELECT ROWID, NOME, GRUPO FROM KORVA_TESTE.ITEM");
constexpr int kContendo5 = 3; // "Iniciado", "Finalizado", "Contendo", ...
constexpr int kContendo2 = 1; // "Contendo", "Iniciado", "Finalizado", ...

QTableView& grid(QDialog& d) {
    return child<QTableView>(d, "DBGrid1");
}

QLineEdit& value(QDialog& d) {
    return child<QLineEdit>(d, "Word_Search");
}

// Types a value and presses Enter in it, as a person searches.
void typeAndEnter(QDialog& d, const QString& text, const char* caseOption = "RadioMaiuscula") {
    // The case option is set on every call, so a choice made for an earlier search does not carry
    // over.
    child<QRadioButton>(d, caseOption).setChecked(true);
    QLineEdit& edit = value(d);
    edit.setFocus();
    // Text left by an earlier search would otherwise be joined to the new value.
    edit.clear();
    typeText(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

void chooseColumn(QDialog& d, const QString& column, const QString& op) {
    QComboBox& columns = child<QComboBox>(d, "ComboBox1");
    // A text that is not in the list gives index -1, which leaves the box without a selection.
    columns.setCurrentIndex(columns.findText(column));
    QComboBox& ops = child<QComboBox>(d, "ComboBox2");
    ops.setCurrentIndex(ops.findText(op));
}

// The recorder lives as long as the test and stands in for the user: a step must be queued before
// the Open that is to use it. It also keeps what was shown, so a test can count messages.
class WordSearchTest : public ::testing::Test {
protected:
    void answer(const std::function<void(QDialog&)>& step) { recorder.pushDialogAnswer(step); }

    ui::MessageRecorder recorder;
};

TEST_F(WordSearchTest, OneRowFoundAnswersAtOnce) {
    TF_PesquisaGlobal5 dialog;
    bool closedAtOnce = false;
    answer([&](QDialog& d) {
        typeAndEnter(d, QStringLiteral("fral"));
        // Read inside the step, because after Open the dialog is closed in any case.
        closedAtOnce = !d.isVisible();
    });
    // The first number is the column to answer with and the second the column selected for the
    // search, both counted from 1 in the statement.
    EXPECT_EQ(dialog.Open(kItems, 2, 2, kContendo5, pgWordSearch).toString(), QStringLiteral("Fraldinha"));
    EXPECT_TRUE(closedAtOnce);
    EXPECT_FALSE(dialog.Query().active());
}

// The same without a recorder: the dialog's own modal loop, driven from inside it.
TEST(WordSearchModal, OneRowFoundEndsARealModalLoop) {
    TF_PesquisaGlobal5 dialog;
    // Fires once the modal loop is running, since Open does not return before the dialog closes.
    QTimer::singleShot(0, &dialog, [&] { typeAndEnter(dialog, QStringLiteral("costela")); });
    // Keeps a failed search from hanging the program: the reject gives a null answer, which
    // becomes 0 and not the expected 4.
    QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.Open(kItems, 1, 2, kContendo5, pgWordSearch).toInt(), 4);
}

TEST_F(WordSearchTest, SeveralRowsKeepTheDialogOpenOnTheFirstAndNoneEmptiesTheList) {
    TF_PesquisaGlobal5 dialog;
    answer([&](QDialog& d) {
        const auto tester = testModel(grid(d));
        // Two names contain the word, IDs 1 and 7, so the dialog has no single answer to give.
        typeAndEnter(d, QStringLiteral("picanha"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "7"}));
        // Record numbers start at 0, so this is the first row found.
        EXPECT_EQ(dialog.Query().recNo(), 0);
        EXPECT_EQ(d.focusWidget(), &value(d)); // the silent end stops the Enter action
        typeAndEnter(d, QStringLiteral("zzz"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(gridTexts(grid(d), 0).isEmpty());
        EXPECT_EQ(d.focusWidget(), &grid(d));
        d.reject();
    });
    EXPECT_TRUE(dialog.Open(kItems, 2, 2, kContendo5, pgWordSearch).isNull());
}

TEST_F(WordSearchTest, CaseOptionsIgnoreCaseOrMatchItExactly) {
    struct Case {
        const char* option;
        QString typed;
        QStringList ids;
    };
    // The names of IDs 1 and 7 differ in their first letter, "Picanha" and "picanha suína". Only
    // the exact option tells them apart.
    const Case cases[] = {
        {"RadioMaiuscula", QStringLiteral("pIC"), {"1", "7"}},
        {"RadioMinuscula", QStringLiteral("PiC"), {"1", "7"}},
        {"RadioIdentico", QStringLiteral("Pic"), {"1"}},
        {"RadioIdentico", QStringLiteral("pic"), {"7"}},
    };
    TF_PesquisaGlobal2 dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        answer([&](QDialog& d) {
            typeAndEnter(d, c.typed, c.option);
            EXPECT_TRUE(d.isVisible()); // this dialog never answers by itself
            EXPECT_EQ(gridTexts(grid(d), 0), c.ids);
            d.reject();
        });
        dialog.Open(kItems, 2, 2, kContendo2, pgWordSearch);
    }
}

TEST_F(WordSearchTest, AnApostropheIsPartOfTheValue) {
    TF_PesquisaGlobal5 dialog;
    // The stored name is "Corte D'Ávila", so this also shows that case is ignored for the accented
    // letter.
    answer([](QDialog& d) { typeAndEnter(d, QStringLiteral("d'ávila")); });
    EXPECT_EQ(dialog.Open(kItems, 1, 2, kContendo5, pgWordSearch).toInt(), 5);
    answer([](QDialog& d) {
        chooseColumn(d, QStringLiteral("NOME"), QStringLiteral("="));
        // Pasted unescaped into the statement, this text would close the quotes and make the
        // condition true for every row. An empty list shows that it was compared as a plain value.
        typeAndEnter(d, QStringLiteral("x' OR 'a'='a"));
        EXPECT_TRUE(gridTexts(grid(d), 0).isEmpty());
        d.reject();
    });
    dialog.Open(kItems, 1, 2, kContendo5, pgWordSearch);
}

TEST_F(WordSearchTest, ConditionsNeverAccumulateAndASearchKeepsTheChosenOrder) {
    TF_PesquisaGlobal2 dialog;
    answer([&](QDialog& d) {
        // Sorts by NOME before any search, so the order has to survive both searches below.
        clickTitle(grid(d), 1);
        typeAndEnter(d, QStringLiteral("picanha"));
        EXPECT_EQ(gridTexts(grid(d), 1), QStringList({"Picanha", "picanha suína"}));
        // If the first condition were still there, only ID 7 would match both. Getting Costela
        // suína as well shows that it was replaced.
        chooseColumn(d, QStringLiteral("GRUPO"), QStringLiteral("="));
        typeAndEnter(d, QStringLiteral("suino"));
        EXPECT_EQ(gridTexts(grid(d), 1), QStringList({"Costela suína", "picanha suína"}));
        // The statement is kept as lines, and only one of them may begin a condition.
        EXPECT_EQ(dialog.Query().sql().filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1);
        EXPECT_TRUE(dialog.Query().sqlText().endsWith(QStringLiteral("ORDER BY \"NOME\"\n")));
        d.reject();
    });
    dialog.Open(kItems, 2, 2, kContendo2, pgWordSearch);
}

TEST_F(WordSearchTest, AnEmptyContainsValueListsEveryRowWithTheColumnSet) {
    TF_PesquisaGlobal5 dialog;
    answer([&](QDialog& d) {
        EXPECT_FALSE(child<QToolButton>(d, "B_Localiza").isEnabled());
        chooseColumn(d, QStringLiteral("GRUPO"), QStringLiteral("Contendo"));
        value(d).clear();
        QTest::keyClick(&value(d), Qt::Key_F3); // searches even with the button disabled
        // ID 6 is missing because its GRUPO is null: an empty value still puts a condition on the
        // column.
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "2", "3", "4", "5", "7"}));
        typeText(&value(d), QStringLiteral("x"));
        EXPECT_TRUE(child<QToolButton>(d, "B_Localiza").isEnabled());
        d.reject();
    });
    dialog.Open(kItems, 2, 2, kContendo5, pgWordSearch);
}

TEST_F(WordSearchTest, RowidIsNeitherShownNorOfferedButCanBeTheAnswer) {
    struct Case {
        int defaultField;
        int selected;
        QString text;
    };
    TF_PesquisaGlobal5 dialog;
    // The default field counts ROWID but the box leaves it out, so field 2 is index 0 and field 3
    // is index 1. Field 1 is ROWID itself and selects nothing.
    for (const Case& c :
         {Case{2, 0, QStringLiteral("NOME")}, Case{1, -1, QString()}, Case{3, 1, QStringLiteral("GRUPO")}}) {
        SCOPED_TRACE(c.defaultField);
        answer([&](QDialog& d) {
            QComboBox& columns = child<QComboBox>(d, "ComboBox1");
            EXPECT_EQ(columns.count(), 2);
            EXPECT_EQ(columns.findText(QStringLiteral("ROWID"), Qt::MatchFixedString), -1);
            EXPECT_EQ(columns.currentIndex(), c.selected);
            EXPECT_EQ(columns.currentText(), c.text);
            // The column is hidden in the list but still part of its model, at index 0.
            EXPECT_TRUE(grid(d).isColumnHidden(0));
            EXPECT_FALSE(grid(d).isColumnHidden(1));
            grid(d).setFocus();
            QTest::keyClick(&grid(d), Qt::Key_Return);
        });
        const QVariant rowid = dialog.Open(kRowid, 1, c.defaultField, kContendo5, pgWordSearch);
        // Only its presence is checked, as the row's identifier is not a value the test table
        // defines.
        EXPECT_FALSE(rowid.isNull());
    }
}

TEST_F(WordSearchTest, SingleStyleHidesTheSearchButStillSortsAndAccepts) {
    TF_PesquisaGlobal5 dialog;
    answer([&](QDialog& d) {
        EXPECT_TRUE(child<QWidget>(d, "Panel1").isHidden());
        EXPECT_TRUE(child<QToolButton>(d, "B_Localiza").isHidden());
        EXPECT_FALSE(child<QAction>(d, "Pesquisar1").isEnabled());
        EXPECT_EQ(d.focusWidget(), &grid(d));
        // The text is kept to show that the search key leaves the statement as it was.
        const QString before = dialog.Query().sqlText();
        QTest::keyClick(&grid(d), Qt::Key_F3);
        EXPECT_EQ(dialog.Query().sqlText(), before);
        clickTitle(grid(d), 1);
        EXPECT_EQ(gridTexts(grid(d), 1).first(), QStringLiteral("Alcatra"));
        // Enter in the list accepts the current row, which after the sort is Alcatra, ID 2.
        QTest::keyClick(&grid(d), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(kItems, 1, 2, kContendo5, pgSingle).toInt(), 2);
}

TEST_F(WordSearchTest, OrderFieldGivesTheFirstOrderUntilATitleClick) {
    TF_PesquisaGlobal5 dialog;
    answer([&](QDialog& d) {
        QStringList groups = gridTexts(grid(d), 2);
        // SQLite sorts nulls first and PostgreSQL last, so the empty group of ID 6 is taken out
        // before the order is compared.
        groups.removeAll(QString());
        EXPECT_EQ(groups, QStringList({"BOVINO", "BOVINO", "BOVINO", "BOVINO", "SUINO", "SUINO"}));
        clickTitle(grid(d), 1);
        EXPECT_EQ(gridTexts(grid(d), 1).first(), QStringLiteral("Alcatra"));
        d.reject();
    });
    // The spaces around the name show that it need not be given trimmed.
    dialog.Open(kItems, 1, 2, kContendo5, pgWordSearch, QStringLiteral(" GRUPO "));
}

TEST_F(WordSearchTest, EnterOnThePanelSearchesWithoutAnsweringInTheSecondDialog) {
    TF_PesquisaGlobal2 dialog;
    answer([&](QDialog& d) {
        EXPECT_EQ(d.focusWidget(), &value(d));
        typeAndEnter(d, QStringLiteral("fral"));
        EXPECT_TRUE(d.isVisible());
        // Focus moves on to the list after the search, so a second Enter accepts the row.
        EXPECT_EQ(d.focusWidget(), &grid(d));
        QTest::keyClick(&grid(d), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(kItems, 2, 2, kContendo2, pgWordSearch).toString(), QStringLiteral("Fraldinha"));
}

TEST_F(WordSearchTest, ARowThatFailsToComeIsReportedAndTheListStopsThere) {
    TF_PesquisaGlobal2 dialog;
    answer([&](QDialog& d) {
        const auto check = testModel(grid(d));
        // The rows before the failing one (ID 7) came and stay; none comes after it.
        EXPECT_EQ(gridTexts(grid(d), 0), QStringList({"1", "2", "3", "4", "5", "6"}));
        // The first entry is the dialog and the second the error. Reading the whole list above
        // comes first, because it fetches the rows up to the failing one.
        ASSERT_EQ(recorder.shown().size(), 2);
        EXPECT_TRUE(recorder.shown().last().text.contains(QStringLiteral("ORA-01476")));
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    // The divisor is ID - 7, so IDs 1 to 6 give -6 to -1 and ID 7 divides by zero.
    dialog.Open(QStringLiteral("SELECT ID, 1 / (ID - 7) INVERSO FROM KORVA_TESTE.ITEM"), 1, 1, kContendo2,
                pgSingle);
}

TEST_F(WordSearchTest, AStatementThatCannotRunFailsBeforeShowing) {
    TF_PesquisaGlobal5 dialog;
    EXPECT_ANY_THROW(
        dialog.Open(QStringLiteral("SELECT NADA FROM KORVA_TESTE.NENHUMA"), 1, 1, 1, pgWordSearch));
    // The error reaches the caller as an exception, with neither a dialog nor a message shown.
    EXPECT_TRUE(recorder.shown().isEmpty());
}

} // namespace
