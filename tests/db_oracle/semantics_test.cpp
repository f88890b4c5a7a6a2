// Oracle statements translated and run on SQLite with the driver's functions, without the session layer.

#include "db/error.h"
#include "db/oracle/translator.h"
#include "db/sqlite/functions.h"
#include "db/stored_date.h"
#include "semantics_cases.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

using db::Value;

class FixedHost : public db::oracle::FunctionHost {
public:
    Value callFunction(const QString& routine, const std::vector<Value>& args) override {
        if (routine == QLatin1String("ECHO") || routine == QLatin1String("KORVA.PKG.ECHO"))
            return args.at(0);
        if (routine == QLatin1String("KORVA.PKG.FAIL"))
            throw db::Error(QStringLiteral("ORA-20001: routine failed"));
        QStringList texts;
        for (const Value& v : args)
            texts << (v.isNull() ? QStringLiteral("null") : v.asText());
        return Value::text(routine + u':' + texts.join(u','));
    }
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }
    QString nlsDateFormat() const override { return QStringLiteral("DD/MM/RR"); }
};

QString describe(const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        return QStringLiteral("null");
    case Value::Type::Integer:
        return QStringLiteral("i:") + v.asText();
    case Value::Type::Float:
        return QStringLiteral("f:") + v.asText();
    case Value::Type::Text:
        return u'\'' + v.asText() + u'\'';
    case Value::Type::DateTime:
        return QStringLiteral("d:") +
               db::oracle::formatDate(v.asDateTime(), QStringLiteral("YYYY-MM-DD HH24:MI:SS"));
    }
    return {};
}

class Semantics : public ::testing::Test {
protected:
    void SetUp() override {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        m_db.reset(raw);
        db::oracle::registerFunctions(raw, &m_host);
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr), SQLITE_OK);
        // A text column holding date-shaped text beside a date column, in the driver's stored form.
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE \"KORVA.DATAS\"(ID INTEGER, TEXTO TEXT, DIA DATE);"
                               "INSERT INTO \"KORVA.DATAS\" VALUES"
                               " (1, '2025-03-09', CAST('2025-03-09 00:00:00' AS BLOB)),"
                               " (2, '2025-03-09 10:20:30', CAST('2025-03-10 10:20:30' AS BLOB)),"
                               " (3, '2024-12-31 23:59:59', CAST('2024-12-31 23:59:59' AS BLOB)),"
                               " (4, NULL, NULL)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    // The first column of every row, described, joined by " | "; every parameter bound to `text`.
    QString rows(const QString& oracle, const char* text = nullptr) {
        const db::oracle::Catalog catalog{[](const QString& s) { return s == QLatin1String("KORVA"); },
                                          [](const QString&) { return false; }};
        const db::oracle::Translation t = db::oracle::translate(oracle, catalog);
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = t.statement.sql.toUtf8();
        if (sqlite3_prepare_v2(m_db.get(), sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db.get())) + " in " + t.statement.sql);
        }
        for (int i = 1; text && *text && i <= t.statement.params.size(); ++i)
            sqlite3_bind_text(st, i, text, -1, SQLITE_TRANSIENT);
        QStringList out;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << describe(db::oracle::fromSqlite(sqlite3_column_value(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db.get())));
        return out.join(QStringLiteral(" | "));
    }

    FixedHost m_host;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db{nullptr, &sqlite3_close};
};

using semantics::Case;

TEST_F(Semantics, ResultsAsOracleGivesThem) {
    for (const Case& c : semantics::kResults) {
        try {
            EXPECT_EQ(rows(QString::fromUtf8(c.oracle)).toStdString(), c.expected) << c.oracle;
        } catch (const db::Error& e) {
            ADD_FAILURE() << c.oracle << " -> " << e.message().toStdString();
        }
    }
}

TEST_F(Semantics, TextParametersAsOracleConvertsThem) {
    for (const semantics::TextCase& c : semantics::kWithText) {
        try {
            EXPECT_EQ(rows(QString::fromUtf8(c.oracle), c.text).toStdString(), c.expected) << c.oracle;
        } catch (const db::Error& e) {
            ADD_FAILURE() << c.oracle << " -> " << e.message().toStdString();
        }
    }
}

TEST_F(Semantics, ErrorsAsOracleRaisesThem) {
    for (const Case& c : semantics::kErrors) {
        try {
            rows(QString::fromUtf8(c.oracle));
            ADD_FAILURE() << "no error for " << c.oracle;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(c.expected))
                << c.oracle << " -> " << e.message().toStdString();
        }
    }
}

// Values cross between the session layer and SQLite unchanged, dates in their stored form.
TEST(Conversions, ThroughAStoredFunctionAndBack) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(raw, &sqlite3_close);
    FixedHost host;
    db::oracle::registerFunctions(raw, &host);
    const double day = db::toDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const std::vector<Value> values = {Value(), Value::integer(-7), Value::floating(2.5), Value::text("ação"),
                                       Value::dateTime(day)};
    for (const Value& v : values) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT ORA_CALL('ECHO', ?1)", -1, &st, nullptr), SQLITE_OK);
        const QByteArray text = v.asText().toUtf8();
        const QByteArray stored = db::storeddate::encode(db::storeddate::secondsOfDays(day));
        if (v.type() == Value::Type::Integer)
            sqlite3_bind_int64(st, 1, v.asInteger());
        else if (v.type() == Value::Type::Float)
            sqlite3_bind_double(st, 1, v.asFloat());
        else if (v.type() == Value::Type::DateTime)
            sqlite3_bind_blob(st, 1, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
        else if (!v.isNull())
            sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(db::oracle::fromSqlite(sqlite3_column_value(st, 0)), v) << describe(v).toStdString();
        sqlite3_finalize(st);
    }
}

} // namespace
