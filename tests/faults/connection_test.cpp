// The shared connection goes away under an open label query screen.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/query.h"
#include "module_fixture.h"

#include <QPointer>

namespace {

class LostConnection : public ModuleFaults {};

TEST_F(LostConnection, TheHostClosingItsConnectionGivesAClearErrorAndANewHandshakeHealsTheScreen) {
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    ASSERT_TRUE(showsBox1001(screen));
    ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');

    host->close();
    scan(screen, etiquetaCaixa1001);
    ASSERT_EQ(messages.shown().size(), 1) << messageBoxes().join(u'\n');
    EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("ORA-03114")))
        << messageBoxes().front();
    EXPECT_TRUE(screen.isVisible());

    // The host logs in again and hands the new handle over.
    messages.clear();
    host->open();
    module::dbSync(host->handle());
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    EXPECT_TRUE(showsBox1001(screen));
    TF_ConsultaEtiqueta& another = openScreen();
    type(another, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(another));
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    attach(); // with its session rows, as on any later DBSync
    EXPECT_TRUE(DataModule_Library->Database1->attached());
}

TEST_F(LostConnection, TheModuleClosingItsConnectionWithoutLoginParametersGivesAClearError) {
    // A handshake without session rows leaves nothing to log in by itself with.
    module::dbSync(host->handle());
    TF_ConsultaEtiqueta& screen = openScreen();
    DataModule_Library->Database1->close();
    scan(screen, etiquetaCaixa1001);
    ASSERT_EQ(messages.shown().size(), 1) << messageBoxes().join(u'\n');
    EXPECT_TRUE(lastTechnical().startsWith(QStringLiteral("ORA-12154"))) << lastTechnical();
    EXPECT_FALSE(showsBox1001(screen));

    messages.clear();
    attach();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
}

TEST_F(LostConnection, AScreenLeftOpenAfterLibExitRefusesToScanWithoutCrashing) {
    attach();
    QPointer<TF_ConsultaEtiqueta> screen = &openScreen();
    scan(*screen, etiquetaCaixa1001);
    ASSERT_TRUE(showsBox1001(*screen));
    module::libExit(); // the non-modal screen stays until unload
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->Q_LoteEntrada()->active());
    scan(*screen, etiquetaCaixa1001);
    ASSERT_EQ(messages.shown().size(), 1) << messageBoxes().join(u'\n');
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("Data_Base")))
        << messageBoxes().front();
    EXPECT_TRUE(host->connected());
    EXPECT_GT(plantRows(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")), 0);
}

} // namespace
