#include "engine_fixture.h"

#include "db/sqlite/functions.h"

#include <QFile>
#include <sqlite3.h>

std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Postgres ? "Postgres" : "Sqlite";
}

void EngineTest::SetUp() {
    if (onPostgres()) {
        m_scratch = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("engine"));
        m_serverName = m_scratch->uri();
    } else {
        ASSERT_TRUE(m_dir.isValid());
        m_serverName = m_dir.filePath(QStringLiteral("plant.db"));
        // A database without tables yet; an empty file is refused as no plant.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_serverName.toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Engine_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + m_serverName});
}

void EngineTest::TearDown() {
    m_database.reset(); // before the scratch database is dropped
    m_scratch.reset();
}

QString EngineTest::rows(const QString& oracle, const std::vector<std::pair<QString, db::Value>>& params) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("Engine_Base"));
    q.setSqlText(oracle);
    for (const auto& [name, value] : params) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        p.bound = true;
    }
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
        out << describe(q.field(0));
    return out.join(QStringLiteral(" | "));
}

QString describe(const db::Value& v) {
    switch (v.type()) {
    case db::Value::Type::Null:
        return QStringLiteral("null");
    case db::Value::Type::Integer:
        return QStringLiteral("i:") + v.asText();
    case db::Value::Type::Float:
        return QStringLiteral("f:") + v.asText();
    case db::Value::Type::Text:
        return u'\'' + v.asText() + u'\'';
    case db::Value::Type::DateTime:
        return QStringLiteral("d:") +
               db::oracle::formatDate(v.asDateTime(), QStringLiteral("YYYY-MM-DD HH24:MI:SS"));
    }
    return {};
}
