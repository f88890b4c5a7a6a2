#pragma once

#include <QStringList>
#include <stdexcept>

// Each command takes its own arguments (after the command word) and returns the exit code.
int runCreate(const QStringList& arguments);
int runSql(const QStringList& arguments);
int runDrop(const QStringList& arguments);
QString usage();

// A command line the tool cannot take; it answers with exit status 2.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
[[noreturn]] void badUsage(const QString& message);
