// What the driver makes of the server's errors and values, without a server.
#include "error.h"
#include "postgres/pg_error.h"
#include "postgres/pg_temporary.h"
#include "postgres/pg_value.h"
#include "value_print.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using db::Value;
namespace pg = db::postgres;

TEST(PgMapping, SqlStatesBecomeTheOracleCodesThatTheCatalogueLooksUp) {
    const struct {
        const char* state;
        const char* code;
    } cases[] = {
        {"23505", "ORA-00001"}, {"55P03", "ORA-00054"}, {"42601", "ORA-00900"}, {"42703", "ORA-00904"},
        {"42P01", "ORA-00942"}, {"28P01", "ORA-01017"}, {"42501", "ORA-01031"}, {"23502", "ORA-01400"},
        {"22P02", "ORA-01722"}, {"08006", "ORA-03114"}, {"08003", "ORA-03114"}, {"57P01", "ORA-03114"},
        {"25006", "ORA-16000"}, {"XX001", "ORA-01578"}, {"22012", "ORA-01476"}, {"40P01", "ORA-00060"},
        {"23503", "ORA-02291"}, {"42804", "ORA-00932"}, {"XX000", "ORA-00604"}, {"", "ORA-00604"},
    };
    for (const auto& c : cases) {
        const db::Error e = pg::serverError(QLatin1String(c.state), QStringLiteral("server says so"));
        EXPECT_EQ(e.code(), QLatin1String(c.code)) << c.state;
        EXPECT_EQ(e.detail(), QStringLiteral("server says so")) << c.state;
        EXPECT_TRUE(e.message().startsWith(QLatin1String(c.code) + u':')) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QLatin1String("(server says so)"))) << e.message().toStdString();
    }
}

TEST(PgMapping, RoutineErrorsKeepTheirOwnCodeAndDeletesOfReferencedRowsAreChildErrors) {
    const db::Error raised =
        pg::serverError(QStringLiteral("P0001"), QStringLiteral("ORA-20001: Empresa inválida"));
    EXPECT_EQ(raised.message(), QStringLiteral("ORA-20001: Empresa inválida"));
    EXPECT_EQ(raised.code(), QStringLiteral("ORA-20001"));
    EXPECT_EQ(pg::serverError(QStringLiteral("23503"),
                              QStringLiteral("update or delete on table \"a\" violates foreign key "
                                             "constraint \"f\" on table \"b\"; Key (id)=(1) is still "
                                             "referenced from table \"b\"."))
                  .code(),
              QStringLiteral("ORA-02292"));
}

TEST(PgMapping, BoundValuesAreTypedTextNumericOrTimestampAndEmptyTextIsNull) {
    const struct {
        Value value;
        unsigned type;
        bool null;
        const char* text;
    } cases[] = {
        {Value::text(QStringLiteral("fígado")), pg::oid::kText, false, "fígado"},
        {Value::text(QString()), 0, true, ""},
        {Value::integer(-42), pg::oid::kNumeric, false, "-42"},
        {Value::floating(0.1), pg::oid::kNumeric, false, "0.1"},
        {Value::floating(1e-7), pg::oid::kNumeric, false, "1e-07"},
        {Value::floating(123456.75), pg::oid::kNumeric, false, "123456.75"},
        {Value::dateTime(45733.5), pg::oid::kTimestamp, false, "2025-03-17 12:00:00"},
        {Value(), 0, true, ""},
    };
    for (const auto& c : cases) {
        const pg::BoundValue b = pg::bindValue(c.value, true);
        EXPECT_EQ(b.type, c.type) << c.text;
        EXPECT_EQ(b.null, c.null) << c.text;
        if (!c.null) {
            EXPECT_EQ(b.text, QByteArray(c.text));
        }
    }
    EXPECT_EQ(pg::bindValue(Value::text(QStringLiteral("fígado")), false).text, QByteArray("f\xedgado"));
    EXPECT_THROW(pg::bindValue(Value::floating(1.0 / 0.0), true), db::Error);
}

// A temporary table's definition, written for the file and for Oracle, in the server's types: numbers
// exact, dates to the second.
TEST(PgMapping, TemporaryTablesAreMadeInTheServersTypesOrRefused) {
    EXPECT_EQ(pg::createTemporaryTable(QStringLiteral("KORVA.KORVA_SESSION"),
                                       QStringLiteral("NAME TEXT NOT NULL, C_VALUE TEXT, N_VALUE REAL")),
              QStringLiteral("CREATE TEMPORARY TABLE \"korva.korva_session\" (name varchar NOT NULL, c_value "
                             "varchar, n_value numeric)"));
    EXPECT_EQ(pg::createTemporaryTable(
                  QStringLiteral("S.T"),
                  QStringLiteral("A varchar2(20), B NUMBER(10, 2) not null, C date, D INTEGER")),
              QStringLiteral("CREATE TEMPORARY TABLE \"s.t\" (a varchar, b numeric NOT NULL, c timestamp(0) "
                             "without time zone, d numeric)"));
    for (const char* columns :
         {"A BLOB", "A TEXT PRIMARY KEY", "A TEXT, ", "A TEXT); DROP TABLE x; --", ""}) {
        try {
            pg::createTemporaryTable(QStringLiteral("S.T"), QString::fromUtf8(columns));
            ADD_FAILURE() << "taken: " << columns;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-00902"))) << e.message().toStdString();
        }
    }
}

QByteArray numeric(std::int16_t weight, std::uint16_t sign, std::uint16_t dscale,
                   std::initializer_list<std::int16_t> digits) {
    QByteArray b(8 + 2 * int(digits.size()), '\0');
    qToBigEndian<std::int16_t>(std::int16_t(digits.size()), b.data());
    qToBigEndian<std::int16_t>(weight, b.data() + 2);
    qToBigEndian<std::uint16_t>(sign, b.data() + 4);
    qToBigEndian<std::uint16_t>(dscale, b.data() + 6);
    int at = 8;
    for (std::int16_t d : digits) {
        qToBigEndian<std::int16_t>(d, b.data() + at);
        at += 2;
    }
    return b;
}

TEST(PgMapping, NumericsReadExactWhenWholeAndAsTheNearestDoubleOtherwise) {
    const struct {
        QByteArray wire;
        Value expected;
    } cases[] = {
        {numeric(0, 0, 0, {}), Value::integer(0)},
        {numeric(0, 0, 0, {12}), Value::integer(12)},
        {numeric(1, 0x4000, 0, {1, 2345}), Value::integer(-12345)},
        {numeric(1, 0, 0, {1}), Value::integer(10000)},
        {numeric(3, 0, 0, {9999, 9999, 9999, 9999}), Value::integer(9999999999999999)},
        {numeric(4, 0, 0, {1}), Value::floating(1e16)},
        {numeric(0, 0, 2, {12}), Value::floating(12.0)},
        {numeric(0, 0, 2, {12, 5000}), Value::floating(12.5)},
        {numeric(-1, 0, 1, {1000}), Value::floating(0.1)},
        {numeric(-2, 0x4000, 5, {1000}), Value::floating(-0.00001)},
        {numeric(1, 0, 3, {1, 2345, 6780}), Value::floating(12345.678)},
        {numeric(0, 0x4000, 4, {7, 9}), Value::floating(-7.0009)},
        {numeric(0, 0, 3, {0, 50}), Value::floating(0.005)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pg::readBinary(pg::oid::kNumeric, c.wire.constData(), int(c.wire.size()), true), c.expected)
            << c.expected.asText().toStdString();
    const QByteArray shortWire("\0\1", 2);
    EXPECT_THROW(pg::readBinary(pg::oid::kNumeric, shortWire.constData(), 2, true), db::Error);
    const QByteArray truncated = numeric(0, 0, 0, {12}).left(9);
    EXPECT_THROW(pg::readBinary(pg::oid::kNumeric, truncated.constData(), 9, true), db::Error);
    // A base-10000 digit outside 0..9999, whole or not.
    for (const QByteArray& wire : {numeric(0, 0, 0, {10000}), numeric(0, 0, 2, {12, -1})})
        EXPECT_THROW(pg::readBinary(pg::oid::kNumeric, wire.constData(), int(wire.size()), true), db::Error);
}

TEST(PgMapping, UnknownTypesAreRefusedByTheirTypeId) {
    try {
        pg::readBinary(600 /* point */, "", 0, true);
        FAIL() << "a point was read";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("600"))) << e.message().toStdString();
    }
}

} // namespace
