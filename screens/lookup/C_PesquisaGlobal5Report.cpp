#include "C_PesquisaGlobal5Report.h"

#include "CoresAtivo.h"
#include "LookupGrid.h"
#include "OperadoresPesquisa.h"
#include "connection_alias.h"
#include "db/query.h"
#include "ui/guard.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/query_model.h"
#include "ui_C_PesquisaGlobal5Report.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <stdexcept>

namespace {

const QString selectionField = QStringLiteral("SEL");

// The grid binds the selection column and nine more in multi-select mode, nine otherwise.
int maxColumns(bool multi) {
    return multi ? 10 : 9;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal5Report>()), m_query(new db::Query(this)) {
    m_ui->setupUi(this);
    lookup::guardarOperadores(*m_ui->ComboBox2, "TF_PesquisaGlobal5Report");
    m_query->setDatabaseName(kSharedConnectionAlias);
    // Ticks are edits of the result kept in memory; none ever reaches the database.
    m_query->setCachedUpdates(true);
    m_model = new ui::QueryModel(m_query, this);
    m_colours = new lookup::ActiveFlagColours(this);
    m_colours->setSourceModel(m_model);
    lookup::setupGrid(*m_ui->cxGrid1, *m_colours, *m_query);
    m_ui->cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Content widths from about a screenful of rows, not from every row fetched.
    m_ui->cxGrid1->horizontalHeader()->setResizeContentsPrecision(40);
    QPalette palette = m_ui->cxGrid1->palette();
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::white);
    m_ui->cxGrid1->setPalette(palette);
    new ui::KeyPreview(*this, [this](QKeyEvent& event) { return previewKey(event); });
    connectHandlers();
    FormCreate();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::connectHandlers() {
    connect(m_ui->B_OK, &QToolButton::clicked, this, ui::guard([this] { B_OKClick(); }));
    connect(m_ui->B_Cancela, &QToolButton::clicked, this, ui::guard([this] { B_CancelaClick(); }));
    connect(m_ui->B_Localiza, &QToolButton::clicked, this, ui::guard([this] { B_LocalizaClick(); }));
    connect(m_ui->chkAtivos, &QCheckBox::clicked, this, ui::guard([this] { chkAtivosClick(); }));
    connect(m_ui->chkInativos, &QCheckBox::clicked, this, ui::guard([this] { chkInativosClick(); }));
    connect(m_ui->Word_Search, &QLineEdit::textChanged, this, ui::guard([this] { Word_SearchChange(); }));
    connect(m_ui->Localizar1, &QAction::triggered, this, ui::guard([this] { Localizar1Click(); }));
    connect(m_ui->Pesquisar1, &QAction::triggered, this, ui::guard([this] { Pesquisar1Click(); }));
    connect(m_ui->OK1, &QAction::triggered, this, ui::guard([this] { OK1Click(); }));
    connect(m_ui->Cancela1, &QAction::triggered, this, ui::guard([this] { Cancela1Click(); }));
    connect(m_ui->cxGrid1, &QTableView::doubleClicked, this,
            ui::guard([this] { cxGrid1DBTableView1DblClick(); }));
    connect(m_ui->b_SelecionarTodos, &QToolButton::clicked, this,
            ui::guard([this] { b_SelecionarTodosClick(); }));
    connect(m_ui->b_DesmarcarTodos, &QToolButton::clicked, this,
            ui::guard([this] { b_DesmarcarTodosClick(); }));
    connect(m_ui->b_InverterSelecao, &QToolButton::clicked, this,
            ui::guard([this] { b_InverterSelecaoClick(); }));
    connect(m_query, &db::Query::afterOpen, this, [this] { applyColumnVisibility(); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_ui->PopupMenu1->popup(mapToGlobal(at)); });
    m_ui->Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_ui->PopupMenu2->popup(m_ui->Word_Search->mapToGlobal(at)); });
}

// The menus' shortcuts: Enter in the value box searches; anywhere else it accepts. F3 searches, Esc
// cancels.
bool TF_PesquisaGlobal5Report::previewKey(QKeyEvent& event) {
    if (ui::isEnterKey(event)) {
        if (focusWidget() == m_ui->Word_Search)
            Localizar1Click();
        else
            OK1Click();
        return true;
    }
    if (event.modifiers() != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F3) {
        if (m_ui->Pesquisar1->isEnabled())
            Pesquisar1Click();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        Cancela1Click();
        return true;
    }
    return false;
}

void TF_PesquisaGlobal5Report::FormCreate() {
    InicializarParametros();
}

void TF_PesquisaGlobal5Report::InicializarParametros() {
    parametrosPesquisa = TParametrosPesquisa{};
}

QStringList TF_PesquisaGlobal5Report::frame() const {
    return lookup::framedStatement(QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql,
                                   QStringLiteral(") T "));
}

void TF_PesquisaGlobal5Report::MontarConsulta() {
    m_query->close();
    m_query->setSql(frame());
    m_query->open();
}

QVariant TF_PesquisaGlobal5Report::openStatement(const QString& sql, bool multiSelect, int defaultField) {
    parametrosPesquisa.Sql = sql;
    parametrosPesquisa.utilizaMultiplasSelecao = multiSelect;
    parametrosPesquisa.DefaultField = defaultField;
    const std::optional<QStringList> list = Open();
    return list ? QVariant(*list) : QVariant();
}

// Any failure ends the call without a message: the parameters go back to their defaults and the caller
// gets no list, or the list as far as it was filled.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> list;
    ++m_openSerial;
    m_inOpen = true;
    const auto end = qScopeGuard([this] {
        m_inOpen = false;
        m_query->close();
    });
    try {
        openSteps(list);
    } catch (const std::exception& error) {
        qWarning("Report lookup ended by a failure: %s", error.what());
        InicializarParametros();
    } catch (...) {
        qWarning("Report lookup ended by an unknown failure");
        InicializarParametros();
    }
    return list;
}

void TF_PesquisaGlobal5Report::openSteps(std::optional<QStringList>& list) {
    TParametrosPesquisa& p = parametrosPesquisa;
    m_multi = p.utilizaMultiplasSelecao;
    m_ui->pnlMultiplasSelecao->setVisible(m_multi);
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    const bool active = !p.nomeCampoAtivo.isEmpty();
    m_ui->pnlAtivo->setVisible(active);
    m_ui->chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
    m_ui->chkInativos->setVisible(!p.EscondeCheckAtivoInativo);
    m_colours->setMarkInactive(active);
    m_model->setCheckField(m_multi ? selectionField : QString());
    m_hideLastColumn = false;
    MontarConsulta();
    m_ui->B_Localiza->show();
    m_ui->Panel1->show();
    m_ui->Pesquisar1->setEnabled(true);
    prepareColumns();
    m_ui->ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
    m_ui->ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);

    const ui::ShownBox shown{ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(),
                             QStringLiteral("TF_PesquisaGlobal5Report")};
    const int result = ui::Messages::exec(*this, shown, [this](QDialog&) {
        if (isVisible())
            OK1Click();
    });
    if (result != QDialog::Accepted)
        return;
    fillAnswer(list.emplace(), p.ResultField.toInt());
    InicializarParametros();
}

// The column list offers the statement's columns without the selection and active-flag columns; the
// grid shows the selection column as check boxes and hides the active flag, which is the last column.
void TF_PesquisaGlobal5Report::prepareColumns() {
    const QStringList names = m_query->fieldNames();
    if (names.size() > maxColumns(m_multi))
        throw std::runtime_error("The statement has more columns than the report lookup can show");
    const QString activeName = parametrosPesquisa.nomeCampoAtivo;
    m_colours->setFlagColumn(activeName.isEmpty() ? -1 : m_query->fieldIndex(activeName));
    QComboBox& columns = *m_ui->ComboBox1;
    columns.clear();
    columns.addItems(names);
    int activeEntry = -1;
    int selectionEntry = -1;
    for (int i = 0; i < names.size(); ++i) {
        const QString upper = names.at(i).toUpper();
        if (!activeName.isEmpty() && upper == activeName)
            activeEntry = i;
        if (m_multi && upper == selectionField)
            selectionEntry = i;
    }
    if (activeEntry >= 0) {
        columns.removeItem(activeEntry);
        if (selectionEntry > activeEntry)
            --selectionEntry;
    }
    m_hideLastColumn = activeEntry >= 0;
    applyColumnVisibility();
    if (m_multi && !names.isEmpty())
        m_model->setCaption(names.first(), QString());
    m_fitColumns = columns.count() > 3;
    m_ui->cxGrid1->horizontalHeader()->setSectionResizeMode(m_fitColumns ? QHeaderView::Interactive
                                                                         : QHeaderView::Stretch);
    if (selectionEntry >= 0)
        columns.removeItem(selectionEntry);
}

void TF_PesquisaGlobal5Report::applyColumnVisibility() {
    const int count = m_query->fieldCount();
    for (int i = 0; i < count; ++i)
        m_ui->cxGrid1->setColumnHidden(i, m_hideLastColumn && i == count - 1);
}

// Multi-select: one row gives all its columns, else every ticked row gives its answer column. Otherwise
// the current row's columns. Null values read as empty texts.
void TF_PesquisaGlobal5Report::fillAnswer(QStringList& texts, int resultField) {
    const auto allColumns = [&] {
        for (int i = 0; i < m_query->fieldCount(); ++i)
            texts << m_query->field(i).asText();
    };
    if (!m_multi || lookup::countUpToTwo(*m_query) == lookup::RowCount::One) {
        allColumns();
        return;
    }
    for (m_query->first(); !m_query->eof(); m_query->next())
        if (m_query->field(selectionField).asInteger() == 1)
            texts << m_query->field(resultField).asText();
}

// A screen too narrow for the search panel's one row (a large font on a small screen): its case and
// state options go to a row of their own below it.
void TF_PesquisaGlobal5Report::caberNaTela() {
    const QSize room = ui::availableClientSize(*this);
    if (room.isEmpty() || minimumSizeHint().width() <= room.width() ||
        m_ui->CaseOptions->parentWidget() != m_ui->Panel1)
        return;
    auto* linha = new QFrame(this);
    linha->setObjectName(QStringLiteral("Panel1Opcoes"));
    auto* opcoes = new QHBoxLayout(linha);
    opcoes->setContentsMargins(m_ui->Panel1Layout->contentsMargins());
    for (QWidget* w : {static_cast<QWidget*>(m_ui->CaseOptions), static_cast<QWidget*>(m_ui->pnlAtivo)}) {
        m_ui->Panel1Layout->removeWidget(w);
        opcoes->addWidget(w);
    }
    opcoes->addStretch(1);
    m_ui->FormLayout->insertWidget(m_ui->FormLayout->indexOf(m_ui->Panel1) + 1, linha);
    linha->setVisible(m_ui->Panel1->isVisibleTo(this));
    m_ui->FormLayout->activate();
}

// Shown by a modal loop: the show handler runs once the window is up, so that a search that answers at
// once can close it cleanly.
void TF_PesquisaGlobal5Report::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (showing) {
        caberNaTela();
        ui::centerOnScreen(*this);
    }
    QDialog::setVisible(visible);
    if (!showing)
        return;
    m_showing = true;
    ui::guarded([this] { FormShow(); });
    m_showing = false;
    ui::guarded([this] { fitColumns(); });
}

// Many columns: each as wide as its content in the first rows, then the person's to resize.
void TF_PesquisaGlobal5Report::fitColumns() {
    if (!m_fitColumns || !isVisible())
        return;
    if (m_colours->canFetchMore({}))
        m_colours->fetchMore({});
    m_ui->cxGrid1->resizeColumnsToContents();
}

void TF_PesquisaGlobal5Report::done(int result) {
    FormCloseQuery(result);
    QDialog::done(result);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(int result) {
    if (result != QDialog::Accepted)
        InicializarParametros();
}

// Every show starts with active records only and searches with the value left from the last call.
void TF_PesquisaGlobal5Report::FormShow() {
    m_ui->Word_Search->setFocus();
    m_ui->Word_Search->selectAll();
    m_ui->chkAtivos->setChecked(true);
    m_ui->chkInativos->setChecked(false);
    B_LocalizaClick();
}

bool TF_PesquisaGlobal5Report::activeFilterShown() const {
    return !m_ui->pnlAtivo->isHidden();
}

QString TF_PesquisaGlobal5Report::activeFilterLine() const {
    const bool active = m_ui->chkAtivos->isChecked();
    const bool inactive = m_ui->chkInativos->isChecked();
    if (active == inactive)
        return {};
    const QString column = lookup::quoteIdentifier(parametrosPesquisa.nomeCampoAtivo.toUpper());
    return QStringLiteral(" AND ") + column + (active ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 "));
}

// The statement afresh with the panel's condition, and the active filter after it (the ORDER BY marker
// between them is a comment). One row answers at once; with more, the first row is current and the
// action that searched ends here.
void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    if (activeFilterShown() && !m_ui->chkAtivos->isChecked() && !m_ui->chkInativos->isChecked()) {
        ui::Messages::information(this, tr("Informação"),
                                  tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    const lookup::WaitCursor wait;
    lookup::Condition c = lookup::withCondition(
        frame(), m_ui->ComboBox1->currentText(),
        lookup::caseOptionOf(m_ui->RadioMaiuscula->isChecked(), m_ui->RadioMinuscula->isChecked()),
        lookup::operadorEscolhido(*m_ui->ComboBox2), m_ui->Word_Search->text());
    if (activeFilterShown())
        c.lines << activeFilterLine();
    lookup::openWith(*m_query, c.lines, c.value);
    lookup::answerSingleRow(*m_query, [this] { B_OKClick(); });
}

void TF_PesquisaGlobal5Report::chkAtivosClick() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::chkInativosClick() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::Word_SearchChange() {
    m_ui->B_Localiza->setEnabled(!m_ui->Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5Report::Localizar1Click() {
    B_LocalizaClick();
    m_ui->cxGrid1->setFocus();
}

void TF_PesquisaGlobal5Report::Pesquisar1Click() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_OKClick() {
    if (!m_showing || !testAttribute(Qt::WA_ShowModal)) {
        done(QDialog::Accepted);
        return;
    }
    // Answered while a modal loop is being started: a dialog hidden before its loop runs would never end
    // that loop, so the answer closes it from inside the loop.
    const int serial = m_openSerial;
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            if (m_inOpen && serial == m_openSerial && isVisible())
                done(QDialog::Accepted);
        },
        Qt::QueuedConnection);
}

void TF_PesquisaGlobal5Report::OK1Click() {
    B_OKClick();
}

void TF_PesquisaGlobal5Report::B_CancelaClick() {
    done(QDialog::Rejected);
}

void TF_PesquisaGlobal5Report::Cancela1Click() {
    B_CancelaClick();
}

// In multi-select mode the double-clicked row is ticked too, so the answer is every ticked row plus it.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (m_query->isEmpty())
        return;
    if (m_multi) {
        m_query->edit();
        m_query->setField(selectionField, db::Value::integer(1));
        m_query->post();
    }
    B_OKClick();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    setSelection([](std::int64_t) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    setSelection([](std::int64_t) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    setSelection([](std::int64_t sel) { return sel == 0 ? 1 : 0; });
}

// Visits every row in the list's order; the current row is the same afterwards.
void TF_PesquisaGlobal5Report::setSelection(const std::function<std::int64_t(std::int64_t)>& newValue) {
    if (m_query->isEmpty())
        return;
    const int remembered = m_query->recNo();
    m_query->first();
    while (true) {
        if (!m_query->active())
            m_query->open();
        m_query->edit();
        m_query->setField(selectionField,
                          db::Value::integer(newValue(m_query->field(selectionField).asInteger())));
        m_query->post();
        m_query->next();
        if (m_query->eof())
            break;
    }
    m_query->moveTo(remembered);
}

void TF_PesquisaGlobal5Report::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
