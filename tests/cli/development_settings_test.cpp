// The settings file of a development build, beside its programs: a developer's own, which a person's run
// reads and writes and a test's run neither reads nor writes. A copy of plant-db in a program folder of
// the test's own stands for the build's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr char kDevelopersFile[] = "[Database]\n"
                                   "ServerName=/nonexistent/developers-plant.db\n"
                                   "UserName=DEVELOPER\n";

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

class DevelopmentSettings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(bin()));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(PLANT_DB_PATH), QDir(bin()).filePath(QStringLiteral("plant-db"))));
        write(QDir(bin()).filePath(QStringLiteral("consultaetiqueta-development-build")), "");
        write(developmentFile(), kDevelopersFile);
        env.remove(QStringLiteral("CONSULTAETIQUETA_SETTINGS"));
        env.remove(QStringLiteral("CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS"));
    }

    static void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString key(const QString& path, const char* name) {
        return QSettings(path, QSettings::IniFormat)
            .value(QStringLiteral("Database/") + QLatin1String(name))
            .toString();
    }

    QString bin() const { return dir.filePath(QStringLiteral("bin")); }
    QString developmentFile() const { return QDir(bin()).filePath(QStringLiteral("consultaetiqueta.ini")); }
    QString plant() const { return dir.filePath(QStringLiteral("plant.db")); }

    Outcome plantDb(const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QDir(bin()).filePath(QStringLiteral("plant-db")), args);
        Outcome r;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "plant-db did not finish";
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    Outcome create() const { return plantDb({QStringLiteral("create"), plant(), QStringLiteral("--demo")}); }

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

TEST_F(DevelopmentSettings, ATestsRunSeesOnlyTheFileItNames) {
    const QString named = dir.filePath(QStringLiteral("named.ini"));
    env.insert(QStringLiteral("CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS"), QStringLiteral("1"));
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), named);

    const Outcome made = create();
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_EQ(key(named, "UserName"), QStringLiteral("KORVA")) << "the developer's UserName was read";
    EXPECT_EQ(key(named, "ServerName"), plant());
    EXPECT_FALSE(key(named, "RolePassword").isEmpty());
    EXPECT_EQ(read(developmentFile()), kDevelopersFile);

    const Outcome help = plantDb({QStringLiteral("--help")});
    ASSERT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(developmentFile() + QStringLiteral("  (development build, not read")))
        << help.out.toStdString();
}

TEST_F(DevelopmentSettings, ATestsRunThatNamesNoFileWritesNoneAndMakesNoPlant) {
    env.insert(QStringLiteral("CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS"), QStringLiteral("1"));

    const Outcome made = create();
    EXPECT_EQ(made.code, 1);
    EXPECT_TRUE(made.err.contains(QLatin1String("No settings file to write to"))) << made.err.toStdString();
    EXPECT_FALSE(QFile::exists(plant()));
    EXPECT_EQ(read(developmentFile()), kDevelopersFile);
}

TEST_F(DevelopmentSettings, APersonsRunReadsAndKeepsTheDevelopersFile) {
    const Outcome made = create();
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_EQ(key(developmentFile(), "UserName"), QStringLiteral("DEVELOPER"));
    EXPECT_EQ(key(developmentFile(), "ServerName"), plant());
    EXPECT_FALSE(key(developmentFile(), "Password").isEmpty());
}

} // namespace
