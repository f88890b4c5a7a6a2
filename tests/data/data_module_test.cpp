#include "U_Datamodule_Library.h"
#include "U_KORVA.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "host_fixture.h"
#include "i18n/languagedispatcher.h"
#include "pg_test_server.h"

namespace {
int sessionRows(const QString& alias) {
    db::Query q;
    q.setDatabaseName(alias);
    q.setSqlText(QStringLiteral("select count(*) n from korva.korva_session where name like '*BDE*%'"));
    q.open();
    return int(q.field(0).asInteger());
}

QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}
} // namespace

class DataModuleTest : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        dm = std::make_unique<TDataModule_Library>(nullptr, dir.path());
    }
    void TearDown() override {
        dm.reset();
        PlantFixture::TearDown();
    }
    std::unique_ptr<TDataModule_Library> dm;
};

TEST_F(DataModuleTest, InstallationDefaultsBeforeAnyHandshake) {
    const QStringList p = dm->Database1->params();
    EXPECT_EQ(p.size(), 21);
    EXPECT_EQ(p.first(), QStringLiteral("SERVER NAME=") + dbPath);
    EXPECT_TRUE(p.contains(QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT")));
    EXPECT_EQ(p.last(), QStringLiteral("DEFAULT COMPANY=1"));
    EXPECT_EQ(dm->siLangDispatcher_Main->activeLanguage(), 1);
}

TEST_F(DataModuleTest, HandshakeTakesTheRowsInOrderAndDeletesThem) {
    writeSessionRows({{"SERVER NAME", "plant"},
                      {"USER NAME", "KORVA"},
                      {"PASSWORD", ""},
                      {"LANGUAGE", "2"},
                      {"X*BDE*Y", "z"}});
    dm->Handshake(host->handle());
    EXPECT_EQ(dm->Database1->params(),
              (QStringList{"SERVER NAME=plant", "USER NAME=KORVA", "PASSWORD=", "LANGUAGE=2", "XY=z"}));
    EXPECT_TRUE(dm->Database1->attached());
    EXPECT_EQ(dm->siLangDispatcher_Main->activeLanguage(), 2);
    EXPECT_EQ(sessionRows(QStringLiteral("HOST")), 0);
}

TEST_F(DataModuleTest, LanguageFallsBackToPortuguese) {
    const QList<QList<QPair<QString, QString>>> cases = {
        {{"SERVER NAME", "plant"}}, // no LANGUAGE row
        {{"LANGUAGE", "abc"}},      // not an integer
        {},                         // no rows at all
    };
    for (const auto& rows : cases) {
        writeSessionRows({{"LANGUAGE", "3"}});
        dm->Handshake(host->handle());
        ASSERT_EQ(dm->siLangDispatcher_Main->activeLanguage(), 3);
        writeSessionRows(rows);
        dm->Handshake(host->handle());
        EXPECT_EQ(dm->siLangDispatcher_Main->activeLanguage(), 1);
        EXPECT_EQ(dm->Database1->params().size(), rows.size());
    }
}

TEST_F(DataModuleTest, FailingSessionQueryKeepsTheEarlierList) {
    writeSessionRows({{"LANGUAGE", "2"}});
    dm->Handshake(host->handle());
    // On a server each session has its own copy of the table, made from the plant's definition whenever it
    // is missing: the definition goes first there.
    if (testsupport::onPostgres())
        pgtest::adminExec(dbPath, QStringLiteral("DELETE FROM public.ora_temporary_table "
                                                 "WHERE upper(name) = 'KORVA.KORVA_SESSION'"));
    hostExec(QStringLiteral("DROP TABLE KORVA.KORVA_SESSION"));
    EXPECT_TRUE(errorOf([&] { dm->Handshake(host->handle()); }).startsWith(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(dm->Database1->attached());
    EXPECT_EQ(dm->Database1->params(), QStringList{QStringLiteral("LANGUAGE=2")});
    EXPECT_EQ(dm->siLangDispatcher_Main->activeLanguage(), 2);
}

TEST_F(DataModuleTest, HandleOfAnotherSessionLeavesTheConnectionClosed) {
    db::Session other(QStringLiteral("Other"));
    db::Database foreign(nullptr, &other);
    foreign.setDatabaseName(QStringLiteral("F"));
    foreign.setParams(host->params());
    foreign.open();
    EXPECT_EQ(errorOf([&] { dm->Handshake(foreign.handle()); }),
              QStringLiteral("Database handle owned by a different session"));
    EXPECT_FALSE(dm->Database1->connected());
}

TEST_F(DataModuleTest, HandshakeClosesOpenQueriesOfTheModule) {
    dm->Handshake(host->handle());
    db::Query screenQuery;
    screenQuery.setDatabaseName(QStringLiteral("Data_Base"));
    screenQuery.setSqlText(QStringLiteral("select codigo_empresa from korva_fis.empresa"));
    screenQuery.open();
    dm->Handshake(host->handle());
    EXPECT_FALSE(screenQuery.active());
}

TEST_F(DataModuleTest, LoginByItselfRunsTheAfterConnectSteps) {
    // No handshake: the first query logs in with the installation defaults.
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
    EXPECT_EQ(EmpresaAtual().typeId(), QMetaType::Int);
    auto connection = dm->Database1->connection();
    EXPECT_TRUE(connection->enabledRoles().contains(QStringLiteral("KORVA_USER")));
    db::Query nls;
    nls.setDatabaseName(QStringLiteral("Data_Base"));
    // Package variables are the driver's: rows of ORA_PACKAGE_STATE in a file, the session's settings on a
    // server.
    nls.setSqlText(
        testsupport::onPostgres()
            ? QStringLiteral("select current_setting('oracle_compat.nls_date_format', 'true') from dual")
            : QStringLiteral("select value from ora_package_state where name = 'NLS_DATE_FORMAT'"));
    nls.open();
    EXPECT_FALSE(nls.field(0).isNull());
}

TEST_F(DataModuleTest, LoginByItselfFailsWithAWrongRolePassword) {
    InstallationSettings wrong = settings;
    wrong.rolePassword = QStringLiteral("WRONG0PASSWORD0WRONG0PASSWORD");
    wrong.save(settingsPath);
    EXPECT_TRUE(errorOf([] { EmpresaAtual(); }).startsWith(QStringLiteral("ORA-01979")));
    EXPECT_FALSE(dm->Database1->connected());
}

TEST_F(DataModuleTest, DefaultCompanyOfTheParameterListIsTheSessionsCompany) {
    writeSessionRows({{"SERVER NAME", dbPath},
                      {"USER NAME", settings.userName},
                      {"PASSWORD", settings.password},
                      {"DEFAULT COMPANY", "2"}});
    dm->Handshake(host->handle());
    dm->Database1->close(); // lets go of the host's handle; the next query logs in by itself
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
}
