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
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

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
        // The installed tree is read by the unprivileged user of the install steps too.
        QFile::setPermissions(scratch().path(), QFile::permissions(scratch().path()) | QFileDevice::ExeOther |
                                                    QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                                    QFileDevice::ReadGroup);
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
    // A normal run says nothing on the error output but that the machine has no sound device.
    for (const QString& line : demo.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QLatin1String("etiqueta-host: no sound device here")))
            << line.toStdString();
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

QString readGzip(const QString& path) {
    const Outcome r = run(QStringLiteral("gzip"), {"-dc", path});
    return r.code == 0 ? r.out : QString();
}

TEST_F(Package, CarriesWhatDebianExpects) {
    const Outcome fields =
        run(QStringLiteral("dpkg-deb"), {"-f", deb(), "Maintainer", "Description", "Depends"});
    ASSERT_EQ(fields.code, 0) << fields.err.toStdString();
    // No test library at run time, and the description is prose, each line at most 80 characters.
    EXPECT_FALSE(fields.out.contains(QLatin1String("test"), Qt::CaseInsensitive)) << fields.out.toStdString();
    const QString description = fields.out.section(QStringLiteral("\nDepends:"), 0, 0);
    for (const QString& line : description.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1String(" ;"))) << line.toStdString();
    }
    const QString maintainer = fields.out.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(": "), 1);
    EXPECT_TRUE(maintainer.contains(QLatin1Char('@')) && !maintainer.contains(QLatin1String("localhost")))
        << maintainer.toStdString();

    // The maintainer comes from one place: the changelog signs with it, the copyright file names it.
    const QString doc = installed(QStringLiteral("usr/share/doc/consultaetiqueta/"));
    const QString changelog = readGzip(doc + QStringLiteral("changelog.Debian.gz"));
    EXPECT_TRUE(changelog.startsWith(QLatin1String("consultaetiqueta ("))) << changelog.toStdString();
    EXPECT_TRUE(changelog.contains(QStringLiteral(" -- %1  ").arg(maintainer))) << changelog.toStdString();
    QFile copyright(doc + QStringLiteral("copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QString copyrightText = QString::fromUtf8(copyright.readAll());
    EXPECT_TRUE(
        copyrightText.startsWith(QLatin1String("Format: https://www.debian.org/doc/packaging-manuals/")));
    EXPECT_TRUE(copyrightText.contains(QStringLiteral("Upstream-Contact: ") + maintainer));

    for (const char* program : {"etiqueta-host", "plant-db", "scanner-sim"}) {
        const QString page = readGzip(installed(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program)));
        EXPECT_TRUE(page.contains(QStringLiteral(".TH ") + QString::fromLatin1(program).toUpper()))
            << program << page.left(300).toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("\\-\\-help"))) << program; // its options, from --help
        EXPECT_FALSE(page.contains(QLatin1String(BUILD_DIR))) << program << ": a path of the build";
    }
    EXPECT_TRUE(readGzip(installed(QStringLiteral("usr/share/man/man1/etiqueta-host.1.gz")))
                    .contains(QLatin1String("/etc/consultaetiqueta/consultaetiqueta.ini")));

    const QString desktop = installed(QStringLiteral("usr/share/applications/consultaetiqueta.desktop"));
    const Outcome valid = run(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(valid.code, 0) << valid.out.toStdString() << valid.err.toStdString();
    QSettings entry(desktop, QSettings::IniFormat);
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Exec")).toString(), "etiqueta-host");
    EXPECT_TRUE(
        QFileInfo::exists(installed(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg")
                                        .arg(entry.value(QStringLiteral("Desktop Entry/Icon")).toString()))));
}

// lintian is installed by scripts/bootstrap; the tags it still gives are the ones README explains.
TEST_F(Package, LintianFindsNothingButWhatReadmeExplains) {
    const QStringList explained = {QStringLiteral("initial-upload-closes-no-bugs"),
                                   QStringLiteral("maintainer-script-empty")};
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        << "lintian is not installed: scripts/bootstrap installs it";
    const Outcome lint = run(QStringLiteral("lintian"),
                             {"--fail-on", "error,warning", "--suppress-tags", explained.join(','), deb()},
                             QProcessEnvironment::systemEnvironment(), 300000);
    EXPECT_EQ(lint.code, 0) << lint.out.toStdString() << lint.err.toStdString();
    EXPECT_TRUE(lint.out.trimmed().isEmpty()) << lint.out.toStdString();
    QFile readme(QStringLiteral(SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    for (const QString& tag : explained)
        EXPECT_TRUE(text.contains(QLatin1Char('`') + tag + QLatin1Char('`'))) << tag.toStdString();
}

// README's install steps, run word for word by an unprivileged user against the unpacked package: the
// paths under /usr point into it, a step that needs root runs as root, and an interactive edit is made
// as a person would make it.
class InstallSteps : public Package {
protected:
    void SetUp() override {
        Package::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(homes.isValid());
        ASSERT_TRUE(QFile::setPermissions(homes.path(), QFile::permissions(homes.path()) |
                                                            QFileDevice::ExeOther | QFileDevice::ExeGroup));
        home = homes.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        if (::geteuid() == 0) {
            // Root makes a user of its own for the steps and removes it afterwards.
            user = QStringLiteral("cepkg%1").arg(::getpid());
            const Outcome made = run(QStringLiteral("useradd"), {"--system", "--no-create-home", "--home-dir",
                                                                 home, "--shell", "/bin/sh", user});
            ASSERT_EQ(made.code, 0) << made.err.toStdString();
            const Outcome owned = run(QStringLiteral("chown"), {user + QStringLiteral(":"), home});
            ASSERT_EQ(owned.code, 0) << owned.err.toStdString();
        }
    }
    void TearDown() override {
        if (!user.isEmpty())
            run(QStringLiteral("userdel"), {user});
    }

    static QStringList readmeBlocks() {
        QFile f(installed(QStringLiteral("usr/share/doc/consultaetiqueta/README.md")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(f.readAll());
        const qsizetype from = text.indexOf(QLatin1String("\n## Installing\n"));
        const qsizetype to = text.indexOf(QLatin1String("\n## "), from + 1);
        const QString section = text.mid(from, to - from);
        QStringList blocks;
        qsizetype at = 0;
        while ((at = section.indexOf(QLatin1String("```sh\n"), at)) >= 0) {
            const qsizetype end = section.indexOf(QLatin1String("```"), at + 6);
            blocks << section.mid(at + 6, end - at - 6);
            at = end + 3;
        }
        return blocks;
    }

    // One README line as the test runs it. The label query gets script steps, as it has no display here.
    QString adapted(QString line, const QString& plant) const {
        line.replace(QLatin1String(" /usr/"), QLatin1Char(' ') + root() + QLatin1String("/usr/"));
        if (line.startsWith(QLatin1String("sudoedit "))) {
            const QString file = line.section(QLatin1Char(' '), 1, 1);
            return QStringLiteral("sed -i 's|^ServerName=.*|ServerName=%1|' %2").arg(plant, file);
        }
        if (line.startsWith(QLatin1String("sudo ")))
            line = line.mid(5);
        if (line.startsWith(QLatin1String("etiqueta-host ")))
            line += QStringLiteral(" --type 25031001001 --state ~/state.json");
        return line;
    }

    // Runs the lines as the user (as root those that start with sudo); stops at the first that fails.
    Outcome steps(const QString& block, const QString& plant = {}) const {
        QString asUser, asRoot;
        for (const QString& line : block.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            (line.startsWith(QLatin1String("sudo")) ? asRoot : asUser) += adapted(line, plant) + u'\n';
        if (!asRoot.isEmpty()) {
            const Outcome r = run(QStringLiteral("bash"), {"-ec", asRoot});
            if (r.code != 0)
                return r;
        }
        QProcessEnvironment env = installedEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("PATH"),
                   installed(QStringLiteral("usr/bin:")) + env.value(QStringLiteral("PATH")));
        if (user.isEmpty())
            return run(QStringLiteral("bash"), {"-ec", asUser}, env);
        QStringList args = {"-u", user, "--", "env", "-i"};
        for (const QString& name : env.keys())
            args << name + u'=' + env.value(name);
        return run(QStringLiteral("runuser"), args + QStringList{"bash", "-ec", asUser}, env);
    }

    QJsonObject state() const {
        QFile f(home + QStringLiteral("/state.json"));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    QString homeFile(const QString& path) const { return home + u'/' + path; }
    QString userSettings() const {
        return homeFile(QStringLiteral(".config/consultaetiqueta/consultaetiqueta.ini"));
    }

    void expectTheBoxShown() const {
        const QJsonObject s = state();
        EXPECT_EQ(s.value("edit").toString(), "25031001001");
        EXPECT_EQ(s.value("history").toArray().size(), 3);
        EXPECT_TRUE(s.value("alerts").toArray().isEmpty());
    }

    static QStringList treeOf(const QString& dir) {
        QStringList files;
        QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    QTemporaryDir homes;
    QString home;
    QString user; // empty: the test itself is unprivileged
};

TEST_F(InstallSteps, TheUsersOwnSettings) {
    const QStringList blocks = readmeBlocks();
    ASSERT_EQ(blocks.size(), 3) << "README's Installing section: for a user, for the machine, a named file";
    const QStringList usrBefore = treeOf(installed(QStringLiteral("usr")));
    const Outcome r = steps(blocks[0]);
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    expectTheBoxShown();

    // The example's comments stay; plant-db named the plant it made and said what it set.
    const QString plant = homeFile(QStringLiteral(".local/share/consultaetiqueta/plant.db"));
    EXPECT_TRUE(QFileInfo(plant).isFile());
    EXPECT_TRUE(ownerOnly(userSettings()));
    if (!user.isEmpty()) {
        EXPECT_EQ(QFileInfo(userSettings()).owner(), user) << "the steps ran as the user";
    }
    QFile f(userSettings());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith(QLatin1String("; Installation settings"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nServerName=") + plant + u'\n')) << text.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ServerName=") + plant)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("Password (a new random value)"))) << r.err.toStdString();
    const QString password =
        QSettings(userSettings(), QSettings::IniFormat).value("Database/Password").toString();
    EXPECT_FALSE(password.isEmpty());
    EXPECT_FALSE(r.err.contains(password)) << "a secret on the error output";
    EXPECT_EQ(treeOf(installed(QStringLiteral("usr"))), usrBefore) << "written under /usr";
}

TEST_F(InstallSteps, WithoutAPlantTheDemoPlantIsMadeInTheUsersDataFolder) {
    const Outcome r = steps(QStringLiteral("etiqueta-host --station MANUAL01\n"));
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    expectTheBoxShown();
    EXPECT_TRUE(QFileInfo(homeFile(QStringLiteral(".local/share/consultaetiqueta/plant-demo.db"))).isFile());
    EXPECT_TRUE(ownerOnly(userSettings())) << "the secrets it made are kept owner-only";
}

TEST_F(InstallSteps, TheMachinesSettings) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the machine's settings in /etc need root";
    const QString machineFile = QStringLiteral("/etc/consultaetiqueta/consultaetiqueta.ini");
    // One run at a time on this machine writes the machine's file, and never over one it did not make.
    const int lock = ::open("/tmp/consultaetiqueta-package-test.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    struct Cleanup {
        int fd;
        bool madeFolder;
        ~Cleanup() {
            QFile::remove(QStringLiteral("/etc/consultaetiqueta/consultaetiqueta.ini"));
            if (madeFolder)
                QDir().rmdir(QStringLiteral("/etc/consultaetiqueta"));
            ::close(fd);
        }
    };
    if (QFileInfo::exists(machineFile)) {
        ::close(lock);
        GTEST_SKIP() << machineFile.toStdString() << " exists: this machine's own settings are left alone";
    }
    const Cleanup cleanup{lock, !QFileInfo::exists(QStringLiteral("/etc/consultaetiqueta"))};

    const QStringList blocks = readmeBlocks();
    ASSERT_EQ(blocks.size(), 3);
    const QString plant = homeFile(QStringLiteral("plant.db"));
    const Outcome r = steps(blocks[1] + QStringLiteral("plant-db create %1 --demo\n"
                                                       "etiqueta-host --station MANUAL01\n")
                                            .arg(plant),
                            plant);
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    expectTheBoxShown();
    // The plant came from the machine's file; the user's file holds only the secrets made for the user.
    EXPECT_FALSE(
        QSettings(userSettings(), QSettings::IniFormat).contains(QStringLiteral("Database/ServerName")));
    EXPECT_FALSE(QSettings(userSettings(), QSettings::IniFormat)
                     .value(QStringLiteral("Database/Password"))
                     .toString()
                     .isEmpty());
    const QFileDevice::Permissions p = QFileInfo(machineFile).permissions();
    EXPECT_TRUE(p.testFlag(QFileDevice::ReadOther)) << "every user reads the machine's file";
    EXPECT_TRUE(QSettings(machineFile, QSettings::IniFormat)
                    .value(QStringLiteral("Database/Password"))
                    .toString()
                    .isEmpty());
}

TEST_F(InstallSteps, AFileNamedByTheVariable) {
    const QStringList blocks = readmeBlocks();
    ASSERT_EQ(blocks.size(), 3);
    const Outcome r = steps(blocks[2]);
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    expectTheBoxShown();
    EXPECT_TRUE(ownerOnly(homeFile(QStringLiteral("station.ini"))));
    EXPECT_EQ(QSettings(homeFile(QStringLiteral("station.ini")), QSettings::IniFormat)
                  .value(QStringLiteral("Database/ServerName"))
                  .toString(),
              homeFile(QStringLiteral("plant.db")));
    EXPECT_FALSE(QFileInfo::exists(userSettings())) << "only the named file is written";
}

} // namespace
