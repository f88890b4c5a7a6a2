#pragma once

#include <QString>
#include <cstdint>

// What every process of one run shares: the plant copy they work on, where each leaves its figures, and
// the moment they all start together (milliseconds since the epoch, written by the coordinator once every
// process is ready).
struct Plan {
    QString database;
    QString settings;
    QString folder; // the run's own folder: ready marks, the start mark, figures
    int seconds = 60;
    double rate = 20; // boxes a second, each writer
    std::uint64_t seed = 1;

    // Stations keep scanning this long after the writers have stopped: the idle figures.
    int idleSeconds() const { return seconds / 2 > 5 ? seconds / 2 : 5; }
    // Writers have stopped for sure this long after the loaded period.
    static constexpr int kSettleMs = 1000;

    QString readyMark(const QString& who) const;
    QString figures(const QString& who) const;
    void markReady(const QString& who) const;
    // Waits for the coordinator's start mark and returns the start time.
    std::int64_t waitForStart() const;
    void writeStart(std::int64_t at) const;
};

std::int64_t nowMs();
void sleepUntil(std::int64_t atMs);
