// Loads the built library as a host does, without a Qt application of its own.
#include "db/query.h"
#include "host_fixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>

namespace {
using DbSync = void (*)(std::int32_t, std::uintptr_t, std::int32_t);
using Open = void (*)(std::int32_t, std::uint8_t);
using Exit = void (*)();
} // namespace

class ExportsTest : public PlantFixture {};

TEST_F(ExportsTest, LoadsCallsTheThreeExportsInOrderAndUnloads) {
    qputenv("ClientName", "MANUAL01");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    void* lib = dlopen(CONSULTAETIQUETA_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DbSync>(dlsym(lib, "DBSync"));
    auto open = reinterpret_cast<Open>(dlsym(lib, "Ex_F_ConsultaEtiqueta"));
    auto libExit = reinterpret_cast<Exit>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && open && libExit);
    ASSERT_NE(QCoreApplication::instance(), nullptr) << "the module makes its own application";

    writeSessionRows({{"SERVER NAME", dbPath}, {"LANGUAGE", "3"}});
    dbSync(0, host->handle(), 0);
    db::Query rows;
    rows.setDatabaseName(QStringLiteral("HOST"));
    rows.setSqlText(QStringLiteral("select count(*) from korva.korva_session"));
    rows.open();
    EXPECT_EQ(rows.field(0).asInteger(), 0);
    rows.close();

    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible()) {
                shown = true;
                closer.stop();
                QMetaObject::invokeMethod(w, "B_SairClick");
            }
    });
    closer.start(20);
    open(0, 1);
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_THROW(dbSync(0, 0xbad, 0), std::exception); // no live handle: refused, never dereferenced
    libExit();
    libExit(); // nothing more happens
    EXPECT_EQ(dlclose(lib), 0);
    EXPECT_TRUE(host->connected());
    qunsetenv("ClientName");
}
