// The lazy grid model fetched to its end while something re-enters fetchMore from its own signals: Qt's
// model tester attached directly, and a listener on each signal of a change.
#include "db/database.h"
#include "db/query.h"
#include "ui/query_model.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kRows = 41;
constexpr int kChunk = 10;

// The rows announced by a model, checked as they come: each insertion starts where the rows end.
class Announcements {
public:
    explicit Announcements(const QAbstractItemModel& model) {
        QObject::connect(
            &model, &QAbstractItemModel::rowsAboutToBeInserted, &m_context,
            [this, &model](const QModelIndex&, int first, int last) {
                if (first != model.rowCount())
                    misplaced << QStringLiteral("%1-%2 over %3").arg(first).arg(last).arg(model.rowCount());
            });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context,
                         [this, &model] { rows = model.rowCount(); });
    }

    int rows = 0;
    QStringList misplaced;

private:
    QObject m_context;
};

// Warnings of Qt's model tester, gathered for the life of the object.
class TesterWarnings {
public:
    TesterWarnings() {
        s_current = this;
        m_previous = qInstallMessageHandler(&TesterWarnings::handle);
    }
    ~TesterWarnings() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    TesterWarnings(const TesterWarnings&) = delete;
    TesterWarnings& operator=(const TesterWarnings&) = delete;

    QStringList texts;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (s_current && qstrcmp(context.category, "qt.modeltest") == 0)
            s_current->texts << text;
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static inline TesterWarnings* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

class QueryModelReentry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("rows.db"));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        const QByteArray ddl =
            QStringLiteral("CREATE TABLE \"S.ROW\"(N INTEGER PRIMARY KEY);"
                           "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s "
                           "WHERE n < %1) INSERT INTO \"S.ROW\" SELECT n FROM s;")
                .arg(kRows)
                .toUtf8();
        const int rc = sqlite3_exec(raw, ddl.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK);
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Rows_Base"));
        m_database->setParams({QStringLiteral("SERVER NAME=") + path});
        makeModel();
    }

    // A closed query over the rows and a model over it, fetching a chunk at a time.
    void makeModel() {
        model.reset();
        query = std::make_unique<db::Query>();
        query->setDatabaseName(QStringLiteral("rows_base"));
        query->setSqlText(QStringLiteral("select n from s.row order by n"));
        model = std::make_unique<ui::QueryModel>(query.get());
        model->setChunkSize(kChunk);
    }
    void TearDown() override {
        model.reset();
        query.reset();
        m_database.reset();
    }

    // Fetches as a view does, until nothing more comes.
    void fetchAll() {
        for (int i = 0; i < 2 * kRows && model->canFetchMore({}); ++i)
            model->fetchMore({});
        EXPECT_FALSE(model->canFetchMore({}));
    }

    // Every row once, in order, each announced once where the rows ended.
    void expectEveryRowOnce(const Announcements& seen) const {
        EXPECT_EQ(seen.rows, kRows);
        EXPECT_TRUE(seen.misplaced.isEmpty()) << seen.misplaced.join(u", ").toStdString();
        ASSERT_EQ(model->rowCount(), kRows);
        for (int row = 0; row < kRows; ++row)
            ASSERT_EQ(model->data(model->index(row, 0)).toString(), QString::number(row + 1)) << row;
    }

    std::unique_ptr<db::Query> query;
    std::unique_ptr<ui::QueryModel> model;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_database;
};

// The tester fetches from its slots for the model's own signals, rowsAboutToBeInserted among them.
TEST_F(QueryModelReentry, TesterAttachedDirectlySeesEveryRowOnce) {
    const TesterWarnings warnings;
    const Announcements seen(*model);
    const QAbstractItemModelTester tester(model.get(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    query->open();
    fetchAll();
    expectEveryRowOnce(seen);
    EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join(u'\n').toStdString();
    // Closed and opened again, the rows start over.
    query->close();
    EXPECT_EQ(model->rowCount(), 0);
    query->open();
    fetchAll();
    EXPECT_EQ(model->rowCount(), kRows);
    EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join(u'\n').toStdString();
}

using Connect = std::function<void(ui::QueryModel&, const std::function<void()>&)>;

// A listener that asks for every row from a slot of one signal of a change.
TEST_F(QueryModelReentry, FetchFromASlotOfAChangeIsRefusedUntilItIsOver) {
    const std::vector<std::pair<const char*, Connect>> signals_ = {
        {"rowsAboutToBeInserted",
         [](ui::QueryModel& m, const std::function<void()>& f) {
             QObject::connect(&m, &QAbstractItemModel::rowsAboutToBeInserted, &m, f);
         }},
        {"rowsInserted",
         [](ui::QueryModel& m, const std::function<void()>& f) {
             QObject::connect(&m, &QAbstractItemModel::rowsInserted, &m, f);
         }},
        {"modelAboutToBeReset",
         [](ui::QueryModel& m, const std::function<void()>& f) {
             QObject::connect(&m, &QAbstractItemModel::modelAboutToBeReset, &m, f);
         }},
        {"modelReset",
         [](ui::QueryModel& m, const std::function<void()>& f) {
             QObject::connect(&m, &QAbstractItemModel::modelReset, &m, f);
         }},
    };
    for (const auto& [name, connect] : signals_) {
        SCOPED_TRACE(name);
        makeModel();
        const Announcements seen(*model);
        int refused = 0;
        connect(*model, [&] {
            refused += model->canFetchMore({}) ? 0 : 1;
            for (int i = 0; i < 2 * kRows && model->canFetchMore({}); ++i)
                model->fetchMore({});
            model->fetchMore({});
        });
        query->open();
        fetchAll();
        expectEveryRowOnce(seen);
        EXPECT_GT(refused, 0);
    }
}

} // namespace
