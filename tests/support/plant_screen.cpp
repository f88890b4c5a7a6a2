/*
 * Drives the label query screen as an operator would, on a private plant copy, and reads back what
 * it showed. A test sets up the plant, makes and shows the screen for a workstation and company,
 * sends real key events, then checks labels and recorded boxes. The connection is made in the
 * default session under one alias, which the queries here name too.
 */
#include "plant_screen.h"

#include "db/connection.h"
#include "db/query.h"
#include "plant_template.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void PlantScreen::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    usarPlanta(testsupport::plantTemplate());
}

void PlantScreen::usarPlanta(const testsupport::PlantTemplate& plant) {
    // Taken down from the user inwards: the screen, then the connection, then the plant. Assigning
    // the new plant first would remove the old one under an open connection.
    m_tela.reset();
    m_database.reset();
    m_plant.reset();
    // The counter gives each copy a folder of its own ("1", then "2"), because copying onto an
    // existing file fails.
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.filePath(QString::number(++m_copias)));
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    m_database->setDriverName(QStringLiteral("ORACLE"));
    m_database->connection()->execute(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"), {});
}

void PlantScreen::TearDown() {
    m_tela.reset();
    m_database.reset(); // before its database goes
    m_plant.reset();
}

void PlantScreen::exec(const QString& oracleText) {
    // the rows of a case hold no ';' in their texts
    for (const QString& statement : oracleText.split(u';', Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            m_database->connection()->execute(statement, {});
}

void PlantScreen::dropTable(const QString& table) {
    m_plant->dropTable(table);
}

void PlantScreen::definirEmpresa(int empresa) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;"));
    q.setFloat(QStringLiteral("e"), empresa);
    q.execSql();
}

TelaConsulta& PlantScreen::criar(const QString& estacao, int empresa) {
    // Process-wide and left set afterwards; it is in place before the screen is constructed, as is
    // the company.
    qputenv("ClientName", estacao.toUtf8());
    definirEmpresa(empresa);
    m_tela = std::make_unique<TelaConsulta>();
    return *m_tela;
}

TelaConsulta& PlantScreen::abrir(const QString& estacao, int empresa) {
    criar(estacao, empresa);
    mostrar();
    return *m_tela;
}

void PlantScreen::mostrar() {
    m_tela->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_tela.get()));
    ativar();
}

void PlantScreen::ativar() {
    m_tela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_tela.get()));
}

void PlantScreen::digitar(const QString& texto) {
    // A message box may have taken the activation, and key focus needs an active window.
    if (!m_tela->isActiveWindow())
        ativar();
    QLineEdit* edit = m_tela->edtCodBar();
    EXPECT_TRUE(edit->isEnabled());
    edit->setFocus(Qt::MouseFocusReason);
    // Select all and delete go in as key events, so the old text is replaced through the edit's
    // own handling.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

void PlantScreen::sairDoCampo() {
    tecla(Qt::Key_Tab);
}

void PlantScreen::enter() {
    tecla(Qt::Key_Return);
}

void PlantScreen::tecla(int key, Qt::KeyboardModifiers modificadores) {
    // With no focused child the key goes to the window itself.
    QWidget* alvo = m_tela->focusWidget() ? m_tela->focusWidget() : m_tela.get();
    QTest::keyClick(alvo, Qt::Key(key), modificadores);
}

QStringList PlantScreen::alertas() const {
    QStringList lista;
    for (const ui::ShownBox& box : m_mensagens.shown())
        lista << ui::boxKindName(box.kind) + QStringLiteral(": ") + box.text;
    return lista;
}

void PlantScreen::limparRegistros() {
    m_mensagens.clear();
    m_sons.clear();
}

QString PlantScreen::valor(const QString& legenda) const {
    // The "caption" property ties a value label to its caption; the first match wins, and no match
    // fails the test without ending it.
    for (const QLabel* label : m_tela->findChildren<QLabel*>())
        if (label->property("caption").toString() == legenda)
            return label->text();
    ADD_FAILURE() << "no value beside " << legenda.toStdString();
    return {};
}

QString etiqueta44(const QString& numeroCaixa, const QString& fabrica) {
    // product, production date, company | box number, factory | weight, expiry, check digits
    const QString texto = QStringLiteral("100201") + QStringLiteral("100325") + QStringLiteral("0001") +
                          numeroCaixa + fabrica + QStringLiteral("002435") + QStringLiteral("090525") +
                          QStringLiteral("77");
    // 6+6+4 characters put the box number at 17; with 11+3 for box and factory, then 6+6+2, the
    // sum is 44.
    EXPECT_EQ(texto.size(), 44) << texto.toStdString();
    return texto;
}
