// Building a plant file: never over an existing file by accident, never half, never secrets in clear.
#include "db/connection.h"
#include "plant_fixture.h"
#include "raw_file.h"
#include "sqlite_file.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Builder : public ::testing::Test {
protected:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    QTemporaryDir m_dir;
};

TEST_F(Builder, LeavesAnExistingFileAloneUnlessToldToReplaceIt) {
    const QString path = file(QStringLiteral("plant.db"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    EXPECT_THROW(plantdb::createDatabase(path, {}, freshSettings()), plantdb::BuildError);
    EXPECT_EQ(bytes(path), QByteArray("precious"));
    plantdb::BuildOptions replace;
    replace.replaceExisting = true;
    plantdb::createDatabase(path, replace, freshSettings());
    EXPECT_GT(RawFile(path).count(QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\"")), 0);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("plant.db")});
}

TEST_F(Builder, AFailedBuildLeavesNothingBehindAndTheOldFileAsItWas) {
    const QString path = file(QStringLiteral("plant.db"));
    plantdb::createDatabase(path, {}, freshSettings());
    const QByteArray before = bytes(path);
    plantdb::BuildOptions replace;
    replace.replaceExisting = true;
    InstallationSettings noSecrets; // the logins cannot be stored: the build fails at its end
    EXPECT_THROW(plantdb::createDatabase(path, replace, noSecrets), plantdb::BuildError);
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("plant.db")});
}

// The file keeps the login hashes: its owner alone reads it, whatever the umask.
TEST_F(Builder, ThePlantFileIsTheOwnersAlone) {
    const QString path = file(QStringLiteral("private.db"));
    plantdb::createDatabase(path, {}, freshSettings());
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Builder, RefusesNonsense) {
    plantdb::BuildOptions negative;
    negative.content = plantdb::Content::Generated;
    negative.boxes = -1;
    EXPECT_THROW(plantdb::createDatabase(file(QStringLiteral("a.db")), negative, freshSettings()),
                 plantdb::BuildError);
    EXPECT_THROW(plantdb::createDatabase(QString(), {}, freshSettings()), plantdb::BuildError);
    plantdb::BuildOptions replace;
    replace.replaceExisting = true;
    EXPECT_THROW(plantdb::createDatabase(m_dir.path(), replace, freshSettings()), plantdb::BuildError);
    EXPECT_TRUE(folder().isEmpty());
}

TEST_F(Builder, AnEmptyDatabaseHasTheSchemaRoutinesAndCatalogueOnly) {
    const QString path = file(QStringLiteral("empty.db"));
    plantdb::BuildOptions empty;
    empty.content = plantdb::Content::Empty;
    const InstallationSettings s = freshSettings();
    plantdb::createDatabase(path, empty, s);
    RawFile raw(path);
    EXPECT_EQ(raw.count(QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\"")), 0);
    EXPECT_EQ(raw.count(QStringLiteral("SELECT count(*) FROM \"KORVA_FIS.EMPRESA\"")), 0);
    EXPECT_GT(raw.count(QStringLiteral("SELECT count(*) FROM \"KORVA.ERRO_MENSAGEM\"")), 10);
    Connected c(path, s);
    EXPECT_TRUE(c.scalar(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")).isNull());
}

TEST_F(Builder, SecretsAreStoredOnlyAsSaltedHashes) {
    const QString path = file(QStringLiteral("plant.db"));
    const InstallationSettings s = freshSettings();
    plantdb::createDatabase(path, {}, s);
    const QByteArray content = bytes(path);
    EXPECT_FALSE(content.contains(s.password.toUtf8()));
    EXPECT_FALSE(content.contains(s.rolePassword.toUtf8()));
    const QString other = file(QStringLiteral("other.db"));
    plantdb::createDatabase(other, {}, s);
    RawFile a(path), b(other);
    EXPECT_NE(a.checksum(QStringLiteral("ORA_ROLE")), b.checksum(QStringLiteral("ORA_ROLE")))
        << "salts differ";
}

TEST_F(Builder, BuildsOnAnOpenConnectionToo) {
    const QString path = file(QStringLiteral("plant.db"));
    plantdb::SqliteFile::create(path).exec(QStringLiteral("PRAGMA user_version = 0")); // no tables yet
    const InstallationSettings s = freshSettings();
    db::Session session(QStringLiteral("builder-test"));
    auto connection = db::Connection::open(session, path, QString(), QString());
    plantdb::createSchema(*connection);
    plantdb::loadReference(*connection);
    plantdb::loadDemo(*connection);
    plantdb::installLogins(*connection, s);
    // the routines are known to the open connection at once
    EXPECT_EQ(connection->execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(3); END;"), {}), 0);
    connection->close();
    RawFile built(path), demo(testsupport::plantTemplate().path);
    for (const QString& t : demo.tables()) {
        if (t != QLatin1String("ORA_ROLE") && t != QLatin1String("ORA_USER")) {
            EXPECT_EQ(built.checksum(t), demo.checksum(t)) << t.toStdString();
        }
    }
    Connected logged(path, s);
    EXPECT_EQ(logged.scalar(QStringLiteral("select count(*) from korva_fis.empresa")).asInteger(), 3);
}

} // namespace
