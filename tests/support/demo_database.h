#pragma once

#include "db/database.h"
#include "db/value.h"
#include "plant_template.h"
#include "qt_printers.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// A statement's whole result, read through the module's own query component.
struct Result {
    QStringList names;
    std::vector<std::vector<db::Value>> rows;

    int size() const { return int(rows.size()); }
    const db::Value& at(int row, const QString& column) const; // fails the test on an unknown column
    QString text(int row, const QString& column) const { return at(row, column).asText(); }
    int find(const QString& column, const QString& value) const; // first row whose text matches; -1 if none
};

using Params = std::vector<std::pair<QString, db::Value>>;

// A fresh copy of a development plant database for each test on the run's engine, open under the module's
// alias Data_Base with the session settings of a self-made login. `boxes` 0: the demo plant; otherwise that
// many generated boxes (for plans that look like a plant's).
class PlantDatabase : public ::testing::Test {
protected:
    explicit PlantDatabase(std::int64_t boxes = 0) : m_boxes(boxes) {}
    void SetUp() override;
    void TearDown() override;

    Result run(const QString& oracleText, const Params& params = {});
    // The rows a case needs, through the session layer; statements separated by ';'.
    void exec(const QString& oracleText);
    void dropTable(const QString& table); // the plant's name of it: "KORVA_PCP.BALANCA"
    db::Database& database() { return *m_database; }

private:
    std::int64_t m_boxes;
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
};

class DemoDatabase : public PlantDatabase {};

db::Value text(const QString& v);
db::Value number(double v);
db::Value date(const QString& storageText); // "YYYY-MM-DD HH:MM:SS"
