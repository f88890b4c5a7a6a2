#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// A generated plant kept in a folder between runs: one database file per number of boxes and seed, with
// the installation settings that log in to it beside it.
struct PlantFile {
    QString database;
    QString settings;
    bool built = false; // made by this call rather than found
    double buildSeconds = 0;
};

// The plant of `boxes` boxes from `seed` in `folder`, built there when it is not there yet (as
// `plant-db create FILE --boxes N --seed S` builds it).
PlantFile plantFile(const QString& folder, std::int64_t boxes, std::uint64_t seed,
                    const std::function<void(const QString&)>& progress);

// Reads the file once, so that its pages come from memory and not from the disk while timings run.
void readThrough(const QString& path);
