#include "C_PesquisaGlobal5.h"

#include "db/query.h"
#include "ui/guard.h"
#include "ui_C_PesquisaGlobal5.h"

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : lookup::WordSearchDialog(parent), m_ui(std::make_unique<Ui::TF_PesquisaGlobal5>()) {
    m_ui->setupUi(this);
    attach(lookup::wordSearchWidgets(*m_ui, m_ui->B_Localiza, m_ui->Word_Search),
           QStringLiteral("TF_PesquisaGlobal5"));
    connect(m_ui->Word_Search, &QLineEdit::textChanged, this, ui::guard([this] { Word_SearchChange(); }));
    connect(&Query(), &db::Query::afterOpen, this, ui::guard([this] { QueryAfterOpen(); }));
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

QVariant TF_PesquisaGlobal5::openStatement(const QString& sql, int resultField, int defaultField,
                                           int defaultOperator, int style, const QString& orderField) {
    return Open(sql, resultField, defaultField, defaultOperator, styleFromNumber(style), orderField);
}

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
    lookup::answerSingleRow(Query(), [this] { B_OKClick(); });
}

void TF_PesquisaGlobal5::Word_SearchChange() {
    m_ui->B_Localiza->setEnabled(!m_ui->Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    const QStringList names = Query().fieldNames();
    for (int i = 0; i < names.size(); ++i)
        m_ui->DBGrid1->setColumnHidden(i, names.at(i).toUpper() == QLatin1String("ROWID"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    lookup::WordSearchDialog::changeEvent(event);
}
