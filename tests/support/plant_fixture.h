#pragma once

#include "db/database.h"
#include "db/query.h"
#include "db/session.h"
#include "installation_settings.h"
#include "plant_template.h"
#include "plantdb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using Row = std::vector<db::Value>;
using Params = std::vector<std::pair<QString, db::Value>>;

// Settings with fresh secrets, as a development installation has them.
InstallationSettings freshSettings();

// One connection to a plant file through the session layer, in a session of its own, so that two of them
// are two database sessions with their own package state.
class Connected {
public:
    Connected(const QString& path, const InstallationSettings& settings);

    std::vector<Row> rows(const QString& oracleText, const Params& params = {});
    db::Value scalar(const QString& oracleText, const Params& params = {});
    void exec(const QString& oracleText, const Params& params = {});
    db::Database& database() { return *m_database; }

private:
    void bind(db::Query& q, const Params& params);
    std::unique_ptr<db::Session> m_session;
    std::unique_ptr<db::Database> m_database; // goes before its session
};

// A private copy of the demo plant per test.
class DemoCopy : public ::testing::Test {
protected:
    void SetUp() override;
    Connected& db() { return *m_connected; }
    Connected open() const { return Connected(m_path, testsupport::plantTemplate().settings); }
    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Connected> m_connected;
};
