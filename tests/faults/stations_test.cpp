// A station looking at a box while another program writes to the same plant database.
#include "TF_ConsultaEtiqueta.h"
#include "db/query.h"
#include "module_fixture.h"
#include "raw_sqlite.h"

namespace {

class Stations : public ModuleFaults {};

TEST_F(Stations, AScreenShowingABoxNeverHoldsUpAWriterAndItsNextScanSeesWhatWasCommitted) {
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    ASSERT_TRUE(showsBox1001(screen));
    ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');

    {
        // Another station's program, which never waits: any lock left by the open screen fails it at once.
        RawSqlite other(dbPath);
        ASSERT_TRUE(other.exec(QStringLiteral(
            "update \"KORVA_PCP.PARAMETRO_NUMERO_ETIQUETA\" set imprime_empresa = imprime_empresa "
            "where codigo_empresa = 1")))
            << other.lastError();
        ASSERT_TRUE(
            other.exec(QStringLiteral("BEGIN; CREATE TEMP TABLE novo AS SELECT * FROM "
                                      "\"KORVA_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = 1001;"
                                      "UPDATE novo SET ID_LOTE_ENTRADA = 1099, NUMERO_CAIXA = '25031001099';"
                                      "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" SELECT * FROM novo; COMMIT")))
            << other.lastError();
    }

    QString label = etiquetaCaixa1001;
    label.replace(16, 11, QStringLiteral("25031001099"));
    scan(screen, label);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    const db::Query* box = screen.Q_LoteEntrada();
    ASSERT_TRUE(box->active() && !box->isEmpty());
    EXPECT_EQ(box->field(QStringLiteral("NUMERO_CAIXA")).asText(), QStringLiteral("25031001099"));
    // And the box that was on screen still reads as before.
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(showsBox1001(screen));
}

} // namespace
