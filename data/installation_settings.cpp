#include "installation_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <stdexcept>

namespace {

// Constant-initialised: the module's start routine reads the settings while the library is being loaded,
// possibly before this file's dynamic initialisers have run.
constexpr QLatin1StringView kSection{"Database"};
constexpr QLatin1StringView kServerName{"ServerName"};
constexpr QLatin1StringView kUserName{"UserName"};
constexpr QLatin1StringView kPassword{"Password"};
constexpr QLatin1StringView kRolePassword{"RolePassword"};

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString randomText(const QString& alphabet, int length) {
    QRandomGenerator* rng = QRandomGenerator::system();
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out += alphabet.at(int(rng->bounded(quint32(alphabet.size()))));
    return out;
}

// The file must exist with owner-only rights before a secret is written into it: QSettings replaces
// the file through a temporary that keeps the rights of the file it replaces.
void createPrivateFile(const QString& path) {
    QFileInfo info(path);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        throw std::runtime_error(
            QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()).toStdString());
    if (!info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly, kOwnerOnly))
            throw std::runtime_error(
                QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()).toStdString());
    }
    if (!QFile::setPermissions(path, kOwnerOnly))
        throw std::runtime_error(QStringLiteral("Cannot restrict the rights of %1").arg(path).toStdString());
}

} // namespace

QString InstallationSettings::defaultPath() {
    const QString fromEnv = qEnvironmentVariable("CONSULTAETIQUETA_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("consultaetiqueta.ini"));
}

InstallationSettings InstallationSettings::load(const QString& path) {
    InstallationSettings s;
    if (!QFileInfo::exists(path))
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(kSection);
    s.serverName = ini.value(kServerName).toString();
    s.userName = ini.value(kUserName).toString();
    s.password = ini.value(kPassword).toString();
    s.rolePassword = ini.value(kRolePassword).toString();
    return s;
}

void InstallationSettings::save(const QString& path) const {
    createPrivateFile(path);
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(kSection);
        ini.setValue(kServerName, serverName);
        ini.setValue(kUserName, userName);
        ini.setValue(kPassword, password);
        ini.setValue(kRolePassword, rolePassword);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw std::runtime_error(
                QStringLiteral("Cannot write the settings file %1").arg(path).toStdString());
    }
    if (!QFile::setPermissions(path, kOwnerOnly))
        throw std::runtime_error(QStringLiteral("Cannot restrict the rights of %1").arg(path).toStdString());
}

bool InstallationSettings::fillMissingSecrets() {
    static const QString upperAndDigits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    static const QString mixed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    bool changed = false;
    if (userName.isEmpty()) {
        userName = QStringLiteral("KORVA");
        changed = true;
    }
    if (password.isEmpty()) {
        password = randomText(mixed, 24);
        changed = true;
    }
    if (rolePassword.isEmpty()) {
        // "SET ROLE ... IDENTIFIED BY" takes it unquoted: like any identifier it must start with a letter.
        rolePassword = randomText(upperAndDigits.left(26), 1) + randomText(upperAndDigits, 28);
        changed = true;
    }
    return changed;
}
