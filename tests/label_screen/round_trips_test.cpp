// How many times the reader waits for the server per read, counted by a proxy between them: the
// statements of a read go together where they need nothing of each other's rows.

#include "LeitorEtiqueta.h"
#include "db/connection.h"
#include "db/query.h"
#include "delay_proxy.h"
#include "plant_template.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RoundTrips : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::onPostgres())
            GTEST_SKIP() << "a plant file has no round trips";
        ASSERT_TRUE(m_dir.isValid());
        const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
        m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.filePath(QStringLiteral("copy")));
        m_proxy = std::make_unique<DelayProxy>(m_plant->serverName(), 30);
        m_database = testsupport::connectPlant(m_proxy->through(m_plant->serverName()), plant.settings,
                                               QStringLiteral("Data_Base"));
        m_database->connection()->execute(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"), {});
        db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;"));
        q.execSql();
        m_leitor.definirAiCaixa(QStringLiteral("21"));
    }
    void TearDown() override {
        m_database.reset();
        m_proxy.reset();
        m_plant.reset();
    }
    // The round trips of the read of `texto`, once every statement it makes is prepared.
    std::uint64_t tripsOf(const QString& texto, leitura::Desfecho esperado) {
        const leitura::Leitura leitura{texto, leitura::Origem::Digitada, QDateTime::currentDateTime(),
                                       std::chrono::milliseconds(0)};
        m_leitor.ler(leitura);
        const std::uint64_t before = m_proxy->roundTrips();
        const leitura::Resultado r = m_leitor.ler(leitura);
        EXPECT_EQ(r.desfecho, esperado) << texto.toStdString();
        EXPECT_FALSE(r.erro) << texto.toStdString();
        return m_proxy->roundTrips() - before;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<DelayProxy> m_proxy;
    std::unique_ptr<db::Database> m_database;
    LeitorEtiqueta m_leitor;
};

TEST_F(RoundTrips, EachKindOfReadWaitsForTheServerOnlyWhereAStatementNeedsTheRowsOfAnother) {
    const struct {
        const char* texto;
        leitura::Desfecho desfecho;
        std::uint64_t trips; // the layouts with the company and its setting; the box with its history
    } cases[] = {
        {"10020110032500012503100100110100243509052501", leitura::Desfecho::Localizada, 2},
        {"902503100106010100208007", leitura::Desfecho::Localizada, 2},
        {"99999999999", leitura::Desfecho::NaoLocalizada, 2},
        {"12345", leitura::Desfecho::NaoLocalizada, 2},
        {"(01)17891234100204(3103)024350(13)250310(17)250509(10)200(21)25031001001",
         leitura::Desfecho::Localizada, 1},
        {"(01)17891234100204(10)200", leitura::Desfecho::Invalida, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tripsOf(QString::fromLatin1(c.texto), c.desfecho), c.trips) << c.texto;
}

} // namespace
