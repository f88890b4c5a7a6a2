/*
 * Runs Oracle-dialect statements on a plant file through the session layer and hands results back
 * as plain vectors. A connection creates its session first, then the database inside it; each call
 * builds a short-lived query, which is given the alias, the text and the parameters before it
 * runs. The fixture copies the template file and opens one such connection before the test.
 */
#include "plant_fixture.h"

#include <QUuid>

InstallationSettings freshSettings() {
    InstallationSettings s;
    s.fillMissingSecrets();
    return s;
}

Connected::Connected(const QString& path, const InstallationSettings& settings)
    : m_session(std::make_unique<db::Session>(QUuid::createUuid().toString())),
      m_database(testsupport::connectPlant(path, settings, QStringLiteral("Data_Base"), m_session.get())) {}

void Connected::bind(db::Query& q, const Params& params) {
    for (const auto& [name, value] : params) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        // Set for a null value too, so that a null counts as bound.
        p.bound = true;
    }
}

std::vector<Row> Connected::rows(const QString& oracleText, const Params& params) {
    db::Query q(nullptr, m_session.get());
    q.setDatabaseName(QStringLiteral("Data_Base"));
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

db::Value Connected::scalar(const QString& oracleText, const Params& params) {
    const std::vector<Row> r = rows(oracleText, params);
    // No row and a null in the first column both come back as a null value.
    return r.empty() || r.front().empty() ? db::Value() : r.front().front();
}

void Connected::exec(const QString& oracleText, const Params& params) {
    db::Query q(nullptr, m_session.get());
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(oracleText);
    bind(q, params);
    q.execSql();
}

void DemoCopy::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    // copyPlant takes file templates only and throws for a plant on a server.
    m_path = testsupport::copyPlant(plant, m_dir.path());
    m_connected = std::make_unique<Connected>(m_path, plant.settings);
}
