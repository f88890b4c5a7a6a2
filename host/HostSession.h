#pragma once

#include "db/database.h"

#include <QString>

struct InstallationSettings;

// The host's own connection to the plant database in the default session, as the plant's enterprise
// host holds it: logged in, working for one company, with the session rows it leaves for the module.
class HostSession {
public:
    HostSession(const QString& path, const InstallationSettings& settings); // throws db::Error
    void setCompany(int company);
    void writeSessionRows(const InstallationSettings& settings, int language, int company);
    db::Handle handle() const { return m_database.handle(); }
    // The server went away under the connection (a read found it gone).
    bool lost() const { return !m_database.connected(); }
    // Logs in again with the same settings; a new handle.
    void reopen();
    db::Database& database() { return m_database; }

private:
    db::Database m_database;
};
