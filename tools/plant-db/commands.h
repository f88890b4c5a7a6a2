#pragma once

#include <QStringList>

// Each command takes its own arguments (after the command word) and returns the exit code.
int runCreate(const QStringList& arguments);
int runSql(const QStringList& arguments);
QString usage();
