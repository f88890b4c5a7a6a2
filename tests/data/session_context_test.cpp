#include "U_Datamodule_Library.h"
#include "U_KORVA.h"
#include "db/connection.h"
#include "db/query.h"
#include "host_fixture.h"

TEST(StationName, RuleOnClientNameAndComputerName) {
    struct Case {
        const char* client;
        const char* expected;
    };
    const Case cases[] = {
        {"", "PLANTPC"},
        {"Console", "PLANTPC"},
        {"MS Sans Serif", "PLANTPC"},
        {"CONSOLE", "CONSOLE"},
        {"abc", "PLANTPC"},
        {"abcd", "ABCD"},
        {"  ab  ", "PLANTPC"},
        {" ab12 ", " AB12 "},
        {"wk?01", "PLANTPC"},
        {"wkçã01", "WKçã01"},
        {"wk\xc3\xbf"
         "01",
         "PLANTPC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korva::chooseStationName(QString::fromUtf8(c.client), QStringLiteral("plantpc")),
                  QString::fromUtf8(c.expected))
            << c.client;
}

TEST(StationName, ComputerNameFitsNetBios) {
    EXPECT_LE(korva::computerName().size(), 15);
    qunsetenv("ClientName");
    EXPECT_EQ(NomeEstacao(), korva::upperAscii(korva::computerName()));
}

class SessionContextTest : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        dm = std::make_unique<TDataModule_Library>(nullptr, dir.path());
        dm->Handshake(host->handle());
    }
    void TearDown() override {
        dm.reset();
        PlantFixture::TearDown();
    }
    std::unique_ptr<TDataModule_Library> dm;
};

TEST_F(SessionContextTest, CompanyNames) {
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(99), QString());
    // Codes of zero or less never reach the database, even when it is gone.
    dm->Database1->close();
    host->close();
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
}

TEST_F(SessionContextTest, CompanyOfTheHostsSession) {
    EXPECT_EQ(EmpresaAtual().toInt(), 0); // the host set none: the package gives null
    hostExec(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(3); END;"));
    EXPECT_EQ(EmpresaAtual().toInt(), 3);
    dm->SetEmpresa(2);
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
}

TEST_F(SessionContextTest, ServerClockAsItIs) {
    const QDateTime fixed(QDate(2024, 3, 15), QTime(8, 30, 5));
    dm->Database1->connection()->setFixedSysdate(fixed);
    EXPECT_EQ(db::fromDayCount(DataHoraServidor()), fixed);
}
