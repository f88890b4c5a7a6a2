#include "installation_settings.h"

#include "settings_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <stdexcept>

namespace {

// Constant-initialised: the module's start routine reads the settings while the library is being loaded,
// possibly before this file's dynamic initialisers have run.
constexpr QLatin1StringView kSection{"Database"};
constexpr QLatin1StringView kServerName{"ServerName"};
constexpr QLatin1StringView kUserName{"UserName"};
constexpr QLatin1StringView kPassword{"Password"};
constexpr QLatin1StringView kRolePassword{"RolePassword"};
constexpr QLatin1StringView kConnectTimeout{"ConnectTimeout"};
constexpr QLatin1StringView kLockTimeout{"LockTimeout"};
constexpr QLatin1StringView kStatementTimeout{"StatementTimeout"};

QString randomText(const QString& alphabet, int length) {
    QRandomGenerator* rng = QRandomGenerator::system();
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out += alphabet.at(int(rng->bounded(quint32(alphabet.size()))));
    return out;
}

QList<QPair<QString, QString>> changedKeys(const InstallationSettings& now,
                                           const InstallationSettings* before) {
    QList<QPair<QString, QString>> keys;
    const auto add = [&](QLatin1StringView key, const QString& value, const QString& old) {
        if (!before || value != old)
            keys.append({QString(key), value});
    };
    const InstallationSettings none;
    const InstallationSettings& b = before ? *before : none;
    add(kServerName, now.serverName, b.serverName);
    add(kUserName, now.userName, b.userName);
    add(kPassword, now.password, b.password);
    add(kRolePassword, now.rolePassword, b.rolePassword);
    return keys;
}

void writeKeys(const QString& path, const QList<QPair<QString, QString>>& keys) {
    QByteArray text;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
        text = file.readAll();
    }
    writePrivateFile(path, setIniValues(text, kSection, keys));
}

} // namespace

InstallationSettings InstallationSettings::load(const SettingsFiles& files) {
    InstallationSettings s;
    const auto read = [&](QLatin1StringView key) {
        const auto v = files.value(kSection, key);
        return v ? v->text : QString();
    };
    s.serverName = read(kServerName);
    s.userName = read(kUserName);
    s.password = read(kPassword);
    s.rolePassword = read(kRolePassword);
    s.connectTimeout = read(kConnectTimeout).trimmed();
    s.lockTimeout = read(kLockTimeout).trimmed();
    s.statementTimeout = read(kStatementTimeout).trimmed();
    return s;
}

QStringList InstallationSettings::limitParams() const {
    QStringList lines;
    const std::pair<const char*, const QString*> limits[] = {{"CONNECT TIMEOUT=", &connectTimeout},
                                                             {"LOCK TIMEOUT=", &lockTimeout},
                                                             {"STATEMENT TIMEOUT=", &statementTimeout}};
    for (const auto& [name, value] : limits) {
        if (!value->isEmpty())
            lines << QLatin1String(name) + *value;
    }
    return lines;
}

InstallationSettings InstallationSettings::load(const QString& path) {
    return load(SettingsFiles::only(path));
}

void InstallationSettings::save(const QString& path) const {
    writeKeys(path, changedKeys(*this, nullptr));
}

QStringList InstallationSettings::saveChanges(const QString& path, const InstallationSettings& before) const {
    const QList<QPair<QString, QString>> keys = changedKeys(*this, &before);
    QStringList names;
    for (const auto& k : keys)
        names << k.first;
    if (!keys.isEmpty())
        writeKeys(path, keys);
    return names;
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
