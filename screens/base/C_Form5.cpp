#include "C_Form5.h"

#include "ui/guard.h"
#include "ui/keypreview.h"
#include "ui/navigation.h"
#include "ui_C_Form5.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent), m_ui(std::make_unique<Ui::TF_Single_Form5>()) {
    m_ui->setupUi(this);
    m_textoSair = m_ui->B_Sair->text();
    setSizable(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ToolBar1()->addWidget(m_ui->B_Sair);
    new ui::KeyPreview(*this, [this](QKeyEvent& event) { return previewKey(event); });

    connect(m_ui->B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    connect(m_ui->Sair1, &QAction::triggered, this, ui::guard([this] { Sair1Click(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_ui->PopupMenu3->popup(mapToGlobal(at)); });
}

TF_Single_Form5::~TF_Single_Form5() = default;

QToolButton* TF_Single_Form5::B_Sair() const {
    return m_ui->B_Sair;
}

QMenu* TF_Single_Form5::PopupMenu3() const {
    return m_ui->PopupMenu3;
}

QAction* TF_Single_Form5::Sair1() const {
    return m_ui->Sair1;
}

void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormDestroy() {}

bool TF_Single_Form5::FormKeyDown(QKeyEvent&) {
    return false;
}

// Enter moves to the next control, except where Enter has a meaning of its own: a grid selects its next
// column and keeps the key, a multi-line text or an item view gets the key as it is.
bool TF_Single_Form5::FormKeyPress(QKeyEvent& event) {
    if (!ui::isEnterKey(event))
        return false;
    QWidget* focused = focusWidget();
    if (QAbstractItemView* view = ui::enclosingItemView(focused)) {
        auto* grid = qobject_cast<QTableView*>(view);
        if (grid && focused == view)
            ui::selectNextColumn(*grid);
        return false;
    }
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;
    focusNextChild();
    return true;
}

void TF_Single_Form5::B_SairClick() {
    // Modal: ends the loop with the cancel result. Non-modal: hides the screen.
    close();
}

void TF_Single_Form5::Sair1Click() {
    // Through the button, so that whatever the derived screen bound to it runs.
    m_ui->B_Sair->click();
}

// A derived screen that gave the exit button a caption of its own (the label query's "<F10> &Sair") sets
// it again itself.
void TF_Single_Form5::changeEvent(QEvent* event) {
    TF_Global_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const bool proprio = m_ui->B_Sair->text() != m_textoSair;
    const QString texto = m_ui->B_Sair->text();
    m_ui->retranslateUi(this);
    m_textoSair = m_ui->B_Sair->text();
    if (proprio)
        m_ui->B_Sair->setText(texto);
    fitToolBarButtons();
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

bool TF_Single_Form5::previewKey(QKeyEvent& event) {
    // The exit shortcut comes before every control. A key press of it arrives here only when the
    // shortcut did not fire (a control claimed the key, or the window is not the active one).
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && m_ui->Sair1->isEnabled()) {
        m_ui->Sair1->trigger();
        return true;
    }
    if (FormKeyDown(event))
        return true;
    if (event.text().isEmpty() && !ui::isEnterKey(event))
        return false;
    return FormKeyPress(event);
}
