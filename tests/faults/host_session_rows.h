#pragma once

#include "installation_settings.h"

#include <QString>

// What a host writes before DBSync: the login parameters in the session table, through its own
// connection (alias HOST of the default session).
void writeHostSessionRows(const QString& dbPath, const InstallationSettings& settings);
