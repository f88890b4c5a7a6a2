#include "C_PesquisaGlobal5.h"

#include "db/query.h"
#include "ui/guard.h"
#include "ui_C_PesquisaGlobal5.h"

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : lookup::WordSearchDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal5>()) {
    m_ui->setupUi(this);
    lookup::WordSearchWidgets w;
    w.DBGrid1 = m_ui->DBGrid1;
    w.Panel1 = m_ui->Panel1;
    w.ComboBox1 = m_ui->ComboBox1;
    w.ComboBox2 = m_ui->ComboBox2;
    w.Word_Search = m_ui->Word_Search;
    w.RadioMaiuscula = m_ui->RadioMaiuscula;
    w.RadioMinuscula = m_ui->RadioMinuscula;
    w.searchButton = m_ui->B_Localiza;
    w.B_OK = m_ui->B_OK;
    w.B_Cancela = m_ui->B_Cancela;
    w.Pesquisar1 = m_ui->Pesquisar1;
    w.OK1 = m_ui->OK1;
    w.Cancela1 = m_ui->Cancela1;
    w.Localizar1 = m_ui->Localizar1;
    w.PopupMenu1 = m_ui->PopupMenu1;
    w.PopupMenu2 = m_ui->PopupMenu2;
    w.searchMenuOwner = m_ui->Word_Search;
    attach(w, QStringLiteral("TF_PesquisaGlobal5"));
    connect(m_ui->Word_Search, &QLineEdit::textChanged, this, ui::guard([this] { Word_SearchChange(); }));
    connect(&Query(), &db::Query::afterOpen, this, ui::guard([this] { QueryAfterOpen(); }));
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    QStringList frame = lookup::framedStatement(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"));
    if (!OrderField.trimmed().isEmpty())
        frame << QStringLiteral("ORDER BY ") + lookup::quoteIdentifier(OrderField.trimmed());
    return openFramed(frame, ResultField, DefaultField, DefaultOperator, Style, true);
}

// One row answers at once; with more, the first row is current and the action that searched ends here.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    search();
    switch (lookup::countUpToTwo(Query())) {
    case lookup::RowCount::One:
        B_OKClick();
        break;
    case lookup::RowCount::Many:
        throw ui::Abort();
    case lookup::RowCount::None:
        break;
    }
}

void TF_PesquisaGlobal5::Word_SearchChange() {
    m_ui->B_Localiza->setEnabled(!m_ui->Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    const QStringList names = Query().fieldNames();
    for (int i = 0; i < names.size(); ++i)
        m_ui->DBGrid1->setColumnHidden(i, names.at(i).toUpper() == QLatin1String("ROWID"));
}
