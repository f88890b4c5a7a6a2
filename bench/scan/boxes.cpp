#include "boxes.h"

#include <QSet>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db));
    }
    return {st, &sqlite3_finalize};
}

// Current and reversed boxes take their ids from one sequence.
std::int64_t highestBoxId(sqlite3* db) {
    Statement st =
        prepare(db, "SELECT max(coalesce((SELECT max(ID_LOTE_ENTRADA) FROM \"KORVA_PCP.LOTE_ENTRADA\"), 0),"
                    " coalesce((SELECT max(ID_LOTE_ENTRADA) FROM \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\"), 0))");
    return sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int64(st.get(), 0) : 0;
}

} // namespace

QStringList drawBoxNumbers(std::int64_t highest, int count, std::uint64_t seed,
                           const std::function<std::optional<QString>(std::int64_t id)>& numberOf) {
    if (highest <= 0)
        throw std::runtime_error("the plant holds no boxes");
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> ids(1, highest);
    QStringList numbers;
    QSet<QString> seen;
    for (std::int64_t tries = 0; numbers.size() < count; ++tries) {
        if (tries > std::int64_t(count) * 100)
            throw std::runtime_error("the plant holds too few different boxes for the lookups asked");
        const std::optional<QString> numero = numberOf(ids(random));
        if (numero && numero->size() == 11 && !seen.contains(*numero)) {
            seen.insert(*numero);
            numbers << *numero;
        }
    }
    return numbers;
}

QStringList pickBoxNumbers(sqlite3* db, int count, std::uint64_t seed) {
    Statement byId =
        prepare(db, "SELECT NUMERO_CAIXA FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = ?1 "
                    "UNION ALL SELECT NUMERO_CAIXA FROM \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\" "
                    "WHERE ID_LOTE_ENTRADA = ?1 LIMIT 1");
    return drawBoxNumbers(highestBoxId(db), count, seed, [&](std::int64_t id) -> std::optional<QString> {
        sqlite3_reset(byId.get());
        sqlite3_bind_int64(byId.get(), 1, id);
        if (sqlite3_step(byId.get()) != SQLITE_ROW)
            return std::nullopt;
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(byId.get(), 0)));
    });
}

QString standardLabel(const QString& numero) {
    if (numero.size() != 11)
        throw std::invalid_argument("a box number of 11 characters is needed: " + numero.toStdString());
    // product, production date DDMMYY (from the number's YYMMDD), company | number, factory | weight,
    // expiry, check digits
    const QString producao = numero.mid(4, 2) + numero.mid(2, 2) + numero.left(2);
    return QStringLiteral("100201") + producao + QStringLiteral("0001") + numero + QStringLiteral("101") +
           QStringLiteral("002435") + producao + QStringLiteral("77");
}
