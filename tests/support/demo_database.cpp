/*
 * Gives each test its own plant database and short ways to query and fill it. `SetUp` copies the
 * shared template into the test's temporary folder and connects to the copy under the alias
 * Data_Base; `run` finds that connection by its alias, while `exec` uses it directly. The free
 * functions at the end build values for the parameters of `run`.
 */
#include "demo_database.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/stored_date.h"
#include "plant_template.h"

#include <memory>

const db::Value& Result::at(int row, const QString& column) const {
    // Something to refer to after a failure: the test is marked as failed but goes on, so a valid
    // reference must still come back.
    static const db::Value none;
    int index = -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    if (index < 0 || row < 0 || row >= size()) {
        ADD_FAILURE() << "no column " << column.toStdString() << " or row " << row;
        return none;
    }
    return rows.at(std::size_t(row)).at(std::size_t(index));
}

int Result::find(const QString& column, const QString& value) const {
    for (int r = 0; r < size(); ++r)
        if (text(r, column) == value)
            return r;
    return -1;
}

void PlantDatabase::SetUp() {
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate(m_boxes);
    ASSERT_TRUE(m_dir.isValid());
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.path());
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    // What the module's own login runs first: the session's date format.
    m_database->connection()->execute(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"), {});
}

void PlantDatabase::TearDown() {
    m_database.reset(); // before its database goes
    m_plant.reset();
}

Result PlantDatabase::run(const QString& oracleText, const Params& params) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(oracleText);
    for (const auto& [name, value] : params) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        p.bound = true;
    }
    q.open();
    Result r;
    // Read before the loop, so a result without rows still knows its columns.
    r.names = q.fieldNames();
    for (; !q.eof(); q.next()) {
        std::vector<db::Value> row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row.push_back(q.field(i));
        r.rows.push_back(std::move(row));
    }
    return r;
}

// Cuts at each semicolon, which would break a PL/SQL block apart; `SetUp` therefore hands its
// block straight to the connection.
void PlantDatabase::exec(const QString& oracleText) {
    // the rows of a case hold no ';' in their texts
    for (const QString& statement : oracleText.split(u';', Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            m_database->connection()->execute(statement, {});
}

void PlantDatabase::dropTable(const QString& table) {
    m_plant->dropTable(table);
}

db::Value text(const QString& v) {
    return db::Value::text(v);
}

db::Value number(double v) {
    return db::Value::floating(v);
}

db::Value date(const QString& storageText) {
    const auto seconds = db::storeddate::decode(storageText.toLatin1());
    // A text that cannot be decoded fails the test, and the 0 below keeps the empty optional from
    // being read.
    EXPECT_TRUE(seconds) << storageText.toStdString();
    return db::Value::dateTime(db::storeddate::daysOfSeconds(seconds.value_or(0)));
}
