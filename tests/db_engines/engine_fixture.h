#pragma once

#include "db/connection.h"
#include "db/database.h"
#include "db/query.h"
#include "pg_test_server.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The engines a plant database runs on; a test parameterised by it runs the same statements on each.
enum class Engine { Sqlite, Postgres };

std::string engineName(const ::testing::TestParamInfo<Engine>& info);

// A fresh, empty plant database of the test's engine (a file, or a database of its own on the run's
// server), opened under the alias "Engine_Base" of the default session.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool onPostgres() const { return GetParam() == Engine::Postgres; }
    const QString& serverName() const { return m_serverName; }
    db::Database& database() { return *m_database; }
    std::shared_ptr<db::Connection> connection() { return m_database->connection(); }
    // The engine's own text, by engine.
    void raw(const QString& sqlite, const QString& postgres) {
        connection()->executeRaw(onPostgres() ? postgres : sqlite);
    }
    // The first column of every row, described, joined by " | ".
    QString rows(const QString& oracle, const std::vector<std::pair<QString, db::Value>>& params = {});

private:
    QTemporaryDir m_dir;
    std::unique_ptr<pgtest::ScratchDatabase> m_scratch;
    QString m_serverName;
    std::unique_ptr<db::Database> m_database;
};

QString describe(const db::Value& v);
