// The shared connection goes away under an open label query screen.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "db/query.h"
#include "module_fixture.h"
#include "pg_test_server.h"
#include "plantdb.h"

#include <QPointer>
#include <QProcess>
#include <stdexcept>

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

// A server of the test's own, started by the project's script, with the demo plant built on it by
// plant-db's builder for the fixture's login; stopped when it goes.
class OwnServer {
public:
    explicit OwnServer(const InstallationSettings& secrets) {
        QProcess p;
        p.start(QStringLiteral(FAULTS_PG_SCRIPT), {QStringLiteral("start")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            throw std::runtime_error("scripts/pg start failed: " + p.readAllStandardError().toStdString());
        m_server = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n').last().trimmed();
        m_plant = pgtest::uriForDatabase(m_server, QStringLiteral("plant"));
        plantdb::BuildOptions options;
        options.content = plantdb::Content::Demo;
        plantdb::createServerDatabase(m_plant, options, secrets);
    }
    ~OwnServer() { stop(); }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    const QString& plant() const { return m_plant; }
    void stop() {
        if (m_server.isEmpty())
            return;
        QProcess p;
        p.start(QStringLiteral(FAULTS_PG_SCRIPT), {QStringLiteral("stop"), m_server});
        p.waitForFinished(60000);
        m_server.clear();
    }

private:
    QString m_server;
    QString m_plant;
};

class ServerGone : public ModuleFaults {
protected:
    // The installation and the host's connection moved to the plant on `server`.
    void moveTo(const OwnServer& server) {
        host.reset();
        dbPath = server.plant();
        settings.serverName = dbPath;
        settings.save(settingsPath);
        host = std::make_unique<db::Database>();
        host->setDatabaseName(QStringLiteral("HOST"));
        host->setParams({QStringLiteral("SERVER NAME=") + dbPath,
                         QStringLiteral("USER NAME=") + settings.userName,
                         QStringLiteral("PASSWORD=") + settings.password});
        host->open();
    }
};

TEST_F(ServerGone, TheServerStoppedUnderAnOpenScreenGivesAClearErrorAndANewHandshakeHealsIt) {
    auto first = std::make_unique<OwnServer>(settings);
    moveTo(*first);
    attach();
    TF_ConsultaEtiqueta& screen = openScreen();
    scan(screen, etiquetaCaixa1001);
    ASSERT_TRUE(showsBox1001(screen));
    ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');

    // Told once, in words, that the station is reconnecting: not an error dialog per read.
    first->stop();
    scan(screen, etiquetaCaixa1001);
    scan(screen, etiquetaCaixa1001);
    ASSERT_EQ(messages.shown().size(), 1) << messageBoxes().join(u'\n');
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("perdeu a conexão")))
        << messageBoxes().front();
    EXPECT_TRUE(lastTechnical().startsWith(QStringLiteral("ORA-03114"))) << lastTechnical();
    EXPECT_TRUE(screen.isVisible());

    // The plant is back on another server; the host logs in there and hands the new handle over.
    messages.clear();
    const OwnServer second(settings);
    moveTo(second);
    attach();
    scan(screen, etiquetaCaixa1001);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
    EXPECT_TRUE(showsBox1001(screen));
    host.reset(); // before its server goes
}

} // namespace
