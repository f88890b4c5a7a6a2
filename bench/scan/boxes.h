#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

struct sqlite3;

// `count` different box numbers drawn at random, the same for the same seed, among every box the plant
// holds (current and reversed).
QStringList pickBoxNumbers(sqlite3* db, int count, std::uint64_t seed);

// The draw itself, whatever reads the plant: ids from 1 to `highest` (current and reversed boxes take
// their ids from one sequence), `numberOf` giving the box number of an id, if any.
QStringList drawBoxNumbers(std::int64_t highest, int count, std::uint64_t seed,
                           const std::function<std::optional<QString>(std::int64_t id)>& numberOf);

// The 44-character standard label that carries `numero` (11 characters) where the standard layout reads
// the box number, with the factory code of company 1 after it.
QString standardLabel(const QString& numero);
