#pragma once

#include <QString>
#include <exception>

namespace recall {

// Hears how far a recall pack is, in thousandths of the whole, and may stop it.
class Progress {
public:
    virtual ~Progress() = default;
    // False stops the work: it ends in Cancelled and leaves no file behind.
    virtual bool advance(const QString& step, int permille) = 0;
};

// The operator stopped the pack.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the recall pack was cancelled"; }
};

// Throws Cancelled when the progress says stop.
inline void advance(Progress& progress, const QString& step, int permille) {
    if (!progress.advance(step, permille))
        throw Cancelled();
}

// A progress nobody watches.
class NoProgress : public Progress {
public:
    bool advance(const QString&, int) override { return true; }
};

} // namespace recall
