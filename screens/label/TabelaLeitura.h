#pragma once

#include "db/value.h"

#include <QStringList>
#include <QStringView>
#include <vector>

namespace db {
class Query;
}

namespace leitura {

// The rows of one statement, read to their end and kept with the read they belong to: what a read shows
// never depends on a query that a later read reopens.
struct Tabela {
    QStringList colunas;
    std::vector<std::vector<db::Value>> linhas;

    bool vazia() const { return linhas.empty(); }
    int tamanho() const { return int(linhas.size()); }
    // Names compare without regard to case, as the queries' fields do; -1 when missing.
    int coluna(QStringView nome) const;
    // Null when the row or the column does not exist.
    db::Value valor(int linha, QStringView nome) const;

    // Every row of an open query, from its first.
    static Tabela ler(db::Query& query);
};

} // namespace leitura
