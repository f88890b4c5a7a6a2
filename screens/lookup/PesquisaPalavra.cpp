#include "PesquisaPalavra.h"

#include "LookupGrid.h"
#include "OperadoresPesquisa.h"
#include "connection_alias.h"
#include "db/query.h"
#include "ui/guard.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/query_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTableView>

namespace lookup {

WordSearchDialog::WordSearchDialog(QWidget* parent) : QDialog(parent), m_query(new db::Query(this)) {
    m_query->setDatabaseName(kSharedConnectionAlias);
    m_model = new ui::QueryModel(m_query, this);
}

WordSearchDialog::~WordSearchDialog() = default;

void WordSearchDialog::attach(const WordSearchWidgets& widgets, const QString& className) {
    m_w = widgets;
    m_className = className;
    guardarOperadores(*m_w.ComboBox2, className.toLatin1().constData());
    auto* rows = new ListRows(this);
    rows->setSourceModel(m_model);
    setupGrid(*m_w.DBGrid1, *rows, *m_query);
    new ui::KeyPreview(*this, [this](QKeyEvent& event) { return previewKey(event); });

    connect(m_w.B_OK, &QAbstractButton::clicked, this, ui::guard([this] { B_OKClick(); }));
    connect(m_w.B_Cancela, &QAbstractButton::clicked, this, ui::guard([this] { B_CancelaClick(); }));
    connect(m_w.searchButton, &QAbstractButton::clicked, this, ui::guard([this] { searchClick(); }));
    connect(m_w.DBGrid1, &QTableView::doubleClicked, this, ui::guard([this] { DBGrid1DblClick(); }));
    connect(m_w.DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            ui::guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(m_w.Pesquisar1, &QAction::triggered, this, ui::guard([this] { Pesquisar1Click(); }));
    connect(m_w.OK1, &QAction::triggered, this, ui::guard([this] { OK1Click(); }));
    connect(m_w.Cancela1, &QAction::triggered, this, ui::guard([this] { Cancela1Click(); }));
    connect(m_w.Localizar1, &QAction::triggered, this, ui::guard([this] { Localizar1Click(); }));

    setContextMenuPolicy(Qt::CustomContextMenu);
    m_w.DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_w.searchMenuOwner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_w.PopupMenu1->popup(mapToGlobal(at)); });
    connect(m_w.DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_w.PopupMenu1->popup(m_w.DBGrid1->viewport()->mapToGlobal(at)); });
    connect(m_w.searchMenuOwner, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_w.PopupMenu2->popup(m_w.searchMenuOwner->mapToGlobal(at)); });
}

// The menus' shortcuts: Enter searches where the search menu belongs and accepts everywhere else; F3
// searches again; Esc cancels.
bool WordSearchDialog::previewKey(QKeyEvent& event) {
    if (ui::isEnterKey(event)) {
        QWidget* focused = focusWidget();
        const bool inSearch =
            focused && (focused == m_w.searchMenuOwner || m_w.searchMenuOwner->isAncestorOf(focused));
        if (inSearch)
            Localizar1Click();
        else
            OK1Click();
        return true;
    }
    if (event.modifiers() != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F3) {
        if (m_w.Pesquisar1->isEnabled())
            Pesquisar1Click();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        Cancela1Click();
        return true;
    }
    return false;
}

QVariant WordSearchDialog::openFramed(const QStringList& frame, int resultField, int defaultField,
                                      int defaultOperator, pgStyle style, bool skipRowid) {
    const auto closer = qScopeGuard([this] { m_query->close(); });
    m_query->close();
    m_query->setSql(frame);
    m_query->open();
    const bool wordSearch = style == pgWordSearch;
    m_w.searchButton->setVisible(wordSearch);
    m_w.Panel1->setVisible(wordSearch);
    m_w.Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        fillColumnList(defaultField, skipRowid);
        m_w.ComboBox2->setCurrentIndex(defaultOperator - 1);
    }
    m_style = style;
    const ui::ShownBox shown{ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(), m_className};
    const int result = ui::Messages::exec(*this, shown, [this](QDialog&) {
        if (isVisible())
            OK1Click();
    });
    if (result != QDialog::Accepted)
        return {};
    return m_query->field(resultField - 1).toVariant();
}

// The statement's columns; the preselected entry counts a ROWID column even when it is left out.
void WordSearchDialog::fillColumnList(int defaultField, bool skipRowid) {
    QComboBox& columns = *m_w.ComboBox1;
    columns.clear();
    columns.addItems(m_query->fieldNames());
    int rowid = -1;
    if (skipRowid)
        for (int i = 0; i < columns.count(); ++i)
            if (columns.itemText(i).toUpper() == QLatin1String("ROWID"))
                rowid = i;
    columns.setCurrentIndex(defaultField - 1);
    if (rowid < 0)
        return;
    const bool rowidSelected = columns.currentIndex() == rowid;
    columns.removeItem(rowid);
    if (rowidSelected)
        columns.setCurrentIndex(-1);
}

void WordSearchDialog::search() {
    const WaitCursor wait;
    const Condition c =
        withCondition(m_query->sql(), m_w.ComboBox1->currentText(),
                      caseOptionOf(m_w.RadioMaiuscula->isChecked(), m_w.RadioMinuscula->isChecked()),
                      operadorEscolhido(*m_w.ComboBox2), m_w.Word_Search->text());
    openWith(*m_query, c.lines, c.value);
}

void WordSearchDialog::FormShow() {
    if (m_style == pgWordSearch) {
        m_w.Word_Search->setFocus();
        m_w.Word_Search->selectAll();
    } else {
        m_w.DBGrid1->setFocus();
    }
}

void WordSearchDialog::Localizar1Click() {
    searchClick();
    m_w.DBGrid1->setFocus();
}

void WordSearchDialog::Pesquisar1Click() {
    searchClick();
}

void WordSearchDialog::B_OKClick() {
    accept();
}

void WordSearchDialog::OK1Click() {
    B_OKClick();
}

void WordSearchDialog::DBGrid1DblClick() {
    B_OKClick();
}

void WordSearchDialog::B_CancelaClick() {
    reject();
}

void WordSearchDialog::Cancela1Click() {
    B_CancelaClick();
}

// Always ascending; the condition, which lies before the ORDER BY marker, stays.
void WordSearchDialog::DBGrid1TitleClick(int column) {
    if (column < 0 || column >= m_query->fieldCount())
        return;
    const WaitCursor wait;
    const db::Param* bound = m_query->params().find(valueParameter());
    const QString value = bound ? bound->value.asText() : QString();
    openWith(*m_query, withTitleOrder(m_query->sql(), m_query->fieldNames().at(column)), value);
}

void WordSearchDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

} // namespace lookup
