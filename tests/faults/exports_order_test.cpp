// The built library, loaded as a host loads it, with its three exports called out of their order.
#include "db/database.h"
#include "db/query.h"
#include "host_session_rows.h"
#include "installation_settings.h"
#include "plant_template.h"
#include "qt_printers.h"
#include "raw_sqlite.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <dlfcn.h>
#include <exception>
#include <functional>
#include <gtest/gtest.h>

namespace {

using DbSync = void (*)(std::int32_t, std::uintptr_t, std::int32_t);
using Open = void (*)(std::int32_t, std::uint8_t);
using Exit = void (*)();

// What an export threw into the host's call; empty when it returned.
QString thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // A fixed text keeps an exception of another type from looking like a normal return, which
        // gives an empty string.
        return QStringLiteral("(not a std::exception)");
    }
    return {};
}

bool labelScreenShown() {
    // The list also holds hidden windows, so the name alone is not enough.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible())
            return true;
    return false;
}

// The calls build on each other: the screen opens before any handshake, then come a bad handle,
// two good handshakes, two exits and the calls refused after them. Moving one changes the state
// that the later checks rely on.
TEST(ExportsOutOfOrder, EveryCallEitherWorksOrIsRefusedIntoTheHostsCall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testsupport::PlantTemplate& demo = testsupport::plantTemplate();
    const QString dbPath = testsupport::copyPlant(demo, dir.path());
    InstallationSettings settings = demo.settings;
    settings.serverName = dbPath;
    settings.save(dir.filePath(QStringLiteral("consultaetiqueta.ini")));
    qputenv("CONSULTAETIQUETA_SETTINGS", dir.filePath(QStringLiteral("consultaetiqueta.ini")).toLocal8Bit());
    qputenv("ClientName", "MANUAL01");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Counted before the library is loaded, to compare with the count after it has gone.
    const qint64 boxes = RawSqlite(dbPath).count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA"));

    db::Database host;
    host.setDatabaseName(QStringLiteral("HOST"));
    host.setParams({QStringLiteral("SERVER NAME=") + dbPath, QStringLiteral("USER NAME=") + settings.userName,
                    QStringLiteral("PASSWORD=") + settings.password});
    host.open();

    // RTLD_NOW resolves the library's functions while loading, so a missing symbol fails here with
    // a message from dlerror. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
    // later.
    void* lib = dlopen(CONSULTAETIQUETA_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    const auto dbSync = reinterpret_cast<DbSync>(dlsym(lib, "DBSync"));
    const auto open = reinterpret_cast<Open>(dlsym(lib, "Ex_F_ConsultaEtiqueta"));
    const auto libExit = reinterpret_cast<Exit>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && open && libExit);

    // Before DBSync: the screen logs in by itself with the installation's settings.
    EXPECT_EQ(thrown([&] { open(0, 0); }), QString());
    EXPECT_TRUE(labelScreenShown());
    // A value that is no handle.
    EXPECT_TRUE(thrown([&] { dbSync(0, 0xbad, 0); }).startsWith(QStringLiteral("Invalid database handle")));
    // DBSync twice: the second handshake finds no rows and still attaches.
    db::Query rows;
    rows.setDatabaseName(QStringLiteral("HOST"));
    rows.setSqlText(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    // Gives the first handshake a session row to consume; the check after the second one expects
    // none left.
    rows.execSql();
    EXPECT_EQ(thrown([&] { dbSync(0, host.handle(), 0); }), QString());
    EXPECT_EQ(thrown([&] { dbSync(0, host.handle(), 0); }), QString());
    EXPECT_EQ(hostSessionRows(), 0);
    // After LibExit only LibExit is accepted.
    EXPECT_EQ(thrown(libExit), QString());
    EXPECT_EQ(thrown(libExit), QString());
    // Puts the row back after the exit, so that the refused handshake has something it could
    // wrongly delete. The final count of 1 shows that it did not.
    rows.execSql();
    EXPECT_FALSE(thrown([&] { open(0, 1); }).isEmpty());
    EXPECT_FALSE(thrown([&] { open(0, 0); }).isEmpty());
    EXPECT_FALSE(thrown([&] { dbSync(0, host.handle(), 0); }).isEmpty());
    EXPECT_EQ(dlclose(lib), 0);

    // The connection belongs to the host and has to outlive the library that borrowed its handle.
    EXPECT_TRUE(host.connected());
    RawSqlite plant(dbPath);
    EXPECT_EQ(plant.count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")), boxes);
    EXPECT_EQ(hostSessionRows(), 1) << "the refused handshake deleted the row";
    // The settings path lies in this test's temporary folder, which is deleted at the end, so
    // later tests in the process must not find it.
    qunsetenv("ClientName");
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
}

} // namespace
