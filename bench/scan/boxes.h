#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

struct sqlite3;

// `count` different box numbers drawn at random, the same for the same seed, among every box the plant
// holds (current and reversed).
QStringList pickBoxNumbers(sqlite3* db, int count, std::uint64_t seed);

// The 44-character standard label that carries `numero` (11 characters) where the standard layout reads
// the box number, with the factory code of company 1 after it.
QString standardLabel(const QString& numero);
