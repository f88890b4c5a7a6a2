/*
 * Gives each test its own database file and a short way to run statements on it. plantFile()
 * builds one database per requested size and keeps it; SetUp copies that file and logs in to the
 * copy, run() and exec() work on it, and TearDown closes it. Tests may therefore change data
 * freely. The functions at the end make parameter values for run().
 */
#include "demo_database.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/stored_date.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QFile>
#include <map>
#include <memory>

namespace {

// Building a plant database takes a while; every test gets a copy of one build of its kind.
struct PlantFile {
    // Deletes its contents when destroyed, so the built file lasts as long as the static map in
    // plantFile().
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};

// Zero selects the demo content, another number generated content of that size. The number is also
// the key under which the build is kept.
const PlantFile& plantFile(std::int64_t boxes) {
    static std::map<std::int64_t, std::unique_ptr<PlantFile>> built;
    auto& kept = built[boxes];
    if (!kept) {
        auto file = std::make_unique<PlantFile>();
        file->path = file->dir.filePath(QStringLiteral("plant.db"));
        // Must come before the build; SetUp later logs in to the copy with the user name and
        // password kept here.
        file->settings.fillMissingSecrets();
        plantdb::BuildOptions options;
        options.content = boxes == 0 ? plantdb::Content::Demo : plantdb::Content::Generated;
        options.boxes = boxes;
        plantdb::createDatabase(file->path, options, file->settings);
        // Stored only after the build succeeded: if it throws, the slot stays empty and the next
        // call builds again.
        kept = std::move(file);
    }
    return *kept;
}

} // namespace

const db::Value& Result::at(int row, const QString& column) const {
    static const db::Value none;
    int index = -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    if (index < 0 || row < 0 || row >= size()) {
        // Marks the test as failed without ending it, so the caller still needs a value to go on
        // with.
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
    const PlantFile& plant = plantFile(m_boxes);
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(plant.path, path));
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + path,
                           QStringLiteral("USER NAME=") + plant.settings.userName,
                           QStringLiteral("PASSWORD=") + plant.settings.password});
    // What the module's own login runs first: the session's date format.
    m_database->connection()->execute(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"), {});
}

void PlantDatabase::TearDown() {
    m_database.reset();
}

Result PlantDatabase::run(const QString& oracleText, const Params& params) {
    db::Query q;
    q.setSqlText(oracleText);
    for (const auto& [name, value] : params) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        p.bound = true;
    }
    q.open();
    Result r;
    r.names = q.fieldNames();
    for (; !q.eof(); q.next()) {
        // Copied out because the query ends with this call.
        std::vector<db::Value> row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row.push_back(q.field(i));
        r.rows.push_back(std::move(row));
    }
    return r;
}

void PlantDatabase::exec(const QString& sqliteText) {
    m_database->connection()->executeRaw(sqliteText);
}

db::Value text(const QString& v) {
    return db::Value::text(v);
}

db::Value number(double v) {
    return db::Value::floating(v);
}

db::Value date(const QString& storageText) {
    const auto seconds = db::storeddate::decode(storageText.toLatin1());
    // A text that can't be decoded fails the test but doesn't stop it; the date then counts from 0
    // seconds.
    EXPECT_TRUE(seconds) << storageText.toStdString();
    return db::Value::dateTime(db::storeddate::daysOfSeconds(seconds.value_or(0)));
}
