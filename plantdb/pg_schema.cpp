/*
 * Reads the tables and indexes of a SQLite file from its catalogue and writes the PostgreSQL
 * statements that recreate them. readSchema fills a Schema, checking names, types and defaults as
 * it goes, and throws BuildError at the first one it cannot carry over. createTables and
 * createKeys then join those checked strings into SQL without quoting them, so a Schema filled in
 * another way must keep to the same rules.
 */
#include "pg_schema.h"

#include "sqlite_file.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace plantdb::pg {

namespace {

// The file declares its date columns DATE and holds stored dates in them.
bool isDateColumn(const QString& fileType) {
    return fileType == QLatin1String("DATE");
}

// The match is exact and expects upper case, which readSchema's query supplies. Other declared
// types, VARCHAR(20) for instance, stop the build instead of being guessed at.
QString serverType(const Table& t, const QString& column, const QString& fileType, bool date) {
    if (date)
        return QStringLiteral("timestamp(0) without time zone");
    if (fileType == QLatin1String("INTEGER") || fileType == QLatin1String("REAL"))
        return QStringLiteral("numeric");
    if (fileType == QLatin1String("TEXT"))
        return QStringLiteral("varchar");
    throw BuildError(QStringLiteral("%1.%2: no PostgreSQL type for %3").arg(t.fileName, column, fileType));
}

// The default goes into CREATE TABLE as it stands, so only a number or a quoted string may pass:
// -1.5 and 'it''s' do, while CURRENT_TIMESTAMP and NULL throw.
QString checkedDefault(const Table& t, const QString& column, const QString& value) {
    static const QRegularExpression literal(QStringLiteral(R"(^(-?[0-9]+(\.[0-9]+)?|'([^']|'')*')$)"));
    if (value.isEmpty() || literal.match(value).hasMatch())
        return value;
    throw BuildError(QStringLiteral("%1.%2: the default %3 is no literal").arg(t.fileName, column, value));
}

// Lets through names that need no quotes by their characters. Callers lower the case first,
// because an upper-case letter is refused: lote_2 passes, 2lote and Lote throw.
QString identifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw BuildError(QStringLiteral("%1 is no plain name").arg(name));
    return name;
}

} // namespace

// Returns two parts or throws, so callers index the result without checking its size. The cut is
// at the first dot: a.b.c gives a and b.c, and the second is refused for its dot.
QStringList splitName(const QString& fileName) {
    const QString lower = fileName.toLower();
    const int dot = int(lower.indexOf(QLatin1Char('.')));
    if (dot < 0)
        return {QStringLiteral("public"), identifier(lower)};
    return {identifier(lower.left(dot)), identifier(lower.mid(dot + 1))};
}

// The pointer leads into the columns vector and lasts only until that vector changes or the table
// goes. Null means there is no such column.
const Column* Table::column(const QString& lowerName) const {
    for (const Column& c : columns)
        if (c.name == lowerName)
            return &c;
    return nullptr;
}

// Each schema comes once, in the order its first table appears. public is left out because a new
// PostgreSQL database already has it and CREATE SCHEMA would fail.
QStringList Schema::schemas() const {
    QStringList out;
    for (const Table& t : tables)
        if (t.schema != QLatin1String("public") && !out.contains(t.schema))
            out << t.schema;
    return out;
}

const Table* Schema::table(const QString& fileName) const {
    for (const Table& t : tables)
        if (t.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString Schema::createTables() const {
    QString sql;
    for (const QString& s : schemas())
        sql += QStringLiteral("CREATE SCHEMA %1;\n").arg(s);
    for (const Table& t : tables) {
        QStringList cols;
        for (const Column& c : t.columns) {
            // A column comes out as, for example, "qty numeric NOT NULL DEFAULT 0".
            QString def = c.name + u' ' + c.type;
            if (c.notNull)
                def += QStringLiteral(" NOT NULL");
            if (!c.defaultValue.isEmpty())
                def += QStringLiteral(" DEFAULT ") + c.defaultValue;
            cols << def;
        }
        sql += QStringLiteral("CREATE TABLE %1 (\n    %2\n);\n")
                   .arg(t.qualified(), cols.join(QStringLiteral(",\n    ")));
    }
    return sql;
}

QString Schema::createKeys() const {
    QString sql;
    for (const Table& t : tables)
        if (!t.primaryKey.isEmpty())
            sql += QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2);\n")
                       .arg(t.qualified(), t.primaryKey.join(QStringLiteral(", ")));
    // The index name carries no schema, since PostgreSQL puts an index in the schema of its table
    // and accepts no other there.
    for (const Index& i : indexes)
        sql += QStringLiteral("CREATE %1INDEX %2 ON %3 (%4);\n")
                   .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), i.name, i.table,
                        i.columns.join(QStringLiteral(", ")));
    return sql;
}

Schema readSchema(SqliteFile& file) {
    Schema schema;
    // SQLite's own tables, such as sqlite_sequence, are skipped. Sorting by name gives the same
    // SQL for the same tables on every run.
    Statement tables = file.prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    Statement columns = file.prepare(
        "SELECT name, upper(type), \"notnull\", dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid");
    while (tables.step()) {
        Table t;
        t.fileName = tables.columnText(0);
        const QStringList parts = splitName(t.fileName);
        t.schema = parts[0];
        t.name = parts[1];
        columns.bind(1, t.fileName);
        // pk is 0 outside the key and otherwise the column's place in it, counted from 1. For
        // columns a, b with PRIMARY KEY (b, a) the pairs are (2, a) and (1, b); sorting them
        // restores the order b, a.
        std::vector<std::pair<std::int64_t, QString>> key;
        while (columns.step()) {
            Column c;
            const QString fileName = columns.columnText(0);
            c.name = identifier(fileName.toLower());
            const QString type = columns.columnText(1);
            c.date = isDateColumn(type);
            c.type = serverType(t, fileName, type, c.date);
            c.notNull = columns.columnInteger(2) != 0;
            c.defaultValue = checkedDefault(t, fileName, columns.columnText(3));
            if (columns.columnInteger(4) > 0)
                key.emplace_back(columns.columnInteger(4), c.name);
            t.columns.push_back(c);
        }
        // SQLite refuses a new binding on a statement that has been stepped and not reset, so the
        // next table needs this.
        columns.reset();
        std::sort(key.begin(), key.end());
        for (const auto& k : key)
            t.primaryKey << k.second;
        schema.tables.push_back(std::move(t));
    }

    // Indexes that SQLite makes itself for constraints have a null sql and are left out; primary
    // keys are taken from pk above. The join is there for the unique flag, which sqlite_master
    // lacks.
    Statement indexes = file.prepare("SELECT m.name, m.tbl_name, l.\"unique\" FROM sqlite_master m "
                                     "JOIN pragma_index_list(m.tbl_name) l ON l.name = m.name "
                                     "WHERE m.type = 'index' AND m.sql IS NOT NULL ORDER BY m.name");
    Statement indexColumns = file.prepare("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
    QSet<QString> names;
    while (indexes.step()) {
        Index i;
        const QString fileName = indexes.columnText(0);
        i.name = splitName(fileName)[1];
        const QStringList table = splitName(indexes.columnText(1));
        i.table = table.join(QLatin1Char('.'));
        // an index is named in its table's schema, where tables and indexes share the names
        if (names.contains(table[0] + u'.' + i.name))
            throw BuildError(QStringLiteral("Two indexes are named %1 in %2").arg(i.name, table[0]));
        names.insert(table[0] + u'.' + i.name);
        i.unique = indexes.columnInteger(2) != 0;
        // The lookup needs the name as the file has it; i.name has lost its schema part.
        indexColumns.bind(1, fileName);
        while (indexColumns.step())
            i.columns << identifier(indexColumns.columnText(0).toLower());
        indexColumns.reset();
        // Without columns, createKeys would write an index with empty parentheses.
        if (i.columns.isEmpty())
            throw BuildError(QStringLiteral("The index %1 has no plain columns").arg(fileName));
        schema.indexes.push_back(std::move(i));
    }
    return schema;
}

} // namespace plantdb::pg
