#pragma once

#include "installation_settings.h"

#include <QString>
#include <QtGlobal>

// What a host writes before DBSync: the login parameters in the session table, through its own
// connection (alias HOST of the default session).
void writeHostSessionRows(const QString& dbPath, const InstallationSettings& settings);

// The host's session rows as its own connection (alias HOST) sees them: they live with that connection
// only, so no other connection to the file can count them.
qint64 hostSessionRows();
