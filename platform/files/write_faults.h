#pragma once

#include <QtGlobal>

// Faults a test injects into this process's atomic files, as a plant's disk makes them. Each holds while
// its object lives; they do not nest.
namespace files::testing {

// Writes fail as on a full disk (ENOSPC) once `bytesLeft` more bytes have been written.
class FullDisk {
public:
    explicit FullDisk(qint64 bytesLeft = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// The nth rename into place from now (1 = the next) fails, as a folder that lost its write right does.
class FailingRename {
public:
    explicit FailingRename(int nth = 1);
    ~FailingRename();
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;
};

} // namespace files::testing

namespace files::detail {

// How many of `wanted` bytes the disk takes now; fewer means it is full.
qint64 bytesTheDiskTakes(qint64 wanted);
// True when this rename is the one to fail.
bool renameFails();

} // namespace files::detail
