#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db::oracle {

// What the translator needs to know of the database it writes for.
struct Catalog {
    std::function<bool(const QString& upperName)> isSchema;  // "KORVA_PCP"
    std::function<bool(const QString& upperName)> isRoutine; // "KORVA.PKG_KORVA.SET_EMPRESA"
};

// One statement in SQLite's dialect. Named parameters become ?1..?n; params[i] is the upper-cased name
// that ?(i+1) stands for, so one name is one value at every occurrence.
struct Statement {
    QString sql;
    QStringList params;
};

struct BlockStep {
    enum class Kind { Sql, Call };
    Kind kind = Kind::Sql;
    Statement statement; // Sql: the statement; Call: "SELECT arg1, arg2, ..." (empty sql when no arguments)
    QString routine;     // Call: upper-cased dotted name
};

struct Translation {
    enum class Kind { Select, Dml, Block, SetRole, Other };
    Kind kind = Kind::Other;
    Statement statement;          // Select, Dml, Other
    std::vector<BlockStep> steps; // Block
    QString role;                 // SetRole, upper-cased
    QString password;             // SetRole, as written
};

// Rewrites one Oracle statement so that SQLite runs it with Oracle's meaning. Throws db::Error naming
// any construct it does not support.
Translation translate(const QString& oracleText, const Catalog& catalog);

// The names of a statement's parameters (":name", ":1") as first written, in order, one name once whatever
// its case; read by the same lexer as translate(), but never failing: text it cannot read ends the list.
QStringList parameterNames(const QString& oracleText);

// "KORVA_PCP.LOTE_ENTRADA" -> the SQLite table name that holds it.
QString tableName(const QString& schema, const QString& object);

} // namespace db::oracle
