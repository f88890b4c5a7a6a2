#pragma once

#include "PesquisaComum.h"

#include <QDialog>
#include <QVariant>

class QAbstractButton;
class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}

namespace lookup {

// The controls of a word-search dialog's form.
struct WordSearchWidgets {
    QTableView* DBGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr; // the statement's columns
    QComboBox* ComboBox2 = nullptr; // the operators
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QAbstractButton* searchButton = nullptr;
    QAbstractButton* B_OK = nullptr;
    QAbstractButton* B_Cancela = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QAction* Localizar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QWidget* searchMenuOwner = nullptr; // where Enter searches (PopupMenu2's control)
};

// The widgets of a word-search form made from its .ui file; the forms differ only in their search button
// and in the control where Enter searches.
template <typename Form>
WordSearchWidgets wordSearchWidgets(Form& ui, QAbstractButton* searchButton, QWidget* searchMenuOwner) {
    WordSearchWidgets w;
    w.DBGrid1 = ui.DBGrid1;
    w.Panel1 = ui.Panel1;
    w.ComboBox1 = ui.ComboBox1;
    w.ComboBox2 = ui.ComboBox2;
    w.Word_Search = ui.Word_Search;
    w.RadioMaiuscula = ui.RadioMaiuscula;
    w.RadioMinuscula = ui.RadioMinuscula;
    w.searchButton = searchButton;
    w.B_OK = ui.B_OK;
    w.B_Cancela = ui.B_Cancela;
    w.Pesquisar1 = ui.Pesquisar1;
    w.OK1 = ui.OK1;
    w.Cancela1 = ui.Cancela1;
    w.Localizar1 = ui.Localizar1;
    w.PopupMenu1 = ui.PopupMenu1;
    w.PopupMenu2 = ui.PopupMenu2;
    w.searchMenuOwner = searchMenuOwner;
    return w;
}

// What the two word-search dialogs share: the caller's statement framed and filtered by one condition
// (column, operator, value, case option), sorted by a clicked title, answered by one column of the
// accepted row. The derived dialog owns the form and names its search button.
class WordSearchDialog : public QDialog {
    Q_OBJECT
public:
    ~WordSearchDialog() override;

    db::Query& Query() const { return *m_query; }
    // The predicate of one condition: its text binds the value (lookup::valueParameter()).
    static Predicate Predicado(const QString& operador, const QString& valor) {
        return predicate(operador, valor);
    }

public slots:
    virtual void FormShow();
    void Localizar1Click();
    void Pesquisar1Click();
    void B_OKClick();
    void OK1Click();
    void DBGrid1DblClick();
    void B_CancelaClick();
    void Cancela1Click();
    void DBGrid1TitleClick(int column);

protected:
    explicit WordSearchDialog(QWidget* parent);
    // Wires the form's controls; called once by the derived dialog after it has built its form.
    void attach(const WordSearchWidgets& widgets, const QString& className);
    const WordSearchWidgets& widgets() const { return m_w; }
    ui::QueryModel& model() const { return *m_model; }

    // Opening with the framed statement; `skipRowid` leaves a ROWID column out of the column list.
    QVariant openFramed(const QStringList& frame, int resultField, int defaultField, int defaultOperator,
                        pgStyle style, bool skipRowid);
    // The derived dialog's search button action.
    virtual void searchClick() = 0;
    // The condition of the panel applied: the statement rewritten after its WHERE marker and opened.
    void search();
    pgStyle style() const { return m_style; }

    void showEvent(QShowEvent* event) override;

private:
    void fillColumnList(int defaultField, bool skipRowid);
    bool previewKey(QKeyEvent& event);

    WordSearchWidgets m_w;
    QString m_className;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
    pgStyle m_style = pgWordSearch;
};

} // namespace lookup
