// The Oracle statement translation of the SQLite driver: arbitrary statement text. A statement it cannot
// take is a db::Error; anything else that escapes is a finding. What it writes is prepared (never run)
// on an in-memory database with the plant's tables, so that translator output SQLite chokes on shows up.
#include "db/error.h"
#include "db/oracle/translator.h"
#include "db/sqlite/functions.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <sqlite3.h>

namespace {

using db::oracle::BlockStep;
using db::oracle::Statement;
using db::oracle::Translation;

// Stored functions are never called: statements are only prepared.
class NoRoutines : public db::oracle::FunctionHost {
public:
    db::Value callFunction(const QString& routine, const std::vector<db::Value>&) override {
        throw db::Error(QStringLiteral("ORA-06550: %1 is not run here").arg(routine));
    }
    QDateTime now() const override { return QDateTime(QDate(2025, 3, 15), QTime(10, 0)); }
    QString nlsDateFormat() const override { return QStringLiteral("DD/MM/YYYY"); }
};

QString upperColumn(sqlite3_stmt* st) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toUpper();
}

// The plant's tables and stored routines, and the catalogue the translator reads, as a connection
// builds it.
class Plant {
public:
    Plant() {
        FUZZ_CHECK(sqlite3_open(":memory:", &m_db) == SQLITE_OK);
        const QStringList scripts = {"catalog.sql",   "korva.sql",     "korva_fin.sql", "korva_fis.sql",
                                     "korva_mat.sql", "korva_nfe.sql", "korva_pcp.sql", "korva_pec.sql",
                                     "korva_ven.sql", "routines.sql"};
        for (const QString& name : scripts)
            run(script(name));
        run("CREATE TEMP TABLE ORA_PACKAGE_STATE(NAME TEXT PRIMARY KEY, VALUE)");
        // As a connection has it: a double-quoted name is never taken for text.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        db::oracle::registerFunctions(m_db, &m_host);
        collect("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND instr(name,'.') > 0",
                [this](const QString& name) { m_schemas.insert(name.left(name.indexOf(u'.'))); });
        collect("SELECT NAME FROM ORA_ROUTINE", [this](const QString& name) {
            m_routines.insert(name);
            m_schemas.insert(name.left(name.indexOf(u'.')));
        });
        m_catalog.isSchema = [this](const QString& s) { return m_schemas.contains(s); };
        m_catalog.isRoutine = [this](const QString& r) { return m_routines.contains(r); };
    }
    ~Plant() { sqlite3_close(m_db); }
    Plant(const Plant&) = delete;
    Plant& operator=(const Plant&) = delete;

    const db::oracle::Catalog& catalog() const { return m_catalog; }

    // SQLite may refuse the text (a table the plant lacks, a type clash); it must not fail otherwise.
    void prepare(const Statement& st) const {
        const QByteArray sql = st.sql.toUtf8();
        sqlite3_stmt* prepared = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &prepared, &tail) == SQLITE_OK &&
            prepared) {
            // Each name is one numbered parameter and every number is in the text.
            FUZZ_CHECK(sqlite3_bind_parameter_count(prepared) == st.params.size());
            // One statement: nothing that SQLite would leave unread.
            FUZZ_CHECK(QByteArray(tail).trimmed().isEmpty());
        }
        sqlite3_finalize(prepared);
    }

private:
    static QString script(const QString& name) {
        QFile file(QDir(QStringLiteral(FUZZ_PLANT_SQL_DIR)).filePath(name));
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    void run(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "plant schema: %s\n", error);
            std::abort();
        }
    }

    template <typename Each> void collect(const char* sql, Each each) {
        sqlite3_stmt* st = nullptr;
        FUZZ_CHECK(sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW)
            each(upperColumn(st));
        sqlite3_finalize(st);
    }

    sqlite3* m_db = nullptr;
    NoRoutines m_host;
    QSet<QString> m_schemas;
    QSet<QString> m_routines;
    db::oracle::Catalog m_catalog;
};

const Plant& plant() {
    static const Plant p;
    return p;
}

void checkParams(const Statement& st) {
    for (const QString& name : st.params) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(st.params.count(name) == 1);
    }
}

void check(const Translation& t) {
    switch (t.kind) {
    case Translation::Kind::Select:
    case Translation::Kind::Dml:
    case Translation::Kind::Other:
        FUZZ_CHECK(t.steps.empty());
        checkParams(t.statement);
        plant().prepare(t.statement);
        break;
    case Translation::Kind::Block:
        for (const BlockStep& step : t.steps) {
            checkParams(step.statement);
            FUZZ_CHECK(step.kind == BlockStep::Kind::Sql || !step.routine.isEmpty());
            if (!step.statement.sql.isEmpty())
                plant().prepare(step.statement);
        }
        break;
    case Translation::Kind::SetRole:
        FUZZ_CHECK(!t.role.isEmpty());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Translation t;
    try {
        t = db::oracle::translate(text, plant().catalog());
    } catch (const db::Error& e) {
        FUZZ_CHECK(!e.message().isEmpty());
        return 0;
    }
    check(t);
    return 0;
}
