#include "C_PesquisaGlobal2.h"

#include "ui/navigation.h"
#include "ui_C_PesquisaGlobal2.h"

#include <QShowEvent>

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : lookup::WordSearchDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal2>()) {
    m_ui->setupUi(this);
    attach(lookup::wordSearchWidgets(*m_ui, m_ui->B_Pesquisa, m_ui->Panel1),
           QStringLiteral("TF_PesquisaGlobal2"));
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

QVariant TF_PesquisaGlobal2::openStatement(const QString& sql, int resultField, int defaultField,
                                           int defaultOperator, int style) {
    return Open(sql, resultField, defaultField, defaultOperator, styleFromNumber(style));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    const QStringList frame =
        lookup::framedStatement(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"));
    return openFramed(frame, ResultField, DefaultField, DefaultOperator, Style, false);
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    search();
}

void TF_PesquisaGlobal2::FormShow() {
    if (m_ui->Panel1->isVisibleTo(this))
        m_ui->Word_Search->setFocus();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        ui::centerOnScreen(*this);
    lookup::WordSearchDialog::showEvent(event);
}

void TF_PesquisaGlobal2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    lookup::WordSearchDialog::changeEvent(event);
}
