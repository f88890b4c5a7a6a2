#include "recall_fixture.h"

#include "db/connection.h"
#include "plant_template.h"

#include <QDir>

void RecallPlant::SetUp() {
    ASSERT_TRUE(m_dir.isValid() && m_files.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_database = testsupport::connectPlant(testsupport::copyPlant(plant, m_dir.path()), plant.settings,
                                           QStringLiteral("Data_Base"));
    m_database->setDriverName(QStringLiteral("ORACLE"));
    m_database->open();
}

void RecallPlant::TearDown() {
    m_database.reset();
}

void RecallPlant::raw(const QString& sqliteText) {
    m_database->connection()->executeRaw(sqliteText);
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
