// The Debian package made from this build, unpacked into a scratch root and run from there as an
// installed system runs it: no LD_LIBRARY_PATH, no display, settings copied from the shipped example.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

QProcessEnvironment installedEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
          "KORVA_SOUND_DIR", "CONSULTAETIQUETA_SETTINGS", "QT_PLUGIN_PATH"})
        env.remove(QString::fromLatin1(name));
    return env;
}

Outcome run(const QString& program, const QStringList& args,
            const QProcessEnvironment& env = installedEnvironment(), int timeoutMs = 120000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Outcome r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = program + QStringLiteral(" did not finish");
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Readable and writable by its owner, by nobody else, and not a program.
bool ownerOnly(const QString& path) {
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    const QFileDevice::Permissions others =
        QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && !(p & others);
}

class Package : public testing::Test {
protected:
    // One package for the whole suite: making it is the slow part.
    static void SetUpTestSuite() {
        for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                skipReason() = QStringLiteral("%1 is not installed: no Debian package can be made here")
                                   .arg(QString::fromLatin1(tool));
                return;
            }
        ASSERT_TRUE(scratch().isValid());
        const Outcome packed = run(QStringLiteral(CPACK_COMMAND),
                                   {"-G", "DEB", "--config", QStringLiteral(BUILD_DIR "/CPackConfig.cmake"),
                                    "-B", scratch().filePath(QStringLiteral("out"))},
                                   QProcessEnvironment::systemEnvironment(), 300000);
        ASSERT_EQ(packed.code, 0) << packed.out.toStdString() << packed.err.toStdString();
        const QStringList debs =
            QDir(scratch().filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")}, QDir::Files);
        ASSERT_EQ(debs.size(), 1) << packed.out.toStdString();
        deb() = scratch().filePath(QStringLiteral("out/") + debs.first());
        const Outcome unpacked = run(QStringLiteral("dpkg"), {"-x", deb(), root()});
        ASSERT_EQ(unpacked.code, 0) << unpacked.err.toStdString();
    }

    void SetUp() override {
        if (!skipReason().isEmpty())
            GTEST_SKIP() << skipReason().toStdString();
        ASSERT_FALSE(deb().isEmpty()) << "the package was not made";
    }

    static QString& skipReason() {
        static QString reason;
        return reason;
    }
    static QTemporaryDir& scratch() {
        static QTemporaryDir d;
        return d;
    }
    static QString& deb() {
        static QString path;
        return path;
    }
    static QString root() { return scratch().filePath(QStringLiteral("root")); }
    static QString installed(const QString& path) { return root() + QLatin1Char('/') + path; }
};

TEST_F(Package, InstallsTheModuleItsLibrariesProgramsSoundsAndDocuments) {
    for (const char* path :
         {"usr/lib/consultaetiqueta/libconsultaetiqueta.so", "usr/lib/consultaetiqueta/libplatformdb.so",
          "usr/lib/consultaetiqueta/libplatformui.so", "usr/lib/consultaetiqueta/libplatformsound.so",
          "usr/lib/consultaetiqueta/libplatformfiles.so", "usr/lib/consultaetiqueta/libplatformreport.so",
          "usr/lib/consultaetiqueta/etiqueta-host", "usr/lib/consultaetiqueta/plant-db",
          "usr/lib/consultaetiqueta/scanner-sim", "usr/share/doc/consultaetiqueta/README.md",
          "usr/share/doc/consultaetiqueta/DEMO.md"})
        EXPECT_TRUE(QFileInfo(installed(QString::fromLatin1(path))).isFile()) << path;

    // The programs on the PATH are relative links into the private folder, so the tree works anywhere.
    for (const char* program : {"etiqueta-host", "plant-db", "scanner-sim"}) {
        const QFileInfo link(installed(QStringLiteral("usr/bin/") + QString::fromLatin1(program)));
        EXPECT_TRUE(link.isSymLink()) << program;
        EXPECT_EQ(link.symLinkTarget(), QFileInfo(installed(QStringLiteral("usr/lib/consultaetiqueta/") +
                                                            QString::fromLatin1(program)))
                                            .absoluteFilePath());
    }

    // Every sound the build made, whoever made it.
    const QStringList built =
        QDir(QStringLiteral(SOUND_DIR)).entryList({QStringLiteral("*.wav")}, QDir::Files);
    EXPECT_TRUE(built.contains(QStringLiteral("Ok.wav")) && built.contains(QStringLiteral("Erro.wav")) &&
                built.contains(QStringLiteral("Alerta.wav")))
        << built.join(' ').toStdString();
    const QDir sounds(installed(QStringLiteral("usr/lib/consultaetiqueta/sounds")));
    EXPECT_EQ(sounds.canonicalPath(),
              QDir(installed(QStringLiteral("usr/share/consultaetiqueta/sounds"))).canonicalPath());
    for (const QString& wav : built)
        EXPECT_EQ(QFileInfo(sounds.filePath(wav)).size(),
                  QFileInfo(QDir(QStringLiteral(SOUND_DIR)).filePath(wav)).size())
            << wav.toStdString();
}

// Anyone may copy the example: it holds no secret and hides no value of the machine's file.
TEST_F(Package, TheExampleSettingsAreReadableByAllAndHoldNoSecret) {
    const QString example =
        installed(QStringLiteral("usr/share/doc/consultaetiqueta/examples/consultaetiqueta.ini.example"));
    ASSERT_TRUE(QFileInfo::exists(example));
    const QFileDevice::Permissions p = QFileInfo(example).permissions();
    EXPECT_TRUE(p.testFlags(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(p & (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ExeOther));
    QSettings ini(example, QSettings::IniFormat);
    for (const char* key : {"Database/ServerName", "Database/UserName", "Database/Password",
                            "Database/RolePassword", "Labels/Gs1BoxNumberAi", "Scanner/DuplicateWindowMs"})
        EXPECT_TRUE(ini.value(QString::fromLatin1(key)).toString().isEmpty()) << key;
}

TEST_F(Package, DeclaresThePackagesOfTheLibrariesItLinks) {
    const Outcome fields = run(QStringLiteral("dpkg-deb"), {"-f", deb(), "Package", "Depends"});
    ASSERT_EQ(fields.code, 0) << fields.err.toStdString();
    EXPECT_TRUE(fields.out.contains(QLatin1String("Package: consultaetiqueta"))) << fields.out.toStdString();
    for (const char* dependency :
         {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6multimedia6", "libqt6serialport6",
          "libqt6printsupport6", "libsqlite3-0", "libpq5"})
        EXPECT_TRUE(fields.out.contains(QString::fromLatin1(dependency))) << dependency << '\n'
                                                                          << fields.out.toStdString();
    EXPECT_FALSE(fields.out.contains(QLatin1String("platform")))
        << "the private libraries come with the package";
}

TEST_F(Package, FindsItsLibrariesBesideItselfWithoutLdLibraryPath) {
    for (const char* file : {"usr/lib/consultaetiqueta/etiqueta-host", "usr/lib/consultaetiqueta/plant-db",
                             "usr/lib/consultaetiqueta/libconsultaetiqueta.so"}) {
        const Outcome ldd = run(QStringLiteral("ldd"), {installed(QString::fromLatin1(file))});
        ASSERT_EQ(ldd.code, 0) << file << ldd.err.toStdString();
        EXPECT_FALSE(ldd.out.contains(QLatin1String("not found"))) << ldd.out.toStdString();
        for (const QString& line : ldd.out.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("libplatform"))) {
                EXPECT_TRUE(line.contains(installed(QStringLiteral("usr/lib/consultaetiqueta/"))))
                    << line.toStdString();
            }
        }
    }
}

// The demo that scripts/demo runs on a machine without a display, run from the unpacked package.
TEST_F(Package, RunsTheScriptedDemoFromTheInstalledTree) {
    QTemporaryDir work;
    const QString settings = work.filePath(QStringLiteral("consultaetiqueta.ini"));
    ASSERT_TRUE(QFile::copy(
        installed(QStringLiteral("usr/share/doc/consultaetiqueta/examples/consultaetiqueta.ini.example")),
        settings));
    const QString database = work.filePath(QStringLiteral("plant.db"));
    QProcessEnvironment env = installedEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings);

    const Outcome made =
        run(installed(QStringLiteral("usr/bin/plant-db")), {"create", database, "--demo"}, env);
    ASSERT_EQ(made.code, 0) << made.out.toStdString() << made.err.toStdString();
    EXPECT_TRUE(ownerOnly(settings));

    const QString state = work.filePath(QStringLiteral("demo-state.json"));
    const QString screenshot = work.filePath(QStringLiteral("demo.png"));
    const Outcome demo =
        run(installed(QStringLiteral("usr/bin/etiqueta-host")),
            {"--db", database, "--station", "MANUAL01", "--type", "25031001021", "--type",
             "10020110032500012503100100110100243509052501", "--state", state, "--screenshot", screenshot},
            env);
    ASSERT_EQ(demo.code, 0) << demo.err.toStdString();
    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject s = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(s.value("caption").toString(), "Consulta Etiqueta");
    EXPECT_EQ(s.value("edit").toString(), "25031001001");
    EXPECT_EQ(s.value("history").toArray().size(), 3);
    EXPECT_TRUE(s.value("alerts").toArray().isEmpty());
    // The sound files were found through the private folder's link: a missing file is recorded as a beep.
    QStringList sounds;
    for (const QJsonValue& v : s.value("sounds").toArray())
        sounds << v.toString();
    EXPECT_EQ(sounds, QStringList(2, QStringLiteral("ok"))); // one a read
    EXPECT_GT(QFileInfo(screenshot).size(), 0);
}

} // namespace
