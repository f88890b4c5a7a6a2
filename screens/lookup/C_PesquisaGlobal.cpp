#include "C_PesquisaGlobal.h"

#include "LookupGrid.h"
#include "OrdenacaoSql.h"
#include "PesquisaComum.h"
#include "connection_alias.h"
#include "db/query.h"
#include "ui/guard.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/query_model.h"
#include "ui_C_PesquisaGlobal.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QShowEvent>
#include <optional>

namespace {

void restoreValues(db::ParamList& params, const db::ParamList& saved) {
    for (const db::Param& p : saved.items())
        if (db::Param* now = params.find(p.name)) {
            now->value = p.value;
            now->bound = p.bound;
        }
}

} // namespace

void OrdenarPelaColuna(QTableView& grid, int column) {
    const lookup::WaitCursor wait;
    db::Query* query = lookup::queryOf(grid);
    if (!query || column < 0 || column >= query->fieldCount())
        return;
    const QStringList oldLines = query->sql();
    std::optional<db::ParamList> saved;
    if (query->params().count() > 0)
        saved = query->params();
    const QString sorted = lookup::sortedStatement(query->sqlText(), query->fieldNames().at(column));
    query->setSqlText(sorted);
    if (saved)
        restoreValues(query->params(), *saved);
    try {
        query->close();
        query->open();
    } catch (const std::exception&) {
        ui::Messages::error(grid.window(), QCoreApplication::translate("TF_PesquisaGlobal", "Erro"),
                            QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"));
        query->setSql(oldLines);
        if (saved)
            restoreValues(query->params(), *saved);
        query->close();
        query->open();
        throw ui::Abort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal>()), m_query(new db::Query(this)) {
    m_ui->setupUi(this);
    m_query->setDatabaseName(kSharedConnectionAlias);
    m_model = new ui::QueryModel(m_query, this);
    auto* rows = new lookup::ListRows(this);
    rows->setSourceModel(m_model);
    lookup::setupGrid(*m_ui->DBGrid1, *rows, *m_query);
    new ui::KeyPreview(*this, [this](QKeyEvent& event) { return previewKey(event); });
    connectHandlers();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::connectHandlers() {
    connect(m_ui->B_Pesquisa, &QToolButton::clicked, this, ui::guard([this] { B_PesquisaClick(); }));
    connect(m_ui->B_OK, &QToolButton::clicked, this, ui::guard([this] { B_OKClick(); }));
    connect(m_ui->B_Cancela, &QToolButton::clicked, this, ui::guard([this] { B_CancelaClick(); }));
    connect(m_ui->DBGrid1, &QTableView::doubleClicked, this, ui::guard([this] { DBGrid1DblClick(); }));
    connect(m_ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            ui::guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(m_ui->Pesquisar1, &QAction::triggered, this, ui::guard([this] { Pesquisar1Click(); }));
    connect(m_ui->OK1, &QAction::triggered, this, ui::guard([this] { OK1Click(); }));
    connect(m_ui->Cancela1, &QAction::triggered, this, ui::guard([this] { Cancela1Click(); }));
    connect(m_ui->Pesquisar2, &QAction::triggered, this, ui::guard([this] { Pesquisar2Click(); }));
    connect(m_ui->DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_ui->PopupMenu1->popup(m_ui->DBGrid1->viewport()->mapToGlobal(at));
    });
    connect(m_ui->Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_ui->PopupMenu2->popup(m_ui->Panel1->mapToGlobal(at)); });
}

// The menus' shortcuts: the search panel's Enter searches; the list's Enter accepts, F3 searches again and
// Esc cancels.
bool TF_PesquisaGlobal::previewKey(QKeyEvent& event) {
    QWidget* focused = focusWidget();
    const bool inPanel = focused && m_ui->Panel1->isAncestorOf(focused);
    const bool inGrid = focused == m_ui->DBGrid1;
    if (ui::isEnterKey(event) && inPanel) {
        Pesquisar2Click();
        return true;
    }
    if (!inGrid)
        return false;
    if (ui::isEnterKey(event)) {
        OK1Click();
        return true;
    }
    if (event.key() == Qt::Key_F3 && event.modifiers() == Qt::NoModifier) {
        if (m_ui->Pesquisar1->isEnabled())
            Pesquisar1Click();
        return true;
    }
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        Cancela1Click();
        return true;
    }
    return false;
}

QVariant TF_PesquisaGlobal::openStatement(const QString& sql, int resultField, bool wordSearch) {
    Query().setSqlText(sql);
    ResultField = resultField;
    WordSearch = wordSearch;
    return Open();
}

QVariant TF_PesquisaGlobal::Open() {
    const auto closer = qScopeGuard([this] { m_query->close(); });
    const ui::ShownBox shown{ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(),
                             QStringLiteral("TF_PesquisaGlobal")};
    const int result = ui::Messages::exec(*this, shown, [this](QDialog&) {
        if (isVisible())
            OK1Click();
    });
    if (result != QDialog::Accepted)
        return {};
    const QVariant answer = m_query->field(ResultField - 1).toVariant();
    QVariantList values;
    for (int i = 0; i < m_query->fieldCount(); ++i)
        values << m_query->field(i).toVariant();
    Results = values;
    return answer;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > Results.size())
        return {};
    return Results.at(index - 1);
}

void TF_PesquisaGlobal::FormShow() {
    m_ui->Pesquisar1->setEnabled(WordSearch);
    m_ui->Word_Search->clear();
    m_query->close();
    if (WordSearch) {
        m_ui->Panel1->show();
        m_ui->Word_Search->setFocus();
        m_query->setText(QStringLiteral("WordSearch"), searchPattern());
    } else {
        m_ui->Panel1->hide();
    }
    m_query->open();
}

// The typed text, upper-cased and trimmed, as the pattern of the checked match mode.
QString TF_PesquisaGlobal::searchPattern() const {
    const QString t = m_ui->Word_Search->text().toUpper().trimmed();
    if (m_ui->RadioButton1->isChecked())
        return u'%' + t + u'%';
    if (m_ui->RadioButton2->isChecked())
        return t + u'%';
    return u'%' + t;
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    m_query->close();
    m_query->setText(QStringLiteral("WordSearch"), searchPattern());
    m_query->open();
}

void TF_PesquisaGlobal::B_OKClick() {
    accept();
}

void TF_PesquisaGlobal::B_CancelaClick() {
    reject();
}

void TF_PesquisaGlobal::DBGrid1DblClick() {
    B_OKClick();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    OrdenarPelaColuna(*m_ui->DBGrid1, column);
}

void TF_PesquisaGlobal::Pesquisar1Click() {
    B_PesquisaClick();
}

void TF_PesquisaGlobal::OK1Click() {
    B_OKClick();
}

void TF_PesquisaGlobal::Cancela1Click() {
    B_CancelaClick();
}

void TF_PesquisaGlobal::Pesquisar2Click() {
    B_PesquisaClick();
    m_ui->DBGrid1->setFocus();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ui::centerOnScreen(*this);
    ui::guarded([this] { FormShow(); });
}

void TF_PesquisaGlobal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
