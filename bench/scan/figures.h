#pragma once

#include <QElapsedTimer>
#include <vector>

// Order statistics of a run of timings, in milliseconds.
double median(std::vector<double> values);
// Nearest rank: the smallest value at or above `fraction` of the values (0.99 for the 99th percentile).
double percentile(std::vector<double> values, double fraction);

// Wall time and this thread's processor time, in milliseconds. On a machine shared with other work the
// processor time tells how much of the wall time was spent here rather than waiting for a core.
struct Elapsed {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Stopwatch();
    Elapsed elapsed() const;

private:
    QElapsedTimer m_wall;
    double m_cpuStart = 0;
};
