#include "files/file_set.h"
#include "files/write_faults.h"
#include "scratch_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace filetest;

namespace {

class FileSetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("pack.pdf"));
    QString csv = dir.filePath(QStringLiteral("pack.csv"));

    void write(const QByteArray& first, const QByteArray& second) {
        files::FileSet set;
        set.add(csv).writeAll(first);
        set.add(pdf).writeAll(second);
        set.commit();
    }
};

} // namespace

TEST_F(FileSetTest, ReplacesBothFiles) {
    writeFile(csv, "old csv");
    write("new csv", "new pdf");
    EXPECT_EQ(readAll(csv), "new csv");
    EXPECT_EQ(readAll(pdf), "new pdf");
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("pack.csv"), QStringLiteral("pack.pdf")}));
}

// The second file fails in each way a disk fails; the first, already complete, is not put in place, or is
// taken back when it was.
TEST_F(FileSetTest, ASecondFileThatFailsLeavesBothAsTheyWere) {
    struct Case {
        const char* name;
        bool hadOld;
        bool fullDisk;
    };
    for (const Case c : {Case{"full disk", true, true}, Case{"second rename", true, false},
                         Case{"second rename, no old files", false, false}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(csv);
        QFile::remove(pdf);
        if (c.hadOld) {
            writeFile(csv, "old csv");
            writeFile(pdf, "old pdf");
        }
        std::optional<files::testing::FullDisk> full;
        std::optional<files::testing::FailingRename> rename;
        if (c.fullDisk)
            full.emplace(7 + 3);
        else
            rename.emplace(2);
        EXPECT_THROW(write("new csv", "new pdf"), files::WriteError);
        EXPECT_EQ(readAll(csv), c.hadOld ? QByteArray("old csv") : QByteArray("<missing>"));
        EXPECT_EQ(readAll(pdf), c.hadOld ? QByteArray("old pdf") : QByteArray("<missing>"));
        const QStringList expected =
            c.hadOld ? QStringList{QStringLiteral("pack.csv"), QStringLiteral("pack.pdf")} : QStringList{};
        EXPECT_EQ(entries(dir.path()), expected);
    }
}

TEST_F(FileSetTest, ASetDroppedWithoutCommitChangesNothing) {
    writeFile(csv, "old csv");
    {
        files::FileSet set;
        set.add(csv).writeAll("new csv");
        set.add(pdf).writeAll("new pdf");
    }
    EXPECT_EQ(readAll(csv), "old csv");
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("pack.csv")});
}
