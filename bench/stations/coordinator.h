#pragma once

#include <QString>
#include <cstdint>

struct RunOptions {
    QString engine = QStringLiteral("sqlite");
    int stations = 4;
    int writers = 2;
    double rate = 20;
    int seconds = 60;
    QString commitWait = QStringLiteral("WAIT"); // the plant's COMMIT_WAIT for the run (SQLite)
    std::uint64_t seed = 1;
    QString folder;        // keeps the generated plant between runs
    bool failover = false; // postgres: a synchronous standby, promoted when the primary dies half-way
};

// Builds or finds the plant, starts every process on a copy of it, waits for them and prints the line.
// Returns the exit status.
int runCoordinator(const RunOptions& options);
