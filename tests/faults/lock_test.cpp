// Another program holds the plant database while the operator scans a box.
#include "TF_ConsultaEtiqueta.h"
#include "module_fixture.h"
#include "raw_sqlite.h"

namespace {

class LockedDatabase : public ModuleFaults {};

TEST_F(LockedDatabase, AScanWhileAnotherWriterIsInTheMiddleOfItsTransactionWorksAtOnce) {
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    const qint64 boxesBefore = RawSqlite(dbPath).count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA"));
    ASSERT_GT(boxesBefore, 0);

    {
        // The other program has written and not committed yet: the scan reads what was committed.
        RawSqlite other(dbPath);
        ASSERT_TRUE(other.exec(QStringLiteral(
            "BEGIN IMMEDIATE; DELETE FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE NUMERO_CAIXA = '25031001001'; "
            "INSERT INTO \"KORVA.ERRO_MENSAGEM\" (CODIGO, MENSAGEM) VALUES ('OUTRO PROGRAMA', 'x')")))
            << other.lastError();
        // Had the scan waited for the writer, it would have ended in ORA-00054 on screen.
        scan(screen, etiquetaCaixa1001);
        EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
        EXPECT_TRUE(showsBox1001(screen));
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK; BEGIN IMMEDIATE; "
                                              "INSERT INTO \"KORVA.ERRO_MENSAGEM\" (CODIGO, MENSAGEM) "
                                              "VALUES ('OUTRO PROGRAMA', 'x'); COMMIT")))
            << other.lastError();

        // A program that wants the file for itself alone cannot have it while stations read it.
        RawSqlite greedy(dbPath);
        EXPECT_FALSE(greedy.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                                "DELETE FROM \"KORVA_PCP.LOTE_ENTRADA\"")));
    }

    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    EXPECT_TRUE(showsBox1001(screen));
    // Neither side lost anything.
    RawSqlite plant(dbPath);
    EXPECT_EQ(plant.count(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")), boxesBefore);
    EXPECT_EQ(plant.scalar(QStringLiteral(
                  "SELECT count(*) FROM \"KORVA.ERRO_MENSAGEM\" WHERE CODIGO = 'OUTRO PROGRAMA'")),
              1);
}

} // namespace
