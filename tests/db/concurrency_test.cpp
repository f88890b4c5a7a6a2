// Several connections on one file, as many stations and production lines share a plant database: readers
// never hold up a writer, writers wait for each other a bounded time, what is a connection's own stays in
// memory, and a copy that nobody may write still opens.
#include "db/error.h"
#include "db/sqlite/plant_file.h"
#include "fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <fcntl.h>
#include <future>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using db::Connection;
using db::Session;

namespace {

const QString kNoParams;

std::shared_ptr<Connection> connect(const QString& path) {
    return Connection::open(Session::defaultSession(), path, QString(), QString());
}

QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

std::int64_t countOf(Connection& c, const QString& sql) {
    auto p = c.prepareSelect(sql, {});
    return p->step() ? p->column(0).asInteger() : -1;
}

QByteArray filesBeside(const QString& path) {
    QByteArray bytes;
    const QDir dir = QFileInfo(path).dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    }
    return bytes;
}

// Sets or clears the immutable attribute: for root, whom file modes do not stop, the way to make a folder
// behave as read-only media.
bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok && bool(flags & FS_IMMUTABLE_FL) != on) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

class Concurrency : public DbFixture {};

TEST_F(Concurrency, EveryConnectionWorksInWriteAheadLogMode) {
    auto c = connect(path);
    auto p = c->prepareSelect(QStringLiteral("select * from pragma_journal_mode"), {});
    ASSERT_TRUE(p->step());
    EXPECT_EQ(p->column(0).asText(), QStringLiteral("wal"));
}

TEST_F(Concurrency, AReaderInTheMiddleOfItsRowsNeitherBlocksAWriterNorSeesItUntilItsNextStatement) {
    auto reader = connect(path);
    auto writer = connect(path);
    auto rows = reader->prepareSelect(QStringLiteral("select id from s.item order by id"), {});
    ASSERT_TRUE(rows->step()); // the grid has its first row and keeps the rest for later

    // Held up by the reader, the writer would fail with ORA-00054: the reader never lets go meanwhile.
    EXPECT_EQ(writer->execute(QStringLiteral("insert into s.item (id, name) values (9001, 'new')"), {}), 1);

    // The open result is a snapshot: it ends where it began.
    int more = 0;
    while (rows->step())
        ++more;
    EXPECT_EQ(more, 4999);
    rows.reset();
    EXPECT_EQ(countOf(*reader, QStringLiteral("select count(*) from s.item where id = 9001")), 1);
}

TEST_F(Concurrency, AnOpenQueryWithAFewRowsDoesNotKeepLaterQueriesFromSeeingNewerData) {
    // As a screen holds the box it shows and its short history while the next box is looked up.
    std::unique_ptr<db::Query> shown(makeQuery(QStringLiteral("select id, name from s.item where id <= 3")));
    shown->open();
    ASSERT_EQ(shown->fetchedCount(), 1);
    connect(path)->execute(QStringLiteral("insert into s.item (id, name) values (9001, 'new')"), {});
    std::unique_ptr<db::Query> next(makeQuery(QStringLiteral("select count(*) from s.item where id = 9001")));
    next->open();
    EXPECT_EQ(next->field(0).asInteger(), 1);
    // The open query still gives its rows, once each.
    EXPECT_EQ(shown->recordCount(), 3);
    EXPECT_EQ(shown->value(2, 1).asText(), QStringLiteral("item 3"));
}

TEST_F(Concurrency, AWriterWaitsForAnotherAndGoesOnWhenItCommits) {
    auto second = connect(path);
    std::promise<void> holding;
    std::thread first([&] {
        auto c = connect(path);
        c->executeRaw(
            QStringLiteral("BEGIN IMMEDIATE; INSERT INTO \"S.ITEM\" (ID, NAME) VALUES (9001, 'first')"));
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c->executeRaw(QStringLiteral("COMMIT"));
    });
    holding.get_future().wait();
    QElapsedTimer waited;
    waited.start();
    const QString error = errorOf([&] {
        second->execute(QStringLiteral("begin insert into s.item (id, name) values (9002, 'second'); "
                                       "insert into s.item (id, name) values (9003, 'second'); end;"),
                        {});
    });
    first.join();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_GE(waited.elapsed(), 200);
    EXPECT_EQ(countOf(*second, QStringLiteral("select count(*) from s.item where id > 9000")), 3);
}

TEST_F(Concurrency, AWriterHeldUpTooLongFailsWithOra00054AndLeavesNothingHalfWritten) {
    auto first = connect(path);
    auto second = connect(path);
    first->executeRaw(
        QStringLiteral("BEGIN IMMEDIATE; INSERT INTO \"S.ITEM\" (ID, NAME) VALUES (9001, 'first')"));
    const QString error = errorOf([&] {
        second->execute(QStringLiteral("begin insert into s.item (id, name) values (9002, 'second'); "
                                       "update s.item set name = 'changed' where id = 1; end;"),
                        {});
    });
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-00054"))) << error.toStdString();
    first->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(countOf(*second, QStringLiteral("select count(*) from s.item where id = 9001")), 1);
    EXPECT_EQ(
        countOf(*second, QStringLiteral("select count(*) from s.item where id = 9002 or name = 'changed'")),
        0);
}

TEST_F(Concurrency, ABlockThatReadBeforeAnotherWriterCommittedRunsAgainOnTheNewerData) {
    auto first = connect(path);
    auto second = connect(path);
    first->executeRaw(
        QStringLiteral("CREATE TABLE ORA_ROUTINE (NAME TEXT PRIMARY KEY, KIND TEXT, PARAMS TEXT, BODY TEXT);"
                       "INSERT INTO ORA_ROUTINE VALUES ('S.ADD_ITEM', 'PROCEDURE', 'P_NAME', "
                       "'INSERT INTO S.ITEM (ID, NAME) SELECT MAX(ID) + 1, :P_NAME FROM S.ITEM')"));
    // Reading the call's argument takes the block's snapshot; the other writer commits right then, once.
    struct Nudge {
        Connection* other;
        int calls = 0;
    } nudge{second.get()};
    sqlite3_create_function(
        db::sqliteHandle(*first), "nudge", 0, SQLITE_UTF8, &nudge,
        [](sqlite3_context* context, int, sqlite3_value**) {
            auto* n = static_cast<Nudge*>(sqlite3_user_data(context));
            if (n->calls++ == 0)
                n->other->execute(QStringLiteral("insert into s.item (id, name) values (9100, 'other')"), {});
            sqlite3_result_text(context, "next", -1, SQLITE_STATIC);
        },
        nullptr, nullptr);
    const QString error = errorOf([&] {
        first->execute(QStringLiteral("begin s.add_item((select nudge() from s.item where id = 1)); end;"),
                       {});
    });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(nudge.calls, 2) << "the block did not meet the other writer's commit";
    EXPECT_EQ(
        countOf(*first, QStringLiteral("select count(*) from s.item where id = 9101 and name = 'next'")), 1);
    EXPECT_EQ(countOf(*first, QStringLiteral("select count(*) from s.item where id > 5000")), 2);
}

// Blocks that read the file before their first write: a connection that has read may not queue for the
// write lock, yet it must wait for another writer like any writer does.
struct ReadFirst {
    const char* what;
    const char* block;
    bool routineKnown; // the routine was called before, so only the block's own reading comes first
};

void PrintTo(const ReadFirst& c, std::ostream* os) {
    *os << c.what;
}

class BlockReadingFirst : public DbFixture, public ::testing::WithParamInterface<ReadFirst> {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        connect(path)->executeRaw(QStringLiteral(
            "CREATE TABLE ORA_ROUTINE (NAME TEXT PRIMARY KEY, KIND TEXT, PARAMS TEXT, BODY TEXT);"
            "INSERT INTO ORA_ROUTINE VALUES ('S.ADD_ITEM', 'PROCEDURE', 'P_NAME', "
            "'INSERT INTO S.ITEM (ID, NAME) SELECT MAX(ID) + 1, :P_NAME FROM S.ITEM; "
            "UPDATE S.ITEM SET W = W + 1 WHERE ID = 1')"));
        block = connect(path);
        if (GetParam().routineKnown)
            block->execute(QStringLiteral("begin s.add_item('warm'); end;"), {});
    }

    QString run() {
        return errorOf([&] { block->execute(QString::fromLatin1(GetParam().block), {}); });
    }

    static constexpr const char* kTakeLock =
        "BEGIN IMMEDIATE; INSERT INTO \"S.ITEM\" (ID, NAME) VALUES (9001, 'holder')";
    std::shared_ptr<Connection> block;
};

TEST_P(BlockReadingFirst, WaitsForAnotherWriterAndRunsOnItsData) {
    std::promise<void> holding;
    std::thread other([&] {
        auto c = connect(path);
        c->executeRaw(QString::fromLatin1(kTakeLock));
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c->executeRaw(QStringLiteral("COMMIT"));
    });
    holding.get_future().wait();
    QElapsedTimer waited;
    waited.start();
    const QString error = run();
    const qint64 ms = waited.elapsed();
    other.join();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_GE(ms, 200) << "the block did not wait for the other writer";
    // It read after the other writer's commit: its new row follows the other's.
    EXPECT_EQ(countOf(*block, QStringLiteral("select count(*) from s.item where id = 9002 and name = 'new'")),
              1);
}

TEST_P(BlockReadingFirst, HeldUpTooLongFailsWithOra00054AfterWaitingAndLeavesNothingHalfWritten) {
    auto holder = connect(path);
    const std::int64_t weightBefore =
        countOf(*block, QStringLiteral("select w * 10 from s.item where id = 1"));
    holder->executeRaw(QString::fromLatin1(kTakeLock));
    QElapsedTimer waited;
    waited.start();
    const QString error = run();
    const qint64 ms = waited.elapsed();
    holder->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-00054"))) << error.toStdString();
    EXPECT_GE(ms, db::kWriterWaitMs - 100) << "failed at once instead of waiting";
    EXPECT_LT(ms, 2 * db::kWriterWaitMs) << "waited longer than any writer waits";
    EXPECT_EQ(countOf(*block, QStringLiteral("select count(*) from s.item where name = 'new'")), 0);
    EXPECT_EQ(countOf(*block, QStringLiteral("select w * 10 from s.item where id = 1")), weightBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockReadingFirst,
    ::testing::Values(ReadFirst{"RoutineCatalogueReadOnItsFirstCall", "begin s.add_item('new'); end;", false},
                      ReadFirst{"ArgumentRead",
                                "begin s.add_item((select 'new' from s.item where id = 2)); end;", true}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST_F(Concurrency, TemporaryTableRowsBelongToTheirConnectionAndNeverReachTheFiles) {
    {
        auto c = connect(path);
        c->executeRaw(QStringLiteral(
            "CREATE TABLE ORA_TEMPORARY_TABLE (NAME TEXT PRIMARY KEY, COLUMNS TEXT);"
            "INSERT INTO ORA_TEMPORARY_TABLE VALUES ('S.HANDOVER', 'NAME TEXT, C_VALUE TEXT')"));
    }
    const QString secret = QStringLiteral("Segredo9Da7Passagem3");
    auto host = connect(path);
    auto other = connect(path);
    db::ParamList params;
    params.reset({QStringLiteral("V")});
    params.byName(QStringLiteral("V")).value = db::Value::text(secret);
    params.byName(QStringLiteral("V")).bound = true;
    EXPECT_EQ(
        host->execute(QStringLiteral("insert into s.handover (name, c_value) values ('*BDE*PASSWORD', :v)"),
                      params),
        1);
    // A big write beside it, so that the log holds pages.
    host->execute(QStringLiteral("update s.item set name = name || ' again'"), {});
    EXPECT_EQ(countOf(*host, QStringLiteral("select count(*) from s.handover")), 1);
    EXPECT_EQ(countOf(*other, QStringLiteral("select count(*) from s.handover")), 0);
    EXPECT_FALSE(filesBeside(path).contains(secret.toUtf8()));
    EXPECT_TRUE(filesBeside(path).contains("item 17 again")) << "the search looks in the wrong place";
}

TEST_F(Concurrency, TheStatementCacheKeepsNoRolePassword) {
    const QString salt = QStringLiteral("c0ffee");
    const QString password = QStringLiteral("PAPEL7SEGREDO9Q2W4E6R8T1Y3U5K");
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
    auto c = connect(path);
    c->executeRaw(
        QStringLiteral("CREATE TABLE ORA_ROLE (NAME TEXT PRIMARY KEY, SALT TEXT, PASSWORD_HASH TEXT);"
                       "INSERT INTO ORA_ROLE VALUES ('KORVA_USER', '%1', '%2')")
            .arg(salt, hash));
    const QString right = QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + password;
    const QString wrong = QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY X") + password;
    const QString select = QStringLiteral("select count(*) from s.item");
    EXPECT_EQ(c->execute(right, {}), 0);
    EXPECT_TRUE(c->enabledRoles().contains(QStringLiteral("KORVA_USER")));
    EXPECT_TRUE(errorOf([&] { c->execute(wrong, {}); }).startsWith(QStringLiteral("ORA-01979")));
    c->execute(select, {});
    EXPECT_FALSE(c->caches(right));
    EXPECT_FALSE(c->caches(wrong));
    EXPECT_TRUE(c->caches(select));
    EXPECT_EQ(c->execute(right, {}), 0) << "a second time works as the first";
}

class ReadOnlyMedia : public DbFixture {
protected:
    void TearDown() override {
        setImmutable(dir.path(), false);
        setImmutable(path, false);
        DbFixture::TearDown();
    }
};

TEST_F(ReadOnlyMedia, ACopyInWriteAheadLogModeOpensForReadingWhereNothingCanBeWrittenBesideIt) {
    connect(path)->execute(QStringLiteral("insert into s.item (id, name) values (9001, 'logged')"), {});
    // The last connection has gone: the log went into the file and the file stays in its mode.
    ASSERT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    if (!setImmutable(path, true) || !setImmutable(dir.path(), true))
        GTEST_SKIP() << "this user cannot make a folder read-only here";
    const QByteArray before = filesBeside(path);

    auto c = connect(path);
    EXPECT_EQ(countOf(*c, QStringLiteral("select count(*) from s.item")), 5001);
    EXPECT_TRUE(errorOf([&] {
                    c->execute(QStringLiteral("delete s.item where id = 1"), {});
                }).startsWith(QStringLiteral("ORA-16000")));
    c->close();
    EXPECT_EQ(filesBeside(path), before);
}

TEST_F(ReadOnlyMedia, AFileNobodyMayWriteOpensForReadingInAFolderThatCanBeWritten) {
    connect(path)->close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::access(path.toLocal8Bit().constData(), W_OK) == 0 && !setImmutable(path, true))
        GTEST_SKIP() << "this user cannot make a file read-only here";
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    auto c = connect(path);
    EXPECT_EQ(countOf(*c, QStringLiteral("select count(*) from s.item")), 5000);
    EXPECT_TRUE(errorOf([&] {
                    c->execute(QStringLiteral("delete s.item where id = 1"), {});
                }).startsWith(QStringLiteral("ORA-16000")));
    c->close();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

} // namespace
