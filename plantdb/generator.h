#pragma once

#include <cstdint>
#include <functional>

namespace plantdb {

class SqliteFile;
class RowSinks;

// Changes whenever the same seed would give other rows, other indexes or other column types, so that caches
// of generated plants are keyed on it.
inline constexpr int kGeneratorVersion = 5;

struct GeneratorStats {
    std::int64_t boxes = 0; // rows of LOTE_ENTRADA and LOTE_ENTRADA_ESTORNO
    std::int64_t rows = 0;  // every row written
};

// Writes `boxes` boxes with their history into a database that holds the schema (without secondary
// indexes, for speed) and the reference data. The same seed gives the same rows. Runs inside the caller's
// transaction; `progress` hears the number of boxes written now and then.
GeneratorStats generateBoxes(RowSinks& sinks, std::int64_t boxes, std::uint64_t seed,
                             const std::function<void(std::int64_t)>& progress = {});
GeneratorStats generateBoxes(SqliteFile& file, std::int64_t boxes, std::uint64_t seed,
                             const std::function<void(std::int64_t)>& progress = {});

} // namespace plantdb
