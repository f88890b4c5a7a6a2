#pragma once

#include "platformdb_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db::oracle {

// The engines the translator writes for.
enum class Engine { Sqlite, Postgres };

// What the translator needs to know of the database it writes for.
struct Catalog {
    std::function<bool(const QString& upperName)> isSchema;  // "SALES"
    std::function<bool(const QString& upperName)> isRoutine; // "SALES.PKG_ORDERS.SET_REGION"
    // A global temporary table, whose rows are the connection's own: "SALES.SESSION_ROWS"
    std::function<bool(const QString& upperName)> isTemporaryTable = {};
};

// The engine written for, and what it needs besides the catalog.
struct Target {
    Engine engine = Engine::Sqlite;
    QString fixedSysdate; // "YYYY-MM-DD HH:MM:SS" when SYSDATE is pinned (PostgreSQL's output writes it in)
};

// One statement in the engine's dialect. Named parameters become ?1..?n (SQLite) or $1..$n (PostgreSQL);
// params[i] is the upper-cased name that parameter i+1 stands for, so one name is one value at every
// occurrence.
struct Statement {
    QString sql;
    QStringList params;
    // Oracle's names of a select's columns, in order; empty when its select list holds a '*'.
    QStringList columns;
    // Oracle's name of each column name that the engine reports, from every select list of the statement:
    // for the columns a '*' brings, and for engines that fold or cut the names they are given.
    QHash<QString, QString> columnNames;
};

struct BlockStep {
    enum class Kind { Sql, Call };
    Kind kind = Kind::Sql;
    // Sql: the statement; Call: "SELECT arg1, arg2, ..." (empty sql when no arguments). PostgreSQL runs the
    // plant's routines itself: its calls are Sql steps "SELECT package.routine(arg1, ...)".
    Statement statement;
    QString routine; // Call: upper-cased dotted name
};

struct Translation {
    enum class Kind { Select, Dml, Block, SetRole, Other };
    Kind kind = Kind::Other;
    Statement statement;          // Select, Dml, Other
    std::vector<BlockStep> steps; // Block
    QString role;                 // SetRole, upper-cased
    QString password;             // SetRole, as written
};

// Oracle's name of the select's column `index` of `count`, which the engine reports as `reported`: the
// names of its outermost select list, else the name an inner select list gave it, else the reported one
// upper-cased (the plant's columns).
PLATFORMDB_EXPORT QString columnName(const Statement& select, int index, int count, const QString& reported);

// Rewrites one Oracle statement so that the catalog's engine runs it with Oracle's meaning. Throws db::Error
// naming any construct it does not support.
PLATFORMDB_EXPORT Translation translate(const QString& oracleText, const Catalog& catalog,
                                        const Target& target = {});

// The names of a statement's parameters (":name", ":1") as first written, in order, one name once whatever
// its case; read by the same lexer as translate(), but never failing: text it cannot read ends the list.
PLATFORMDB_EXPORT QStringList parameterNames(const QString& oracleText);

// "SALES.ORDER_LINE" -> the SQLite table name that holds it (PostgreSQL: sales.order_line).
PLATFORMDB_EXPORT QString tableName(const QString& schema, const QString& object);

} // namespace db::oracle
