// USER: the name the session logged in with, as Oracle keeps an unquoted login name.

#include "db/database.h"
#include "db/query.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(SessionUser, IsTheLoginNameInUpperCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    // A database without tables yet; an empty file is refused as no plant.
    sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    const struct {
        const char* login;
        bool null;
        const char* user;
    } cases[] = {{" korva.qualidade ", false, "KORVA.QUALIDADE"}, {"", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login);
        db::Database database;
        database.setDatabaseName(QStringLiteral("Session_User"));
        database.setParams({QStringLiteral("SERVER NAME=") + path,
                            QStringLiteral("USER NAME=") + QString::fromUtf8(c.login)});
        database.open();
        db::Query q;
        q.setDatabaseName(QStringLiteral("Session_User"));
        q.setSqlText(QStringLiteral("select user, nvl(user, 'nobody') || '@' x from dual"));
        q.open();
        EXPECT_EQ(q.field(0).isNull(), c.null);
        EXPECT_EQ(q.field(0).asText().toStdString(), c.user);
        EXPECT_EQ(q.field(1).asText().toStdString(), std::string(c.null ? "nobody" : c.user) + "@");
    }
}

} // namespace
