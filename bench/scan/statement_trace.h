#pragma once

#include <QHash>
#include <QString>
#include <functional>

struct sqlite3;

// The statements SQLite starts on `db` while `work` runs, each by its SQLite text with the number of
// times it started. Statements run by triggers are left out: none of them is one the caller ran.
QHash<QString, int> traceStatements(sqlite3* db, const std::function<void()>& work);
