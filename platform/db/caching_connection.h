#pragma once

#include "connection.h"
#include "statement_cache.h"

namespace db {

// The base of each engine's driver: the statement cache and the translation step of execute(), the same
// for every engine. A driver says how a text is translated for it (its catalogue, its dialect) and what it
// keeps of each statement besides the translation.
template <class EnginePart> class CachingConnection : public Connection {
public:
    bool caches(const QString& oracleText) const final { return m_statements.contains(oracleText); }

protected:
    using Cache = StatementCache<EnginePart>;
    using Entry = typename Cache::Entry;
    using EntryPtr = typename Cache::EntryPtr;

    using Connection::Connection;

    // `oracleText` in the engine's dialect, for this connection's catalogue.
    virtual oracle::Translation translate(const QString& oracleText) = 0;

    EntryPtr statement(const QString& oracleText) {
        return m_statements.get(oracleText, [&] {
            ++m_translateCount;
            return translate(oracleText);
        });
    }
    // A statement already in the engine's dialect (a step of a block, a routine's body), kept under a key
    // of the driver's own that no Oracle text can be.
    template <class Make> EntryPtr engineStatement(const QString& key, Make&& make) {
        return m_statements.get(key, std::forward<Make>(make));
    }
    // Translations depend on the catalogue, and on the server on a pinned SYSDATE.
    void forgetStatements() { m_statements.clear(); }

    const oracle::Translation& translation(const QString& oracleText) final {
        return statement(oracleText)->translation;
    }
    void forgetTranslation(const QString& oracleText) final { m_statements.forget(oracleText); }

private:
    Cache m_statements;
};

} // namespace db
