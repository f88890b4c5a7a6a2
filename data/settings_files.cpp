#include "settings_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

namespace {

// Constant-initialised: the module reads its settings while the library is being loaded.
constexpr QLatin1StringView kFileName{"consultaetiqueta.ini"};
constexpr QLatin1StringView kFolderName{"consultaetiqueta"};
constexpr QLatin1StringView kDevelopmentMarker{"consultaetiqueta-development-build"};
constexpr QLatin1StringView kFromVariable{"CONSULTAETIQUETA_SETTINGS"};
constexpr QLatin1StringView kIgnoreDevelopment{"CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS"};

QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists (a program's --help): the running executable itself.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// XDG's rule: a relative or empty value is no value.
QString xdgFolder(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir(QDir::homePath()).filePath(fallbackUnderHome);
}

} // namespace

QString SettingsFiles::developmentFolder() {
    const QString folder = programFolder();
    if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(kDevelopmentMarker)))
        return {};
    return folder;
}

SettingsFiles SettingsFiles::installed() {
    Environment e;
    e.configHome = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    e.fromVariable = qEnvironmentVariable(kFromVariable.data());
    const QString development = developmentFolder();
    if (!development.isEmpty())
        e.developmentFile = QDir(development).filePath(kFileName);
    e.developmentFileIgnored = !qEnvironmentVariableIsEmpty(kIgnoreDevelopment.data());
    return lookup(e);
}

SettingsFiles SettingsFiles::lookup(const Environment& e) {
    SettingsFiles s;
    if (!e.developmentFile.isEmpty() && e.developmentFileIgnored) {
        s.m_files.push_back({e.developmentFile,
                             QStringLiteral("development build, not read: %1 is set").arg(kIgnoreDevelopment),
                             false});
    } else if (!e.developmentFile.isEmpty()) {
        s.m_files.push_back({e.developmentFile, QStringLiteral("development build")});
    } else {
        s.m_files.push_back({e.machineFile, QStringLiteral("machine")});
        s.m_files.push_back({QDir(e.configHome).filePath(kFolderName + QLatin1Char('/') + kFileName),
                             QStringLiteral("user")});
    }
    if (!e.fromVariable.isEmpty())
        s.m_files.push_back({e.fromVariable, kFromVariable});
    return s;
}

QString SettingsFiles::writable() const {
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file)
        if (file->read)
            return file->path;
    throw std::runtime_error(QStringLiteral("No settings file to write to: %1 is set and %2 names none")
                                 .arg(kIgnoreDevelopment, kFromVariable)
                                 .toStdString());
}

SettingsFiles SettingsFiles::only(const QString& path) {
    SettingsFiles s;
    s.m_files.push_back({path, QStringLiteral("named")});
    return s;
}

std::optional<SettingsFiles::Value> SettingsFiles::value(const QString& group, const QString& key) const {
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        const QFileInfo info(file->path);
        if (!file->read || !info.isFile() || !info.isReadable())
            continue;
        QSettings ini(file->path, QSettings::IniFormat);
        ini.beginGroup(group);
        // An empty value sets nothing, so a copied example never hides the machine's value.
        const QString text = ini.value(key).toString();
        if (!text.trimmed().isEmpty())
            return Value{text, file->path};
    }
    return std::nullopt;
}

QString SettingsFiles::describe() const {
    QString out;
    for (const File& f : m_files) {
        const QFileInfo info(f.path);
        const QString state = !info.exists()       ? QStringLiteral("missing")
                              : !info.isFile()     ? QStringLiteral("not a file")
                              : !info.isReadable() ? QStringLiteral("exists, not readable")
                                                   : QStringLiteral("exists");
        out += QStringLiteral("  %1  (%2, %3)\n").arg(f.path, f.origin, state);
    }
    if (m_files.back().origin != kFromVariable && m_files.back().origin != QLatin1String("named"))
        out += QStringLiteral("  $CONSULTAETIQUETA_SETTINGS  (a file it names, not set)\n");
    return out;
}

QString SettingsFiles::dataFolder() {
    const QString development = developmentFolder();
    if (!development.isEmpty())
        return development;
    return QDir(xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"))).filePath(kFolderName);
}
