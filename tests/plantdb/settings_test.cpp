// The installation settings: where the secrets of an installation live.
#include "installation_settings.h"
#include "scan_settings.h"
#include "settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

TEST(InstallationSettings, FillsOnlyWhatIsMissing) {
    InstallationSettings s;
    EXPECT_TRUE(s.fillMissingSecrets());
    EXPECT_EQ(s.userName, "KORVA");
    EXPECT_GE(s.password.size(), 16);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][A-Z0-9]{28}$")).match(s.rolePassword).hasMatch())
        << s.rolePassword.size();
    const InstallationSettings filled = s;
    EXPECT_FALSE(s.fillMissingSecrets());
    EXPECT_EQ(s.password, filled.password);
    EXPECT_EQ(s.rolePassword, filled.rolePassword);

    InstallationSettings partial;
    partial.userName = QStringLiteral("OPERADOR");
    partial.rolePassword = QStringLiteral("KEPT");
    EXPECT_TRUE(partial.fillMissingSecrets());
    EXPECT_EQ(partial.userName, "OPERADOR");
    EXPECT_EQ(partial.rolePassword, "KEPT");
    EXPECT_FALSE(partial.password.isEmpty());
}

TEST(InstallationSettings, EachFillIsFresh) {
    InstallationSettings a, b;
    a.fillMissingSecrets();
    b.fillMissingSecrets();
    EXPECT_NE(a.password, b.password);
    EXPECT_NE(a.rolePassword, b.rolePassword);
}

TEST(InstallationSettings, SavedForTheOwnerOnlyAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/consultaetiqueta.ini"));
    InstallationSettings s;
    s.serverName = QStringLiteral("/plants/São João.db");
    s.fillMissingSecrets();
    s.save(path);
    EXPECT_EQ(QFile::permissions(path) & kOthers, QFileDevice::Permissions());
    const InstallationSettings back = InstallationSettings::load(path);
    EXPECT_EQ(back.serverName, s.serverName);
    EXPECT_EQ(back.userName, s.userName);
    EXPECT_EQ(back.password, s.password);
    EXPECT_EQ(back.rolePassword, s.rolePassword);
}

TEST(InstallationSettings, SavingOverAReadableFileMakesItPrivate) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Database]\nServerName=x\n");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther));
    InstallationSettings s = InstallationSettings::load(path);
    EXPECT_EQ(s.serverName, "x");
    s.fillMissingSecrets();
    s.save(path);
    EXPECT_EQ(QFile::permissions(path) & kOthers, QFileDevice::Permissions());
}

TEST(InstallationSettings, MissingFileGivesEmptySettings) {
    const InstallationSettings s = InstallationSettings::load(QStringLiteral("/nonexistent/settings.ini"));
    EXPECT_TRUE(s.serverName.isEmpty());
    EXPECT_TRUE(s.userName.isEmpty());
    EXPECT_TRUE(s.password.isEmpty());
    EXPECT_TRUE(s.rolePassword.isEmpty());
}

TEST(SettingsFiles, MachineThenUserThenTheVariableOnAnInstalledSystem) {
    SettingsFiles::Environment e;
    e.configHome = QStringLiteral("/home/op/.config");
    std::vector<QString> paths;
    const SettingsFiles installed = SettingsFiles::lookup(e);
    for (const auto& f : installed.files())
        paths.push_back(f.path);
    EXPECT_EQ(paths, (std::vector<QString>{"/etc/consultaetiqueta/consultaetiqueta.ini",
                                           "/home/op/.config/consultaetiqueta/consultaetiqueta.ini"}));
    EXPECT_EQ(SettingsFiles::lookup(e).writable(), "/home/op/.config/consultaetiqueta/consultaetiqueta.ini");

    e.fromVariable = QStringLiteral("/srv/station.ini");
    const SettingsFiles withVariable = SettingsFiles::lookup(e);
    ASSERT_EQ(withVariable.files().size(), 3u);
    EXPECT_EQ(withVariable.files().back().path, "/srv/station.ini");
    EXPECT_EQ(withVariable.writable(), "/srv/station.ini");

    // A development build reads the file beside its programs in place of the machine's and the user's.
    e.developmentFile = QStringLiteral("/src/build/bin/consultaetiqueta.ini");
    const SettingsFiles development = SettingsFiles::lookup(e);
    ASSERT_EQ(development.files().size(), 2u);
    EXPECT_EQ(development.files().front().path, "/src/build/bin/consultaetiqueta.ini");
    EXPECT_EQ(development.writable(), "/srv/station.ini");
}

void writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SettingsFiles, EachKeyComesFromTheLastFileThatHoldsIt) {
    QTemporaryDir dir;
    SettingsFiles::Environment e;
    e.machineFile = dir.filePath(QStringLiteral("etc/consultaetiqueta.ini"));
    e.configHome = dir.filePath(QStringLiteral("config"));
    e.fromVariable = dir.filePath(QStringLiteral("named.ini"));
    writeText(e.machineFile, "[Database]\nServerName=postgresql://db/plant\nUserName=KORVA\n"
                             "[Scanner]\nDuplicateWindowMs=500\n");
    writeText(dir.filePath(QStringLiteral("config/consultaetiqueta/consultaetiqueta.ini")),
              "[Database]\nServerName=\nPassword=user-secret\nUserName=STATION\n");
    writeText(e.fromVariable, "[Database]\nRolePassword=ROLE\n[Scanner]\nDuplicateWindowMs=0\n");
    const SettingsFiles files = SettingsFiles::lookup(e);
    const InstallationSettings s = InstallationSettings::load(files);
    EXPECT_EQ(s.serverName, "postgresql://db/plant") << "an empty value sets nothing";
    EXPECT_EQ(s.userName, "STATION");
    EXPECT_EQ(s.password, "user-secret");
    EXPECT_EQ(s.rolePassword, "ROLE");
    EXPECT_EQ(ScanSettings::load(files).duplicateWindow, std::chrono::milliseconds(0));
    EXPECT_EQ(files.value(QStringLiteral("Scanner"), QStringLiteral("DuplicateWindowMs"))->path,
              e.fromVariable);

    const QString help = files.describe();
    EXPECT_LT(help.indexOf(e.machineFile), help.indexOf(e.fromVariable)) << help.toStdString();
    EXPECT_FALSE(help.contains(QLatin1String("missing"))) << help.toStdString();
    QFile::remove(e.fromVariable);
    EXPECT_TRUE(SettingsFiles::lookup(e).describe().contains(QLatin1String("missing")));
}

// A settings file as a person keeps it: comments, blank lines, keys in their own order, other groups.
constexpr char kCommented[] = "; the plant of this station\r\n"
                              "[Database]\r\n"
                              "; where it is\r\n"
                              "ServerName=/old/plant.db      ; the plant file\r\n"
                              "UserName=KORVA\r\n"
                              "Extra=kept\r\n"
                              "\r\n"
                              "[Labels]\r\n"
                              "Gs1BoxNumberAi=10\r\n";

TEST(SettingsText, SetsValuesInPlaceAndKeepsEverythingElse) {
    const QByteArray out = setIniValues(kCommented, QStringLiteral("Database"),
                                        {{"ServerName", "postgresql://db/plant"}, {"Password", "s3cret"}});
    EXPECT_EQ(out, QByteArray("; the plant of this station\r\n"
                              "[Database]\r\n"
                              "; where it is\r\n"
                              "ServerName=postgresql://db/plant      ; the plant file\r\n"
                              "UserName=KORVA\r\n"
                              "Extra=kept\r\n"
                              "Password=s3cret\r\n"
                              "\r\n"
                              "[Labels]\r\n"
                              "Gs1BoxNumberAi=10\r\n"));
    EXPECT_EQ(setIniValues("", QStringLiteral("Database"), {{"UserName", "KORVA"}}),
              QByteArray("[Database]\nUserName=KORVA\n"));
    EXPECT_EQ(setIniValues("[Labels]\nGs1BoxNumberAi=21", QStringLiteral("Database"), {{"UserName", "K"}}),
              QByteArray("[Labels]\nGs1BoxNumberAi=21\n\n[Database]\nUserName=K\n"));
}

TEST(SettingsText, EveryValueReadsBackAsWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    for (const QString& value :
         {QStringLiteral("/plants/São João.db"), QStringLiteral("a,b"), QStringLiteral("semi;colon"),
          QStringLiteral("quote\"and\\backslash"), QStringLiteral(" blanks "), QStringLiteral("@Variant(x)"),
          QStringLiteral("#hash"), QStringLiteral("k=v"), QStringLiteral("postgresql://h/p?sslmode=require"),
          QStringLiteral("")}) {
        writeText(path, setIniValues(kCommented, QStringLiteral("Database"), {{"ServerName", value}}));
        QSettings ini(path, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Database/ServerName")).toString(), value) << value.toStdString();
        EXPECT_EQ(ini.value(QStringLiteral("Database/Extra")).toString(), "kept");
    }
    EXPECT_THROW(setIniValues("", QStringLiteral("Database"), {{"ServerName", "two\nlines"}}),
                 std::runtime_error);
}

TEST(SettingsText, OnlyChangedKeysAreWrittenAndASymlinkIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    writeText(path, kCommented);
    const InstallationSettings before = InstallationSettings::load(path);
    InstallationSettings s = before;
    EXPECT_TRUE(s.saveChanges(path, before).isEmpty());
    EXPECT_EQ(readText(path), QByteArray(kCommented)) << "nothing to change: the file is left alone";
    s.fillMissingSecrets();
    EXPECT_EQ(s.saveChanges(path, before), (QStringList{"Password", "RolePassword"}));
    EXPECT_TRUE(readText(path).startsWith("; the plant of this station\r\n[Database]\r\n; where it is\r\n"
                                          "ServerName=/old/plant.db      ; the plant file\r\n"));
    EXPECT_EQ(QFile::permissions(path) & kOthers, QFileDevice::Permissions());
    EXPECT_EQ(InstallationSettings::load(path).password, s.password);

    const QString target = dir.filePath(QStringLiteral("elsewhere.ini"));
    writeText(target, "[Database]\n");
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_THROW(s.save(link), std::runtime_error);
    EXPECT_EQ(readText(target), QByteArray("[Database]\n"));
}

} // namespace
