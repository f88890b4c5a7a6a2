// The plant database file itself is missing, damaged or read-only.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/error.h"
#include "host_session_rows.h"
#include "module_fixture.h"
#include "raw_sqlite.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Overwrites the first page of a table's tree with noise, as a failing disk would.
void damageTable(const QString& path, const char* table) {
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        RawSqlite raw(path);
        page = raw.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
        pageSize = raw.scalar(QStringLiteral("PRAGMA page_size"));
    }
    ASSERT_GT(page, 1);
    QByteArray bytes = readAll(path);
    const qint64 at = (page - 1) * pageSize;
    for (qint64 i = 0; i < pageSize; ++i)
        bytes[at + i] = char(0xA5 ^ (i * 31));
    writeAll(path, bytes);
}

struct Spoiled {
    const char* what;
    void (*spoil)(const QString& path);
    const char* code;        // the code the refusal carries
    bool hostRefused = true; // false: the damage lies where the host's login does not look
};

const Spoiled spoiled[] = {
    {"missing", [](const QString& p) { QFile::remove(p); }, "ORA-12154"},
    {"noise",
     [](const QString& p) {
         QByteArray noise(64 * 1024, '\0');
         QRandomGenerator gen(7);
         for (char& c : noise)
             c = char(gen.bounded(256));
         writeAll(p, noise);
     },
     "ORA-01578"},
    {"header only", [](const QString& p) { writeAll(p, readAll(p).left(100)); }, "ORA-01578"},
    // Given by mistake: refused as no plant, and not made into a database.
    {"empty", [](const QString& p) { writeAll(p, {}); }, "ORA-12154"},
    {"cut in half",
     [](const QString& p) {
         const QByteArray all = readAll(p);
         writeAll(p, all.left(all.size() / 2));
     },
     "ORA-01578"},
    {"damaged login table", [](const QString& p) { damageTable(p, "ORA_USER"); }, "ORA-01578"},
    {"damaged login index", [](const QString& p) { damageTable(p, "sqlite_autoindex_ORA_USER_1"); },
     "ORA-01578"},
    {"damaged role table", [](const QString& p) { damageTable(p, "ORA_ROLE"); }, "ORA-01578", false},
    // Never read as "no setting": a damaged one is no reason to change how commits reach the disk.
    {"damaged parameter table", [](const QString& p) { damageTable(p, "ORA_PARAMETER"); }, "ORA-01578"},
};

class DamagedFile : public ModuleFaults, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(DamagedFile, IsRefusedWithAClearErrorAndLeftAsItWas) {
    const Spoiled& c = GetParam();
    host->close();
    c.spoil(dbPath);
    const QByteArray before = readAll(dbPath);

    // The host's login and the module's own login (a screen opened before DBSync) both fail clearly.
    try {
        host->open();
        EXPECT_FALSE(c.hostRefused) << "the host logged in";
    } catch (const db::Error& e) {
        EXPECT_TRUE(c.hostRefused);
        EXPECT_TRUE(e.message().startsWith(QString::fromLatin1(c.code))) << e.message();
    }
    host->close();
    try {
        module::exibirConsultaEtiqueta(false);
        ADD_FAILURE() << "the screen opened";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromLatin1(c.code))) << e.message();
    }
    ASSERT_FALSE(F_ConsultaEtiqueta.isNull());
    EXPECT_FALSE(F_ConsultaEtiqueta->isVisible());
    // Above all, a damaged file never lets a wrong password in.
    host->setParams({QStringLiteral("SERVER NAME=") + dbPath,
                     QStringLiteral("USER NAME=") + settings.userName,
                     QStringLiteral("PASSWORD=wrong") + settings.password});
    EXPECT_THROW(host->open(), db::Error);
    EXPECT_FALSE(DataModule_Library->Database1->connected());
    EXPECT_EQ(readAll(dbPath), before);
    EXPECT_EQ(QFile::exists(dbPath), std::strcmp(c.what, "missing") != 0) << "the file was made";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(spoiled),
                         [](const ::testing::TestParamInfo<Spoiled>& tested) {
                             QString name = QString::fromLatin1(tested.param.what);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

// A file nobody may write: chmod for a normal user; for root, whom file modes do not stop, the
// immutable attribute where the file system and the process's rights allow it.
class ReadOnlyFile : public ModuleFaults {
protected:
    void TearDown() override {
        setImmutable(false);
        ModuleFaults::TearDown();
    }
    bool makeReadOnly() {
        QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (::access(dbPath.toLocal8Bit().constData(), W_OK) != 0)
            return true;
        return setImmutable(true) && ::access(dbPath.toLocal8Bit().constData(), W_OK) != 0;
    }

private:
    bool setImmutable(bool on) {
        const int fd = ::open(dbPath.toLocal8Bit().constData(), O_RDONLY);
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
};

TEST_F(ReadOnlyFile, TheHandshakeAndLookupsWorkAndNothingIsWritten) {
    host->close();
    if (!makeReadOnly())
        GTEST_SKIP() << "this user cannot make a file read-only here";
    const QByteArray before = readAll(dbPath);
    host->open();
    // The session rows are the host connection's own, so the handshake reads and deletes them in memory.
    attach();
    EXPECT_EQ(hostSessionRows(), 0);
    EXPECT_TRUE(DataModule_Library->Database1->attached());
    try {
        hostExec(QStringLiteral("update korva_pcp.parametro_numero_etiqueta set imprime_empresa = 0"));
        ADD_FAILURE() << "a read-only file took a write";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-16000"))) << e.message();
    }
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    // The screen also logs in by itself and reads what the file holds.
    DataModule_Library->Database1->close();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    EXPECT_TRUE(host->connected());
    EXPECT_EQ(readAll(dbPath), before);
}

} // namespace
