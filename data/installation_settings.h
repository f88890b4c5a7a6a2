#pragma once

#include <QString>

// The settings of one installation that must never live in code: where the plant database is, the login
// of a self-made connection and the password of the database role.
struct InstallationSettings {
    QString serverName; // the plant database (for the development driver: the file)
    QString userName;
    QString password;
    QString rolePassword; // 29 upper-case letters and digits

    // CONSULTAETIQUETA_SETTINGS when set, else "consultaetiqueta.ini" beside the running executable.
    static QString defaultPath();
    static InstallationSettings load(const QString& path); // missing file or keys give empty texts
    void save(const QString& path) const;                  // file readable by its owner only
    // Fills missing secrets with fresh random values (development installations).
    bool fillMissingSecrets();
};
