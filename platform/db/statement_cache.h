#pragma once

#include "oracle/translator.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>

namespace db {

// What a connection keeps of each statement text it has run: its translation and the engine's own part
// (prepared statements, the names of a select's columns). Entries are shared, so that a cursor keeps the
// one it runs when the cache lets go of it (the catalogue changed, the connection closed, a password's
// text forgotten); it then finds the entry no longer cached, its engine part gone.
template <class EnginePart> class StatementCache {
public:
    struct Entry {
        oracle::Translation translation;
        EnginePart engine;
        bool cached = true;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    // The entry kept under `key`; `make()` gives the translation of one not kept yet.
    template <class Make> EntryPtr get(const QString& key, Make&& make) {
        auto it = m_entries.constFind(key);
        if (it != m_entries.constEnd())
            return *it;
        auto entry = std::make_shared<Entry>();
        entry->translation = std::forward<Make>(make)();
        m_entries.insert(key, entry);
        return entry;
    }
    bool contains(const QString& key) const { return m_entries.contains(key); }
    void forget(const QString& key) {
        if (const EntryPtr entry = m_entries.take(key))
            retire(*entry);
    }
    void clear() {
        for (const EntryPtr& entry : std::as_const(m_entries))
            retire(*entry);
        m_entries.clear();
    }

private:
    // The engine's part goes at once (a file's prepared statements must not outlive its connection); a
    // cursor that still holds the entry keeps its translation.
    static void retire(Entry& entry) {
        entry.cached = false;
        entry.engine = EnginePart{};
    }

    QHash<QString, EntryPtr> m_entries;
};

} // namespace db
