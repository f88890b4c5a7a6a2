#pragma once

#include "installation_settings.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class HostSession;
class ModuleLibrary;

// Puts the station back on its database after the connection was lost (a server restarted, a standby
// promoted): logs in again with growing pauses (0.5 s, doubling up to 5 s), writes the session rows and
// hands the new connection to the module through DBSync, as the plant's host does. The event loop runs
// while it waits, so the screen stays drawn.
class Reconnector : public QObject {
    Q_OBJECT
public:
    Reconnector(HostSession& session, const ModuleLibrary& module, InstallationSettings rows, int language,
                int company, QObject* parent = nullptr);

    // True when the connection is usable, at once when it was never lost; false when `limit` went by
    // without a login.
    bool ensure(std::chrono::milliseconds limit);
    // Looks every second while the screen is open, and reconnects as soon as a read found it lost.
    void watch();

private:
    bool attempt();

    HostSession& m_session;
    const ModuleLibrary& m_module;
    InstallationSettings m_rows;
    int m_language;
    int m_company;
    bool m_busy = false;
    QTimer m_watch;
};
