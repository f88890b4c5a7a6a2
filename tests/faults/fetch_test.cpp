// A result whose rows fail part-way through, read by code and by a view that fetches as it scrolls.
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "model_check.h"
#include "qt_printers.h"
#include "raw_sqlite.h"
#include "ui/messages.h"
#include "ui/query_model.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The query's parameter is set one higher: row 300 gives 1 / (301 - 300) = 1, and row 301 is the
// first to divide by zero.
constexpr int goodRows = 300;

// Rows 1 to 1000 whose second column divides by zero at row 301.
class FailingRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("rows.db"));
        {
            // A file of zero bytes is a valid empty SQLite database. The inner scope closes it
            // before SQLite opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        {
            // The dot is part of one quoted table name, which the query reaches as korva.linha.
            // The scope ends this connection before the fixture's own database uses the file.
            RawSqlite raw(path);
            ASSERT_TRUE(raw.exec(QStringLiteral(
                "CREATE TABLE \"KORVA.LINHA\" (N INTEGER PRIMARY KEY);"
                "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 1000) "
                "INSERT INTO \"KORVA.LINHA\" SELECT n FROM s;")))
                << raw.lastError();
        }
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Data_Base"));
        m_database->setParams({QStringLiteral("SERVER NAME=") + path});
        query = std::make_unique<db::Query>();
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->setSqlText(QStringLiteral("select n, 1 / (:ultima - n) q from korva.linha order by n"));
        query->setInteger(QStringLiteral("ultima"), goodRows + 1);
    }
    void TearDown() override {
        // The query goes before the database it reads from.
        query.reset();
        m_database.reset();
    }

    // The first column of every row fetched so far: 1, 2, 3 ... once each.
    void expectRowsInOrderOnce(int expected) const {
        ASSERT_EQ(query->fetchedCount(), expected);
        for (int row = 0; row < query->fetchedCount(); ++row)
            ASSERT_EQ(query->value(row, 0).asInteger(), row + 1) << "row " << row;
    }

    std::unique_ptr<db::Query> query;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_database;
};

TEST_F(FailingRows, AFailedFetchEndsTheResultInsteadOfStartingItAgain) {
    query->open();
    QString error;
    try {
        // Asks for more rows than can be computed, so the failure comes in the middle of a single
        // fetch. The rows before it must be kept.
        query->fetchMore(1000);
    } catch (const db::Error& e) {
        error = e.message();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-01476"))) << error;
    expectRowsInOrderOnce(goodRows);
    EXPECT_FALSE(query->canFetchMore());
    // After the failure a further fetch reports no rows instead of throwing again or running the
    // statement anew.
    EXPECT_EQ(query->fetchMore(100), 0);
    EXPECT_EQ(query->recordCount(), goodRows);
    query->last();
    EXPECT_TRUE(query->eof());
    expectRowsInOrderOnce(goodRows);
    // Opened again, the statement runs from its start.
    query->close();
    query->open();
    // Opening fetches just the first row, so a count of 1 shows that the 300 old rows are gone.
    EXPECT_EQ(query->fetchedCount(), 1);
}

TEST_F(FailingRows, AViewThatScrollsIntoTheFailureShowsTheRowsThatCameAndReportsOnce) {
    // Declared first so that it outlives the model and the view. The failure arises while the view
    // is fetching, where the test has no call to catch it from, so it has to show up as a recorded
    // message.
    ui::MessageRecorder boxes;
    query->open();
    ui::QueryModel model(query.get());
    // Chunks of 64 are far smaller than the 300 good rows, so fetches succeed before the one that
    // reaches row 301.
    model.setChunkSize(64);
    ModelCheck check(&model);
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The operator drags the scroll bar to the end until nothing more comes.
    for (int i = 0; i < 50 && model.canFetchMore({}); ++i) {
        // Reaching the end makes the view ask for the next chunk. Fifty rounds of 64 would be 3200
        // rows, more than the 1000 in the table, so the limit only stops a model that never ceases
        // to offer more.
        view.scrollToBottom();
        QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.rowCount(), goodRows);
    expectRowsInOrderOnce(goodRows);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.startsWith(QStringLiteral("ORA-01476")))
        << boxes.shown().front().text;
    // More scrolling neither repeats rows nor reports again.
    view.scrollToBottom();
    // Calls the model directly, without the canFetchMore test that a view makes first, so the
    // model itself has to stay quiet.
    model.fetchMore({});
    QApplication::processEvents();
    EXPECT_EQ(model.rowCount(), goodRows);
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
