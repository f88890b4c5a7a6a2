#include "recall_fixture.h"

#include "db/connection.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QDir>
#include <QFile>

namespace {

// Building the demo plant takes a while; every test gets a copy of one build.
struct Template {
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};

Template& demo() {
    static Template t;
    return t;
}

} // namespace

void RecallPlant::SetUpTestSuite() {
    Template& t = demo();
    if (!t.path.isEmpty())
        return;
    ASSERT_TRUE(t.dir.isValid());
    t.settings.fillMissingSecrets();
    const QString path = t.dir.filePath(QStringLiteral("demo.db"));
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(path, options, t.settings);
    t.path = path;
}

void RecallPlant::SetUp() {
    ASSERT_FALSE(demo().path.isEmpty());
    ASSERT_TRUE(m_dir.isValid() && m_files.isValid());
    const QString path = m_dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(demo().path, path));
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->setDriverName(QStringLiteral("ORACLE"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + path,
                           QStringLiteral("USER NAME=") + demo().settings.userName,
                           QStringLiteral("PASSWORD=") + demo().settings.password});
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
    return demo().settings.userName.toUpper();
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
