// The host calls the module's entry points out of their order.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/error.h"
#include "db/query.h"
#include "host_session_rows.h"
#include "i18n/languagedispatcher.h"
#include "module_fixture.h"

#include <stdexcept>

namespace {

class OutOfOrder : public ModuleFaults {
protected:
    // The module loaded again, after the installation settings changed.
    void reload() {
        // libExit() alone leaves the module released, and its entry points then throw; unload()
        // has to follow before start() can bring it back. The file is saved in between, so the new
        // start finds the changed settings.
        module::libExit();
        module::unload();
        settings.save(settingsPath);
        module::start();
    }
};

TEST_F(OutOfOrder, ScreenBeforeDBSyncLogsInByItselfAndDBSyncTakesOverLater) {
    TF_ConsultaEtiqueta& screen = openScreen();
    // connected() without attached() means the module logged in with its own settings and does not
    // use the host's connection.
    EXPECT_FALSE(DataModule_Library->Database1->attached());
    EXPECT_TRUE(DataModule_Library->Database1->connected());
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    module::dbSync(host->handle());
    EXPECT_TRUE(DataModule_Library->Database1->attached());
    // The screen stays open across the change of connection, and the same object must scan through
    // the new one.
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
}

TEST_F(OutOfOrder, ScreenBeforeDBSyncWithoutAServerFailsIntoTheHostsCall) {
    // The host logged in during SetUp(), so the missing name affects only the module's own login.
    settings.serverName.clear();
    reload();
    try {
        module::exibirConsultaEtiqueta(false);
        ADD_FAILURE() << "opened without a database";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-12154"))) << e.message();
    }
    // The screen object outlives the failed opening but stays hidden, and the error reaches the
    // caller as an exception, not as a box.
    ASSERT_FALSE(F_ConsultaEtiqueta.isNull());
    EXPECT_FALSE(F_ConsultaEtiqueta->isVisible());
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    // The host's DBSync still attaches, and the screens work from then on.
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
}

TEST_F(OutOfOrder, DBSyncTwiceRepeatsTheHandshakeUnderAnOpenScreen) {
    attach();
    hostExec(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));
    // The first handshake used up its rows, so this one finds only the language row and switches
    // to 3.
    module::dbSync(host->handle());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    ASSERT_TRUE(showsBox1001(screen));
    // Without rows nothing carries over: the box query is closed, the parameters are emptied and
    // the language falls back from 3 to 1. The next scan has to open the query again.
    module::dbSync(host->handle()); // no rows this time
    EXPECT_FALSE(screen.Q_LoteEntrada()->active());
    EXPECT_TRUE(DataModule_Library->Database1->params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
}

TEST_F(OutOfOrder, AfterLibExitOnlyLibExitIsAccepted) {
    attach();
    module::libExit();
    // libExit() leaves the host's own connection open, so the host can still write. The row is
    // there to show that the refused dbSync() never gets as far as consuming it.
    hostExec(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    EXPECT_THROW(module::dbSync(host->handle()), std::logic_error);
    EXPECT_THROW(module::exibirConsultaEtiqueta(false), std::logic_error);
    EXPECT_THROW(module::exibirConsultaEtiqueta(true), std::logic_error);
    // Repeating it must be harmless, since TearDown() calls it once more after this test.
    EXPECT_NO_THROW(module::libExit());
    EXPECT_EQ(module::state(), module::State::Released);
    EXPECT_TRUE(F_ConsultaEtiqueta.isNull());
    // The refused handshake left the host's row where it was.
    EXPECT_EQ(hostSessionRows(), 1);
    EXPECT_TRUE(host->connected());
}

} // namespace
