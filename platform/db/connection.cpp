#include "connection.h"

#include "error.h"
#include "oracle/translator.h"

namespace db {

Connection::Connection(Session& session, QString path) : m_session(&session), m_path(std::move(path)) {}

Connection::~Connection() = default;

int Connection::execute(const QString& oracleText, const ParamList& params) {
    checkOpen();
    // A copy: running the statement may drop the engine's cached translations.
    const oracle::Translation tr = translation(oracleText);
    switch (tr.kind) {
    case oracle::Translation::Kind::Select: {
        auto cursor = prepareSelect(oracleText, params);
        while (cursor->step()) {
        }
        return 0;
    }
    case oracle::Translation::Kind::Dml:
        return runStatement(tr.statement, params);
    case oracle::Translation::Kind::Other: {
        const int n = runStatement(tr.statement, params);
        refreshCatalog();
        return n;
    }
    case oracle::Translation::Kind::SetRole:
        // The statement's text holds the password: it is not kept for the connection's life.
        forgetTranslation(oracleText);
        setRole(tr.role, tr.password);
        return 0;
    case oracle::Translation::Kind::Block:
        runBlock(tr, params);
        return 0;
    }
    return 0;
}

void Connection::insertPrivateRows(const QString& table, const QStringList& columns,
                                   const QList<QStringList>& rows) {
    QStringList names;
    for (int i = 0; i < columns.size(); ++i)
        names << QStringLiteral("p%1").arg(i);
    const QString sql =
        QStringLiteral("insert into %1 (%2) values (:%3)")
            .arg(table, columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
    ParamList params;
    params.reset(names);
    for (const QStringList& row : rows) {
        for (int i = 0; i < columns.size(); ++i) {
            const QString v = row.value(i);
            params.at(i).value = v.isEmpty() ? Value() : Value::text(v);
            params.at(i).bound = true;
        }
        execute(sql, params);
    }
}

void Connection::prepareSelects(const std::vector<Select>& selects, std::vector<CursorPtr>& out) {
    for (const Select& s : selects)
        out.push_back(prepareSelect(*s.oracleText, *s.params));
}

Value boundValue(const ParamList& params, const QString& name) {
    const Param* p = params.find(name);
    if (!p || !p->bound)
        throw Error(QStringLiteral("No value for parameter '%1'").arg(name));
    return p->value;
}

} // namespace db
