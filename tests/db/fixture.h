#pragma once

#include "db/connection.h"
#include "db/database.h"
#include "db/query.h"
#include "db/sqlite/sqlite_driver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

// A plant-like database file with a table in a schema, opened under an alias of the default session.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("plant.db"));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        const char* ddl = "CREATE TABLE \"S.ITEM\"(ID INTEGER PRIMARY KEY, NAME TEXT, W REAL, D TEXT);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 5000)"
                          " INSERT INTO \"S.ITEM\" SELECT i, 'item ' || i, i * 1.5, CAST('2024-03-15 "
                          "10:20:30' AS BLOB) FROM n;";
        ASSERT_EQ(sqlite3_exec(raw, ddl, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        database = std::make_unique<db::Database>();
        database->setDatabaseName(QStringLiteral("Test_Base"));
        database->setParams({QStringLiteral("SERVER NAME=") + path});
    }

    db::Query* makeQuery(const QString& sql) {
        auto* q = new db::Query();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(sql);
        return q;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> database;
};
