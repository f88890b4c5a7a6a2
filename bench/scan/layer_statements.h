#pragma once

#include "db/database.h"
#include "db/query.h"
#include "figures.h"

#include <QString>
#include <memory>
#include <vector>

// The statements that one typed code makes the label query screen run, through the session layer itself
// (db::Database and db::Query, every row read) on a connection of their own, logged in as the module logs
// in: what the layer adds to the engine, without the screen.
class LayerStatements {
public:
    explicit LayerStatements(const QString& settingsPath);
    ~LayerStatements();
    LayerStatements(const LayerStatements&) = delete;
    LayerStatements& operator=(const LayerStatements&) = delete;

    // As RawStatements::lookup: the decoding of `code` and the lookup of its box `numero`.
    Elapsed lookup(const QString& code, const QString& numero);

private:
    using Values = std::vector<std::pair<QString, db::Value>>;
    void run(db::Query& q, const Values& values);
    void decodeAndFind(const QString& text, const QString& numero);

    db::Database m_database;
    std::unique_ptr<db::Query> m_layout, m_company, m_setting, m_box, m_history;
};
