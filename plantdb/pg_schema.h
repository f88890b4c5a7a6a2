#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace plantdb {

class SqliteFile;

// The plant's tables as they are on PostgreSQL, read from the catalogue of a file built by the same
// scripts, so that both engines hold one schema. "KORVA_PCP.LOTE_ENTRADA" becomes korva_pcp.lote_entrada
// (a name without a schema goes to public); INTEGER and REAL become numeric, TEXT becomes varchar and DATE
// becomes timestamp(0).
namespace pg {

struct Column {
    QString name; // lower case
    QString type; // the PostgreSQL type
    bool date = false;
    bool notNull = false;
    QString defaultValue; // a literal, or empty
};

struct Table {
    QString fileName; // as the file names it
    QString schema;
    QString name;
    std::vector<Column> columns;
    QStringList primaryKey;
    QString qualified() const { return schema + QLatin1Char('.') + name; }
    const Column* column(const QString& lowerName) const;
};

struct Index {
    QString name;
    QString table; // qualified
    QStringList columns;
    bool unique = false;
};

struct Schema {
    std::vector<Table> tables;
    std::vector<Index> indexes;
    QStringList schemas() const; // every schema a table is in, public left out
    const Table* table(const QString& fileName) const;

    QString createTables() const; // schemas and tables, without keys: they come after the data
    QString createKeys() const;   // primary keys and indexes
};

Schema readSchema(SqliteFile& file);

// "KORVA_PCP.LOTE_ENTRADA" -> {"korva_pcp", "lote_entrada"}; "ORA_ROLE" -> {"public", "ora_role"}.
QStringList splitName(const QString& fileName);

} // namespace pg
} // namespace plantdb
