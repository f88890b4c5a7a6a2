// A statement of the module fails while the host's own transaction is open on the shared connection.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/connection.h"
#include "db/query.h"
#include "module_fixture.h"

namespace {

class HostTransaction : public ModuleFaults {
protected:
    void hostRow(const QString& name) {
        hostExec(
            QStringLiteral("insert into korva.korva_session (name, c_value, n_value) values ('%1', 'x', 0)")
                .arg(name));
    }
    qint64 hostRows() {
        db::Query q;
        q.setDatabaseName(QStringLiteral("HOST"));
        q.setSqlText(QStringLiteral("select count(*) from korva.korva_session where name like 'TESTE%'"));
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_F(HostTransaction, AFailingScanLeavesTheHostsTransactionUsable) {
    // The history's statement fails from now on; the host's transaction touches none of its tables.
    dropTable(QStringLiteral("KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA"));
    host->connection()->executeRaw(QStringLiteral("BEGIN"));
    hostRow(QStringLiteral("TESTE1"));
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    ASSERT_EQ(messages.shown().size(), 1) << messageBoxes().join(u'\n');
    EXPECT_TRUE(lastTechnical().startsWith(QStringLiteral("ORA-00942"))) << lastTechnical();

    // The host goes on in the same transaction: what it wrote before is there, and it writes; the module's
    // next handshake runs in it too; then the host commits.
    EXPECT_EQ(hostRows(), 1);
    hostRow(QStringLiteral("TESTE2"));
    EXPECT_EQ(hostRows(), 2);
    EXPECT_NO_THROW(attach());
    EXPECT_TRUE(DataModule_Library->Database1->attached());
    host->connection()->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(hostRows(), 2);
}

} // namespace
