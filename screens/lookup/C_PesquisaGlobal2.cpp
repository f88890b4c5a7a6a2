#include "C_PesquisaGlobal2.h"

#include "ui/navigation.h"
#include "ui_C_PesquisaGlobal2.h"

#include <QShowEvent>

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : lookup::WordSearchDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal2>()) {
    m_ui->setupUi(this);
    lookup::WordSearchWidgets w;
    w.DBGrid1 = m_ui->DBGrid1;
    w.Panel1 = m_ui->Panel1;
    w.ComboBox1 = m_ui->ComboBox1;
    w.ComboBox2 = m_ui->ComboBox2;
    w.Word_Search = m_ui->Word_Search;
    w.RadioMaiuscula = m_ui->RadioMaiuscula;
    w.RadioMinuscula = m_ui->RadioMinuscula;
    w.searchButton = m_ui->B_Pesquisa;
    w.B_OK = m_ui->B_OK;
    w.B_Cancela = m_ui->B_Cancela;
    w.Pesquisar1 = m_ui->Pesquisar1;
    w.OK1 = m_ui->OK1;
    w.Cancela1 = m_ui->Cancela1;
    w.Localizar1 = m_ui->Localizar1;
    w.PopupMenu1 = m_ui->PopupMenu1;
    w.PopupMenu2 = m_ui->PopupMenu2;
    w.searchMenuOwner = m_ui->Panel1;
    attach(w, QStringLiteral("TF_PesquisaGlobal2"));
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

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
