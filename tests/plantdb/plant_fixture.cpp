/*
 * Gives each test a private copy of one demo database that is built once per process. The template
 * creates the file and its settings on first use; SetUp() copies the file and connects with those
 * same settings, as the copy keeps the login it was created with. Queries then run through that
 * connection's own session, with values bound by name.
 */
#include "plant_fixture.h"

#include <QFile>
#include <QUuid>

InstallationSettings freshSettings() {
    InstallationSettings s;
    s.fillMissingSecrets();
    return s;
}

const DemoTemplate& DemoTemplate::get() {
    // The lambda runs only on the first call, so later tests pay for a file copy and not for a
    // build.
    static const std::unique_ptr<DemoTemplate> t = [] {
        auto d = std::make_unique<DemoTemplate>();
        d->path = d->dir.filePath(QStringLiteral("demo.db"));
        d->settings = freshSettings();
        plantdb::createDatabase(d->path, {}, d->settings);
        return d;
    }();
    return *t;
}

// The random session name keeps several connections in one test apart. Nothing is opened here, so
// a wrong password shows up only later, on open.
Connected::Connected(const QString& path, const InstallationSettings& settings)
    : m_session(std::make_unique<db::Session>(QUuid::createUuid().toString())),
      m_database(std::make_unique<db::Database>(nullptr, m_session.get())) {
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + path,
                           QStringLiteral("USER NAME=") + settings.userName,
                           QStringLiteral("PASSWORD=") + settings.password});
}

void Connected::bind(db::Query& q, const Params& params) {
    for (const auto& [name, value] : params) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        p.bound = true;
    }
}

std::vector<Row> Connected::rows(const QString& oracleText, const Params& params) {
    db::Query q(nullptr, m_session.get());
    q.setSqlText(oracleText);
    bind(q, params);
    q.open();
    std::vector<Row> out;
    for (; !q.eof(); q.next()) {
        Row r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.push_back(q.field(i));
        out.push_back(std::move(r));
    }
    return out;
}

// A query without rows gives a default Value.
db::Value Connected::scalar(const QString& oracleText, const Params& params) {
    const std::vector<Row> r = rows(oracleText, params);
    return r.empty() || r.front().empty() ? db::Value() : r.front().front();
}

void Connected::exec(const QString& oracleText, const Params& params) {
    db::Query q(nullptr, m_session.get());
    q.setSqlText(oracleText);
    bind(q, params);
    q.execSql();
}

void DemoCopy::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(DemoTemplate::get().path, m_path));
    m_connected = std::make_unique<Connected>(m_path, DemoTemplate::get().settings);
}
