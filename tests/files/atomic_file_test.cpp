#include "files/atomic_file.h"
#include "files/write_faults.h"
#include "scratch_folder.h"
#include "small_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace filetest;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray old = "old bytes\n";
};

QByteArray bigText(int size) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "line " + QByteArray::number(i) + '\n';
    return bytes.left(size);
}

} // namespace

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
    writeFile(target, old);
    {
        files::AtomicFile f(target);
        f.writeAll("new ");
        f.writeAll(bigText(100000));
        EXPECT_EQ(readAll(target), old) << "nothing shows before the commit";
        f.commit();
    }
    EXPECT_EQ(readAll(target), "new " + bigText(100000));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("out.csv")});
}

// A full disk at the first byte, inside the write buffer and past it: each is told, and the old file
// keeps every byte.
TEST_F(AtomicFileTest, AFullDiskIsToldAndLeavesTheOldFile) {
    for (qint64 left : {0, 10, 20000, 99999}) {
        SCOPED_TRACE(left);
        writeFile(target, old);
        files::testing::FullDisk full(left);
        try {
            files::AtomicFile f(target);
            f.write(bigText(100000)); // unchecked, as QPdfWriter writes
            f.write("more");
            f.commit();
            ADD_FAILURE() << "the commit succeeded";
        } catch (const files::WriteError& e) {
            EXPECT_EQ(e.path(), target);
            EXPECT_EQ(e.reason(), QStringLiteral("o disco está cheio"));
            EXPECT_TRUE(e.text().contains(target));
        }
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("out.csv")});
    }
}

TEST_F(AtomicFileTest, AWriteThatFailsFailsEveryLaterOneAndTheCommit) {
    files::testing::FullDisk full(3);
    files::AtomicFile f(target);
    EXPECT_EQ(f.write("abcdef"), -1);
    {
        files::testing::FullDisk room(1000);
        EXPECT_EQ(f.write("x"), -1) << "a later write must not fill the gap";
        EXPECT_THROW(f.commit(), files::WriteError);
    }
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(AtomicFileTest, ARealFullDiskIsToldAndLeavesTheOldFile) {
    testsupport::SmallDisk disk(20);
    if (!disk.mounted())
        GTEST_SKIP() << "only root mounts a small disk here";
    const QString onDisk = disk.path() + QStringLiteral("/recall.pdf");
    writeFile(onDisk, old);
    files::AtomicFile f(onDisk);
    f.write(bigText(64 * 1024));
    try {
        f.commit();
        ADD_FAILURE() << "64 KB fitted on a 20 KB disk";
    } catch (const files::WriteError& e) {
        EXPECT_EQ(e.reason(), QStringLiteral("o disco está cheio"));
    }
    EXPECT_EQ(readAll(onDisk), old);
    EXPECT_EQ(entries(disk.path()), QStringList{QStringLiteral("recall.pdf")});
}

TEST_F(AtomicFileTest, RefusesALinkAFolderAndNoName) {
    const QString elsewhere = dir.filePath(QStringLiteral("precious.txt"));
    writeFile(elsewhere, old);
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.csv"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {link, QStringLiteral("é um link simbólico; indique o próprio arquivo")},
        {dangling, QStringLiteral("é um link simbólico; indique o próprio arquivo")},
        {dir.path(), QStringLiteral("é uma pasta")},
        {QString(), QStringLiteral("nenhum arquivo foi indicado")},
        {dir.filePath(QStringLiteral("no/such/folder.csv")), QStringLiteral("a pasta não existe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            files::AtomicFile f(c.path);
            ADD_FAILURE() << "opened";
        } catch (const files::WriteError& e) {
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
    EXPECT_EQ(readAll(elsewhere), old);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
}

TEST_F(AtomicFileTest, OwnerOnlyHoldsFromTheFirstByteAndOverAnOpenFile) {
    const mode_t before = ::umask(022);
    writeFile(target, old);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        files::AtomicFile f(target, files::Access::OwnerOnly);
        f.writeAll("Password=secret\n");
        f.commit();
    }
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, AFileDroppedWithoutCommitChangesNothing) {
    writeFile(target, old);
    {
        files::AtomicFile f(target);
        f.writeAll("half");
    }
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("out.csv")});
}

TEST_F(AtomicFileTest, AFailedRenameLeavesTheOldFile) {
    writeFile(target, old);
    files::testing::FailingRename failing(1);
    files::AtomicFile f(target);
    f.writeAll("new");
    EXPECT_THROW(f.commit(), files::WriteError);
    EXPECT_EQ(readAll(target), old);
}
