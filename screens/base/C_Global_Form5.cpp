#include "C_Global_Form5.h"

#include "ui/navigation.h"
#include "ui_C_Global_Form5.h"

#include <QAbstractButton>
#include <QShowEvent>
#include <QToolBar>
#include <algorithm>

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TF_Global_Form5>()) {
    m_ui->setupUi(this);
    m_placeholder = windowTitle();
}

TF_Global_Form5::~TF_Global_Form5() = default;

QFrame* TF_Global_Form5::Panel_ToolBar() const {
    return m_ui->Panel_ToolBar;
}

QFrame* TF_Global_Form5::Bevel_Panel() const {
    return m_ui->Bevel_Panel;
}

QFrame* TF_Global_Form5::Panel_TopToolBar() const {
    return m_ui->Panel_TopToolBar;
}

QToolBar* TF_Global_Form5::ToolBar1() const {
    return m_ui->ToolBar1;
}

QFrame* TF_Global_Form5::Panel_Separator_1() const {
    return m_ui->Panel_Separator_1;
}

QWidget* TF_Global_Form5::clientArea() const {
    return m_ui->ClientArea;
}

void TF_Global_Form5::addToolBarButton(QAbstractButton* button) {
    button->setFixedSize(toolBarButtonSize);
    m_ui->ToolBar1->addWidget(button);
    fitToolBarButtons();
}

void TF_Global_Form5::fitToolBarButtons() {
    for (QAbstractButton* button : m_ui->ToolBar1->findChildren<QAbstractButton*>()) {
        if (button->objectName().startsWith(u"qt_"))
            continue;
        button->setFixedWidth(std::max(toolBarButtonSize.width(), button->sizeHint().width()));
    }
}

// The placeholder caption follows the language; a caption of the derived screen is its own to set.
void TF_Global_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        const bool placeholder = windowTitle() == m_placeholder;
        const QString title = windowTitle();
        m_ui->retranslateUi(this);
        m_placeholder = windowTitle();
        if (!placeholder)
            setWindowTitle(title);
    }
    QDialog::changeEvent(event);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_sizable)
        setFixedSize(size());
    ui::centerOnScreen(*this);
}
