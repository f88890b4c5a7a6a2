#pragma once

#include "translator.h"

#include <QString>
#include <QStringList>

namespace db::oracle {

// How one engine spells what the Oracle parser found. Arguments arrive already written for the engine.
class Output {
public:
    virtual ~Output() = default;

    virtual QString parameter(int number) const = 0;             // 1-based
    virtual QString quotedName(const QString& exact) const = 0;  // Oracle's "NAME"
    virtual QString plainWord(const QString& written) const = 0; // an unquoted ASCII name or keyword
    // The alias that gives a select-list item Oracle's name for it (upper case: "NVL(A.X,0)").
    virtual QString columnAlias(const QString& oracleName) const = 0;
    // The column name that the engine reports for an alias spelled as this output spells it.
    virtual QString reportedName(const QString& spelled) const = 0;
    virtual QString foreignWord(const QString& upper) const = 0; // an unquoted name beyond ASCII
    virtual QString table(const QString& schema, const QString& object) const = 0;
    // SCHEMA.OBJECT of a global temporary table: the connection's own table of that name.
    virtual QString temporaryTable(const QString& schema, const QString& object) const = 0;
    virtual QString sysdate(const QString& fixedStored) const = 0;
    virtual QString sessionUser() const = 0;                    // Oracle's USER
    virtual QString date(const QString& stored) const = 0;      // "YYYY-MM-DD HH:MM:SS"
    virtual QString concat(const QStringList& parts) const = 0; // || and CONCAT
    virtual QString arithmetic(QChar op, const QString& a, const QString& b) const = 0; // + - /
    virtual QString routineCall(const QString& dotted, const QStringList& args) const = 0;
    // A one-part function call; the engine maps what it spells differently.
    virtual QString function(const QString& upper, const QString& written, const QStringList& args) const = 0;
    virtual QString trim(const QString& function, const QString& source, const QString& set) const = 0;
    virtual QString extract(const QString& field, const QString& source) const = 0;
    virtual QString dual(const QString& alias) const = 0;
    virtual QString rowLimit(const QString& limit, const QString& offset) const = 0; // either may be empty
    virtual QString setOperand(const QString& select) const = 0; // a parenthesised member of a UNION
    virtual bool needsSubqueryAlias() const = 0;
    virtual QString rowid(const QString& qualifier) const = 0; // qualifier empty or "T."
    virtual bool callsAsSelect() const = 0;

protected:
    static QString decode(const QStringList& a, const QString& matchOperator);
};

const Output& outputFor(Engine engine);

QString quoteLiteral(const QString& content);
QString quoteIdentifier(const QString& name);
QString unquoteIdentifier(const QString& spelled); // "a""b" -> a"b; a name without quotes stays
[[noreturn]] void requireArguments(const QString& name, qsizetype count);

} // namespace db::oracle
