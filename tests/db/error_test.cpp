// What an error of the session layer holds apart: the Oracle code, the engine's words, the whole message.
#include "db/error.h"
#include "db/sqlite/sqlite_error.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(Error, ACatalogueErrorKeepsItsCodeAndDetailApartFromItsMessage) {
    const db::Error e(db::ora::kTableDoesNotExist, QStringLiteral("no such table: korva.x"));
    EXPECT_EQ(e.code(), QStringLiteral("ORA-00942"));
    EXPECT_EQ(e.detail(), QStringLiteral("no such table: korva.x"));
    EXPECT_EQ(e.message(),
              QStringLiteral("ORA-00942: table or view does not exist (no such table: korva.x)"));
    EXPECT_STREQ(e.what(), "ORA-00942: table or view does not exist (no such table: korva.x)");
}

TEST(Error, NamesTakeTheirPlacesAllAtOnceWhateverTheyHold) {
    const db::Error e(db::ora::kOlderFileFormat, {},
                      {QStringLiteral("/p/100%2.db"), QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(e.code(), QStringLiteral("ORA-00201"));
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-00201: /p/100%2.db was made for an older")));
    EXPECT_TRUE(e.message().contains(QStringLiteral("(format 1, this driver reads 2)")));
}

TEST(Error, ATextKeepsTheCodeItStartsWithAndOnlyThatOne) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"ORA-20001: Empresa inválida", "ORA-20001"},
        {"PLS-00103: Encountered the symbol", "PLS-00103"},
        {"ORA-06550: PLS-00201: identifier 'X' must be declared", "ORA-06550"},
        {"ORA-01403", "ORA-01403"},
        {"No value for parameter 'EMPRESA'", ""},
        {"see ORA-00942: in the middle", ""},
        {"ORA-123: too short", ""},
        {"ORA-001234: too long", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const db::Error e{QString::fromUtf8(c.text)};
        EXPECT_EQ(e.code(), QLatin1String(c.code)) << c.text;
        EXPECT_EQ(e.message(), QString::fromUtf8(c.text));
    }
}

TEST(Error, SqliteFailuresBecomeTheOracleErrorsThatMeanTheSame) {
    const struct {
        int rc;
        const char* text;
        const char* code;
        const char* message;
    } cases[] = {
        {SQLITE_ERROR, "no such table: korva.x", "ORA-00942",
         "ORA-00942: table or view does not exist (korva.x)"},
        {SQLITE_ERROR, "no such column: a.b", "ORA-00904", "ORA-00904: \"a.b\": invalid identifier"},
        {SQLITE_CONSTRAINT, "UNIQUE constraint failed: t.c", "ORA-00001",
         "ORA-00001: unique constraint violated (t.c)"},
        {SQLITE_CONSTRAINT, "NOT NULL constraint failed: t.c", "ORA-01400",
         "ORA-01400: cannot insert NULL into (t.c)"},
        {SQLITE_BUSY, "database is locked", "ORA-00054", nullptr},
        {SQLITE_FULL, "database or disk is full", "ORA-01115", nullptr},
        {SQLITE_NOTADB, "file is not a database", "ORA-01578", nullptr},
        {SQLITE_ERROR, "near \"x\": syntax error", "ORA-00900", nullptr},
        {SQLITE_ERROR, "ORA-01722: invalid number", "ORA-01722", "ORA-01722: invalid number"},
        {SQLITE_ERROR, "something else", "ORA-00604",
         "ORA-00604: error occurred at recursive SQL level 1 (something else)"},
    };
    for (const auto& c : cases) {
        const db::Error e = db::sqliteError(c.rc, QString::fromUtf8(c.text));
        EXPECT_EQ(e.code(), QLatin1String(c.code)) << c.text;
        if (c.message)
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.text;
        else
            EXPECT_EQ(e.detail(), QString::fromUtf8(c.text));
    }
}

} // namespace
