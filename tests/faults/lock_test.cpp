// Another program holds the plant database locked while the operator scans a box.
#include "TF_ConsultaEtiqueta.h"
#include "module_fixture.h"
#include "raw_sqlite.h"

#include <QLineEdit>

namespace {

class LockedDatabase : public ModuleFaults {};

TEST_F(LockedDatabase, AScanWhileAnotherWriterHoldsTheFileFailsClearlyAndTheNextScanWorks) {
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    ASSERT_TRUE(boxes().isEmpty()) << boxes().join(u'\n');
    const qint64 boxesBefore = RawSqlite(dbPath).count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA"));
    ASSERT_GT(boxesBefore, 0);

    {
        // The other program takes the file for itself (in any journal mode) and writes.
        RawSqlite other(dbPath);
        ASSERT_TRUE(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                              "INSERT INTO \"KORVA.ERRO_MENSAGEM\" (CODIGO, MENSAGEM) "
                                              "VALUES ('OUTRO PROGRAMA', 'x')")))
            << other.lastError();
        scan(screen, etiquetaCaixa1001);

        // One clear message through the error dialog; the catalogue is locked too, so it names the fault.
        ASSERT_EQ(messages.shown().size(), 1) << boxes().join(u'\n');
        EXPECT_TRUE(lastTechnical().startsWith(QStringLiteral("ORA-00054"))) << lastTechnical();
        EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("ORA-00054")))
            << messages.shown().front().text;
        EXPECT_FALSE(showsBox1001(screen));
        EXPECT_TRUE(screen.isVisible());
        EXPECT_TRUE(screen.edtCodBar()->isEnabled());
        ASSERT_TRUE(other.exec(QStringLiteral("COMMIT"))) << other.lastError();
    } // the other program ends and lets go of the file

    messages.clear();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n');
    EXPECT_TRUE(showsBox1001(screen));
    // Neither side lost anything.
    RawSqlite plant(dbPath);
    EXPECT_EQ(plant.count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")), boxesBefore);
    EXPECT_EQ(plant.scalar(QStringLiteral(
                  "SELECT count(*) FROM \"KORVA.ERRO_MENSAGEM\" WHERE CODIGO = 'OUTRO PROGRAMA'")),
              1);
}

} // namespace
