#pragma once

#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <memory>

class QKeyEvent;
class QTableView;

namespace db {
class Query;
}
namespace ui {
class QueryModel;
}
namespace Ui {
class TF_PesquisaGlobal;
}

// Sorts a grid's query by the clicked column, ascending on the first click and toggling after; the
// statement's own outer filter is kept. A statement that fails sorted shows "Erro no filtro!", gets its
// old text back and ends the handler silently. A grid that shows no query is left as it is.
void OrdenarPelaColuna(QTableView& grid, int column);

// The generic pick-a-record dialog. The caller writes a select statement into Query() (with the text
// parameter WordSearch when the search panel is wanted), says which column is the answer, and calls
// Open(). One instance serves the whole module, so what a caller sets stays set for the next one.
class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // 1-based position in the select list of the column whose value Open returns.
    int ResultField = 1;
    // Shows the search panel; the statement then filters with LIKE on the parameter WordSearch.
    bool WordSearch = false;

    db::Query& Query() const { return *m_query; }

    // Shows the dialog modally: the answer column of the accepted row, or null when cancelled.
    QVariant Open();
    // Open with the statement, the answer column and the search panel given at once, for a host that
    // reaches the module's dialog through Qt's meta-object system.
    Q_INVOKABLE QVariant openStatement(const QString& sql, int resultField, bool wordSearch);
    // Column `index` (1-based) of the row accepted last; null outside 1..number of columns.
    QVariant GetResults(int index) const;

public slots:
    void FormShow();
    void B_PesquisaClick();
    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column);
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar2Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectHandlers();
    bool previewKey(QKeyEvent& event);
    QString searchPattern() const;

    std::unique_ptr<Ui::TF_PesquisaGlobal> m_ui;
    db::Query* m_query = nullptr;
    ui::QueryModel* m_model = nullptr;
    QVariantList Results;
};
