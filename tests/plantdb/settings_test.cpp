// The installation settings: where the secrets of an installation live.
#include "installation_settings.h"

#include <QFile>
#include <QRegularExpression>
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

TEST(InstallationSettings, DefaultPathFollowsTheEnvironment) {
    const QByteArray saved = qgetenv("CONSULTAETIQUETA_SETTINGS");
    qputenv("CONSULTAETIQUETA_SETTINGS", "/etc/plant/settings.ini");
    EXPECT_EQ(InstallationSettings::defaultPath(), "/etc/plant/settings.ini");
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
    EXPECT_TRUE(InstallationSettings::defaultPath().endsWith(QLatin1String("/consultaetiqueta.ini")));
    if (!saved.isNull())
        qputenv("CONSULTAETIQUETA_SETTINGS", saved);
}

} // namespace
