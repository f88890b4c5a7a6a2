#include "Module.h"
#include "ModuleApplication.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "host_fixture.h"
#include "ui/messages.h"

#include <QApplication>
#include <QTimer>

namespace {
// Closes the newest visible label screen from inside its modal loop and says whether one was shown.
// The screen's creation lets pending events run, so the closer polls until the screen is on screen.
struct ModalCloser {
    bool sawScreen = false;
    QTimer timer;
    void arm() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible()) {
                    sawScreen = true;
                    timer.stop();
                    QMetaObject::invokeMethod(w, "B_SairClick");
                }
        });
        timer.start(20);
    }
};

int visibleLabelScreens() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible();
    return n;
}
} // namespace

class ModuleTest : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        qputenv("ClientName", "MANUAL01");
        module::start();
        module::dbSync(host->handle());
    }
    void TearDown() override {
        module::libExit();
        module::unload();
        qunsetenv("ClientName");
        PlantFixture::TearDown();
    }
    // Pins both clocks: the server's at a fixed time, the workstation's that many seconds away.
    void clocks(qint64 localOffsetSeconds) {
        const QDateTime server(QDate(2025, 3, 10), QTime(12, 0, 0));
        host->connection()->setFixedSysdate(server);
        module::application()->setLocalClock(
            [server, localOffsetSeconds] { return server.addSecs(localOffsetSeconds); });
    }
    ui::MessageRecorder boxes;
};

TEST_F(ModuleTest, ModalOpeningRefusesClocksMoreThanThreeHoursApart) {
    const QString warning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
    struct Case {
        qint64 localOffset;
        bool opens;
    };
    const Case cases[] = {
        {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-(3 * 3600 + 1), false}, {0, true}};
    for (const Case& c : cases) {
        boxes.clear();
        clocks(c.localOffset);
        ModalCloser closer;
        closer.arm();
        module::exibirConsultaEtiqueta(true);
        QCoreApplication::processEvents(); // the closer never runs for a refused screen
        EXPECT_EQ(closer.sawScreen, c.opens) << c.localOffset;
        EXPECT_EQ(boxes.shown().size(), c.opens ? 0 : 1) << c.localOffset;
        if (!c.opens) {
            EXPECT_EQ(boxes.shown().value(0).text, warning);
        }
        EXPECT_TRUE(F_ConsultaEtiqueta.isNull()) << "a modal screen is destroyed before the call returns";
    }
}

TEST_F(ModuleTest, NonModalOpeningsIgnoreTheClockAndStayOpen) {
    clocks(24 * 3600);
    module::exibirConsultaEtiqueta(false);
    module::exibirConsultaEtiqueta(false);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(visibleLabelScreens(), 2);
    ASSERT_FALSE(F_ConsultaEtiqueta.isNull());
    // A second handshake closes the queries of the screens that are open.
    module::dbSync(host->handle());
    for (db::Query* q : F_ConsultaEtiqueta->findChildren<db::Query*>())
        EXPECT_FALSE(q->active()) << q->objectName().toStdString();
}

TEST_F(ModuleTest, ServerClockFailureLeavesTheScreenUnshown) {
    DataModule_Library->Database1->close();
    host->close(); // the adopted handle is gone
    EXPECT_THROW(module::exibirConsultaEtiqueta(true), db::Error);
    ASSERT_FALSE(F_ConsultaEtiqueta.isNull());
    EXPECT_FALSE(F_ConsultaEtiqueta->isVisible());
}

TEST_F(ModuleTest, LibExitFreesInOrderOnceAndLetsGoOfTheHandle) {
    QPointer<TDataModule_Library> dm = DataModule_Library;
    module::libExit();
    EXPECT_TRUE(dm.isNull());
    EXPECT_TRUE(DataModule_Library.isNull());
    EXPECT_EQ(module::state(), module::State::Released);
    EXPECT_TRUE(host->connected()); // the host's connection was never closed
    module::libExit();
    EXPECT_EQ(module::state(), module::State::Released);
    EXPECT_THROW(module::exibirConsultaEtiqueta(true), std::logic_error);
}
