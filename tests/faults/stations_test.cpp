// A station looking at a box while another program writes to the same plant database.
#include "TF_ConsultaEtiqueta.h"
#include "db/query.h"
#include "module_fixture.h"
#include "raw_sqlite.h"

namespace {

class Stations : public ModuleFaults {
protected:
    // Box 1001 with `rows` more entries long ago, more than a query reads when it opens: reversals (rows
    // of the box query and of its history) or reclassifications (rows of its history only).
    void addToBox1001(const QString& what, int rows) {
        RawSqlite plant(dbPath);
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(rows);
        const QString longAgo = QStringLiteral("CAST('2001-01-01 00:00:00' AS BLOB)");
        if (what == QLatin1String("reversals")) {
            ASSERT_TRUE(plant.exec(
                QStringLiteral(
                    "BEGIN; CREATE TEMP TABLE estorno AS SELECT * FROM \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\" "
                    "LIMIT 1; UPDATE estorno SET NUMERO_CAIXA = '25031001001', ID_RECEPCAO_PRODUTO = NULL, "
                    "ID_BOLETIM_OCORRENCIA_DEV = NULL, DATA_ESTORNO = %1; ")
                    .arg(longAgo)))
                << plant.lastError();
            for (int i = 1; i <= rows; ++i)
                ASSERT_TRUE(
                    plant.exec(QStringLiteral("UPDATE estorno SET ID_LOTE_ENTRADA = %1;"
                                              "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\" SELECT * "
                                              "FROM estorno")
                                   .arg(900000 + i)))
                    << plant.lastError();
            ASSERT_TRUE(plant.exec(QStringLiteral("COMMIT"))) << plant.lastError();
        } else {
            ASSERT_TRUE(plant.exec(
                numbers +
                QStringLiteral(
                    "INSERT INTO \"KORVA_PCP.TRANSFORMACAO_PRODUTO\" SELECT 800000 + i, t.PRODUTO_ORIGEM, "
                    "t.ALMOXARIFADO_DESTINO, %1, NULL FROM n, (SELECT * FROM "
                    "\"KORVA_PCP.TRANSFORMACAO_PRODUTO\" LIMIT 1) t")
                    .arg(longAgo)))
                << plant.lastError();
            ASSERT_TRUE(
                plant.exec(numbers + QStringLiteral("INSERT INTO \"KORVA_PCP.TRANSFORMACAO_PRODUTO_ITEM\" "
                                                    "SELECT 800000 + i, 800000 + i, 1001, 1 FROM n")))
                << plant.lastError();
        }
    }

    // Shows box 1001; another station commits box 1099 meanwhile, and the file's log can be folded back
    // into it past that; the screen's next scan finds the new box, and box 1001 still reads as before.
    void nextScanSeesWhatAnotherStationCommitted() {
        attach();
        TF_ConsultaEtiqueta& screen = openScreen();
        scan(screen, etiquetaCaixa1001);
        ASSERT_TRUE(showsBox1001(screen));
        ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');

        {
            // Another station's program, which never waits: any lock left by the open screen fails it at
            // once.
            RawSqlite other(dbPath);
            ASSERT_TRUE(other.exec(QStringLiteral(
                "update \"KORVA_PCP.PARAMETRO_NUMERO_ETIQUETA\" set imprime_empresa = imprime_empresa "
                "where codigo_empresa = 1")))
                << other.lastError();
            ASSERT_TRUE(other.exec(
                QStringLiteral("BEGIN; CREATE TEMP TABLE novo AS SELECT * FROM "
                               "\"KORVA_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = 1001;"
                               "UPDATE novo SET ID_LOTE_ENTRADA = 1099, NUMERO_CAIXA = '25031001099';"
                               "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" SELECT * FROM novo; COMMIT")))
                << other.lastError();
            // No reader of an older snapshot is in the way of a checkpoint (busy 0).
            EXPECT_EQ(other.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), 0)
                << other.lastError();
        }

        QString label = etiquetaCaixa1001;
        label.replace(16, 11, QStringLiteral("25031001099"));
        scan(screen, label);
        EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
        const db::Query* box = screen.Q_LoteEntrada();
        ASSERT_TRUE(box->active() && !box->isEmpty());
        EXPECT_EQ(box->field(QStringLiteral("NUMERO_CAIXA")).asText(), QStringLiteral("25031001099"));
        scan(screen, etiquetaCaixa1001);
        EXPECT_TRUE(showsBox1001(screen));
    }
};

TEST_F(Stations, AScreenShowingABoxNeverHoldsUpAWriterAndItsNextScanSeesWhatWasCommitted) {
    nextScanSeesWhatAnotherStationCommitted();
}

TEST_F(Stations, ABoxWithALongHistoryOnScreenKeepsNoSnapshotOpen) {
    addToBox1001(QStringLiteral("reclassifications"), 600);
    nextScanSeesWhatAnotherStationCommitted();
}

TEST_F(Stations, ABoxOfManyRowsOnScreenKeepsNoSnapshotOpen) {
    addToBox1001(QStringLiteral("reversals"), 150);
    nextScanSeesWhatAnotherStationCommitted();
}

} // namespace
