#include "figures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

double median(std::vector<double> values) {
    if (values.empty())
        throw std::invalid_argument("no timings");
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        throw std::invalid_argument("no timings");
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

Stopwatch::Stopwatch() : m_cpuStart(threadCpuMs()) {
    m_wall.start();
}

Elapsed Stopwatch::elapsed() const {
    return {double(m_wall.nsecsElapsed()) / 1e6, threadCpuMs() - m_cpuStart};
}
