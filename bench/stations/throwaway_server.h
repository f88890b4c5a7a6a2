#pragma once

#include "installation_settings.h"

#include <QString>
#include <cstdint>
#include <functional>

// A PostgreSQL server for one benchmark run, started and stopped by the project's own script
// (scripts/pg): it goes when this object goes, also when the run fails.
class ThrowawayServer {
public:
    ThrowawayServer(); // throws std::runtime_error when the server does not start
    // A synchronous streaming standby of that server (scripts/pg start --standby-of).
    explicit ThrowawayServer(const ThrowawayServer& primary, bool standby);
    void promote() const;
    QString folder() const; // the server's socket folder
    ~ThrowawayServer();
    ThrowawayServer(const ThrowawayServer&) = delete;
    ThrowawayServer& operator=(const ThrowawayServer&) = delete;

    const QString& uri() const { return m_uri; } // as the server's superuser
    void stop();                                 // says on the error output when the stop failed
    // The login that every plant of this server shares (roles are the server's), made at its first use.
    const InstallationSettings& login() const;

private:
    QString m_uri;
    mutable InstallationSettings m_login;
};

struct ServerPlant {
    QString database; // the plant's URI without a user: the settings' login connects to it
    QString settings; // installation settings that name it
    double buildSeconds = 0;
};

// Builds the generated plant of `boxes` boxes from `seed` in a database of its own on the server, as
// `plant-db create postgresql://... --boxes N --seed S` does, with its settings saved in `folder`.
ServerPlant buildServerPlant(const ThrowawayServer& server, const QString& folder, std::int64_t boxes,
                             std::uint64_t seed, const std::function<void(const QString&)>& progress);
