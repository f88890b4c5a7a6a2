#pragma once

#include "settings_files.h"

#include <QString>
#include <QStringList>

// The settings of one installation that must never live in code: where the plant database is, the login
// of a self-made connection and the password of the database role.
struct InstallationSettings {
    QString serverName; // the plant database: a file, or a server's postgresql:// URI
    QString userName;
    QString password;
    QString rolePassword; // 29 upper-case letters and digits
    // How long a connection to a server waits at most, in seconds, as written (empty: the default of
    // 10, 2 and 30 s): ConnectTimeout, LockTimeout, StatementTimeout.
    QString connectTimeout;
    QString lockTimeout;
    QString statementTimeout;

    // The wait limits as lines of a database's parameter list (CONNECT TIMEOUT=...), those that are set.
    QStringList limitParams() const;

    // Each key from the last of the files that holds it; missing files or keys give empty texts.
    static InstallationSettings load(const SettingsFiles& files);
    static InstallationSettings load(const QString& path);
    // Writes every key into the file, keeping the rest of it as it is; readable by its owner only.
    void save(const QString& path) const;
    // Writes only the keys that differ from `before` into the file, the rest of it kept, and returns
    // their names (none: the file is left alone).
    QStringList saveChanges(const QString& path, const InstallationSettings& before) const;
    // Fills missing secrets with fresh random values (development installations).
    bool fillMissingSecrets();
};
