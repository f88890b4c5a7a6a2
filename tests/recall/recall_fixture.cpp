#include "recall_fixture.h"

#include "db/connection.h"
#include "db/query.h"
#include "plant_template.h"

#include <QDir>

void RecallPlant::SetUp() {
    ASSERT_TRUE(m_dir.isValid() && m_files.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.path());
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    m_database->setDriverName(QStringLiteral("ORACLE"));
    m_database->open();
}

void RecallPlant::TearDown() {
    m_database.reset(); // before its database goes
    m_plant.reset();
}

void RecallPlant::exec(const QString& oracleText, const QString& text) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(oracleText);
    if (q.params().find(QStringLiteral("texto")))
        q.setText(QStringLiteral("texto"), text);
    q.execSql();
}

void RecallPlant::addBoxes(int n, const QString& extraColumns, const QString& extraValues) {
    for (int k = 1; k <= n; ++k)
        exec(QStringLiteral(
                 "INSERT INTO KORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, "
                 "SEQUENCIAL_PRODUTO, ID_TABELA_PCP, DATA_ETIQUETA, PESO%1) "
                 "VALUES (%2, '2503109%3', 1, 4, 501, TIMESTAMP '2025-03-10 12:00:00', 20%4)")
                 .arg(extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns)
                 .arg(20000 + k)
                 .arg(k, 4, 10, QLatin1Char('0'))
                 .arg(extraValues.isEmpty() ? QString() : QStringLiteral(", ") + extraValues));
}

QStringList RecallPlant::filesInFolder() const {
    return QDir(m_files.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString RecallPlant::loginUser() {
    return testsupport::plantTemplate().settings.userName.toUpper();
}

bool StopAt::advance(const QString& step, int permille) {
    ++m_reports;
    steps << step;
    EXPECT_GE(permille, lastPermille) << "progress went back at " << step.toStdString();
    lastPermille = permille;
    return m_reports != m_stopAt;
}

QStringList describeBoxes(const recall::Pack& pack) {
    QStringList out;
    for (const recall::Box& b : pack.boxes)
        out << QStringLiteral("%1:%2:%3").arg(b.number, b.status, b.operation);
    return out;
}
