#include "write_faults.h"

#include <atomic>

namespace files {

namespace {

// Test seams only: no fault is set in a plant's process.
constexpr qint64 kNoLimit = -1;
std::atomic<qint64> g_bytesLeft{kNoLimit};
std::atomic<int> g_renamesToFail{0};

} // namespace

namespace testing {

FullDisk::FullDisk(qint64 bytesLeft) {
    g_bytesLeft = bytesLeft;
}

FullDisk::~FullDisk() {
    g_bytesLeft = kNoLimit;
}

FailingRename::FailingRename(int nth) {
    g_renamesToFail = nth;
}

FailingRename::~FailingRename() {
    g_renamesToFail = 0;
}

} // namespace testing

namespace detail {

qint64 bytesTheDiskTakes(qint64 wanted) {
    qint64 left = g_bytesLeft.load();
    for (;;) {
        if (left == kNoLimit)
            return wanted;
        const qint64 taken = std::min(left, wanted);
        if (g_bytesLeft.compare_exchange_weak(left, left - taken))
            return taken;
    }
}

bool renameFails() {
    int n = g_renamesToFail.load();
    while (n > 0) {
        if (g_renamesToFail.compare_exchange_weak(n, n - 1))
            return n == 1;
    }
    return false;
}

} // namespace detail

} // namespace files
