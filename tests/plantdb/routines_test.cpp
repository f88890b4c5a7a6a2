// The stored routines of the development plant database, called as the module calls them.
#include "db/connection.h"
#include "db/error.h"
#include "plant_fixture.h"

#include <QSet>

namespace {

const QString kGetEmpresa = QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
const QString kSetEmpresa = QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;");
// The parameter is named "1", so it is bound under that name and not by position.
const QString kMensagem = QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
const QString kGrava =
    QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
// One block does two things: it resets the package's state and empties the table. The reset test
// checks both.
const QString kZera =
    QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                   "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
const QString kCountInconsistencias =
    QStringLiteral("select count(*) from korva_fis.inconsistencia_contabilizacao");

// The code is bound as a floating value although it is read back as an integer, so the routine has
// to take 2.0 as company 2.
void setCompany(Connected& c, double code) {
    c.exec(kSetEmpresa, {{QStringLiteral("empresa"), db::Value::floating(code)}});
}

db::Value message(Connected& c, const QString& text) {
    return c.scalar(kMensagem, {{QStringLiteral("1"), db::Value::text(text)}});
}

// Reads the expected message from the table itself, so the tests hold no copy of the wording and
// go on passing when a message is reworded.
QString catalogue(Connected& c, const QString& code) {
    return c
        .scalar(QStringLiteral("select mensagem from korva.erro_mensagem where codigo = :codigo"),
                {{QStringLiteral("codigo"), db::Value::text(code)}})
        .asText();
}

class Routines : public DemoCopy {};

// The company belongs to the connection, not to the file. Two connections to the same copy hold 2
// and 3 at once, and moving the first to 1 leaves the second at 3.
TEST_F(Routines, CompanyIsNullUntilSetAndKeptPerConnection) {
    Connected a = open();
    Connected b = open();
    EXPECT_TRUE(a.scalar(kGetEmpresa).isNull());
    setCompany(a, 2);
    EXPECT_TRUE(b.scalar(kGetEmpresa).isNull()) << "another connection sees nothing of it";
    setCompany(b, 3);
    EXPECT_EQ(a.scalar(kGetEmpresa).asInteger(), 2);
    EXPECT_EQ(b.scalar(kGetEmpresa).asInteger(), 3);
    setCompany(a, 1);
    EXPECT_EQ(a.scalar(kGetEmpresa).asInteger(), 1);
    EXPECT_EQ(b.scalar(kGetEmpresa).asInteger(), 3);
    // A connection opened after both calls still starts with null, so the company was not written
    // to the file.
    EXPECT_TRUE(open().scalar(kGetEmpresa).isNull());
}

TEST_F(Routines, NlsParametersSetTheFourDigitYear) {
    // A fixed date makes the answer predictable: 10 March 2025 reads 10/03/25 with the initial
    // format and 10/03/2025 once the routine has run.
    db().database().connection()->setFixedSysdate(QDateTime(QDate(2025, 3, 10), QTime(14, 30)));
    EXPECT_EQ(db().scalar(QStringLiteral("select to_char(sysdate) d from dual")).asText(), "10/03/25");
    db().exec(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
    EXPECT_EQ(db().scalar(QStringLiteral("select to_char(sysdate) d from dual")).asText(), "10/03/2025");
}

// The code may stand anywhere in the text, and the first one wins: the third case holds ORA-06550
// and then ORA-00942 on its second line, and must give the message for ORA-06550.
TEST_F(Routines, ErrorMessageComesFromTheCatalogueByTheFirstCodeInTheText) {
    struct {
        const char* text;
        const char* code;
    } const cases[] = {
        {"ORA-00942: table or view does not exist (KORVA_PCP.X)", "ORA-00942"},
        {"Erro ao gravar: ORA-00001: unique constraint violated", "ORA-00001"},
        {"ORA-06550: line 1, column 7:\nORA-00942: table or view does not exist", "ORA-06550"},
        {"login: ORA-01017: invalid username/password; logon denied", "ORA-01017"},
        {"ORA-03114: not connected to ORACLE", "ORA-03114"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString expected = catalogue(db(), QLatin1String(c.code));
        // Without this, a code missing from the catalogue could pass by comparing one empty text
        // with another.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(message(db(), QString::fromUtf8(c.text)).asText(), expected);
    }
    EXPECT_TRUE(catalogue(db(), QStringLiteral("ORA-03114")).contains(QLatin1Char('\n')))
        << "a message of two lines keeps its line break";
}

// Four ways to miss the catalogue: no code at all, an unknown code, an empty text, and a known
// code in lower case, which shows that the match is case-sensitive. In Oracle an empty text is
// null, yet the routine must still answer with a message.
TEST_F(Routines, ErrorMessageIsAGeneralOneWhenNoCodeMatches) {
    QSet<QString> catalogued;
    for (const Row& r : db().rows(QStringLiteral("select mensagem from korva.erro_mensagem")))
        catalogued.insert(r.at(0).asText());
    const char* texts[] = {"Access violation at address 00401234", "ORA-99999: no such code", "",
                           "ora-00942 in lower case"};
    QSet<QString> answers;
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const db::Value v = message(db(), QString::fromUtf8(t));
        ASSERT_FALSE(v.isNull());
        EXPECT_FALSE(catalogued.contains(v.asText()));
        EXPECT_TRUE(v.asText().contains(QStringLiteral("suporte técnico")));
        answers.insert(v.asText());
    }
    // The answers are collected in a set, so a size of 1 means that all four texts got the same
    // message.
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(Routines, CatalogueHoldsTheCommonCodes) {
    const char* codes[] = {"ORA-00942", "ORA-00904", "ORA-00001", "ORA-01400", "ORA-02291",
                           "ORA-02292", "ORA-01017", "ORA-01979", "ORA-03114", "ORA-06550",
                           "ORA-12154", "ORA-00054", "ORA-01031", "ORA-00900"};
    for (const char* code : codes)
        EXPECT_FALSE(catalogue(db(), QLatin1String(code)).isEmpty()) << code;
}

// Follows one cycle for company 1: recording copies its pending entries, recording again adds
// nothing, and the reset empties both the table and the package's state. The company has to be set
// first, because without one the routine records the entries of all companies.
TEST_F(Routines, InconsistenciesOfTheCurrentCompanyAreRecordedOnceAndReset) {
    setCompany(db(), 1);
    const std::int64_t pending =
        db().scalar(QStringLiteral("select count(*) from korva_fis.lancamento_contabil_pendente "
                                   "where codigo_empresa = 1"))
            .asInteger();
    // A floor for the demo data; with no pending entries the counts below would agree at zero and
    // prove nothing.
    ASSERT_GE(pending, 60);
    EXPECT_EQ(db().scalar(kCountInconsistencias).asInteger(), 0);
    db().exec(kGrava);
    EXPECT_EQ(db().scalar(kCountInconsistencias).asInteger(), pending);
    EXPECT_EQ(db().scalar(QStringLiteral("select count(*) from korva_fis.inconsistencia_contabilizacao "
                                         "where codigo_empresa <> 1"))
                  .asInteger(),
              0);
    db().exec(kGrava);
    EXPECT_EQ(db().scalar(kCountInconsistencias).asInteger(), pending) << "each issue once";
    // The package's variable shows up as a row of ORA_PACKAGE_STATE. It must be there after
    // recording and gone after the reset, which an emptied table alone would not show.
    const QString state =
        QStringLiteral("select count(*) from ORA_PACKAGE_STATE "
                       "where NAME = 'KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.DATA_GRAVACAO'");
    EXPECT_EQ(db().scalar(state).asInteger(), 1);
    db().exec(kZera);
    EXPECT_EQ(db().scalar(kCountInconsistencias).asInteger(), 0);
    EXPECT_EQ(db().scalar(state).asInteger(), 0);
}

TEST_F(Routines, InconsistencyReportReadsWhatWasRecorded) {
    db().exec(kGrava); // no company set: every company's issues
    // The line breaks inside the statement are part of the test, as is selecting i.* next to an
    // expression.
    const std::vector<Row> report = db().rows(
        QStringLiteral("select i.*,\nsubstr(i.descricao_erro, 1, 250) descricao\n"
                       "from korva_fis.inconsistencia_contabilizacao i\norder by i.data,\ni.especie"));
    EXPECT_EQ(std::int64_t(report.size()),
              db().scalar(QStringLiteral("select count(*) from korva_fis.lancamento_contabil_pendente"))
                  .asInteger());
    // At least one description must be longer than the 250 characters that the report keeps, or
    // its substr would have nothing to cut.
    const std::int64_t longest =
        db().scalar(QStringLiteral(
                        "select max(length(descricao_erro)) from korva_fis.inconsistencia_contabilizacao"))
            .asInteger();
    EXPECT_GT(longest, 250);
}

// Works out the expected text from the joined tables and compares it with the routine's answer for
// each lot. Farm, town and state give "Farm - Town/UF"; a farm without a town gives its name
// alone, which is why the town is left-joined.
TEST_F(Routines, FarmAndTownOfASlaughterLot) {
    const std::vector<Row> lots = db().rows(QStringLiteral(
        "select la.id_lote_abate, pr.nome, c.nome, c.uf from korva_pec.lote_abate la "
        "join korva_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado "
        "join korva_pec.propriedade_rural pr on pr.id_propriedade_rural = oc.id_propriedade_rural "
        "left join korva_fis.cidade c on c.codigo_cidade = pr.codigo_cidade"));
    ASSERT_FALSE(lots.empty());
    bool sawFarmWithoutTown = false;
    for (const Row& lot : lots) {
        SCOPED_TRACE(lot.at(0).asInteger());
        const QString expected = lot.at(2).isNull()
                                     ? lot.at(1).asText()
                                     : lot.at(1).asText() + QStringLiteral(" - ") + lot.at(2).asText() +
                                           QLatin1Char('/') + lot.at(3).asText();
        sawFarmWithoutTown = sawFarmWithoutTown || lot.at(2).isNull();
        EXPECT_EQ(
            db().scalar(QStringLiteral("select korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(:id) p "
                                       "from dual"),
                        {{QStringLiteral("id"), db::Value::floating(double(lot.at(0).asInteger()))}})
                .asText(),
            expected);
    }
    // The demo data must hold such a farm, or the short form would go untested.
    EXPECT_TRUE(sawFarmWithoutTown);
    // No lot has the id -1, and the answer must then be null and not an empty name or an error.
    EXPECT_TRUE(
        db().scalar(QStringLiteral("select korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(-1) p "
                                   "from dual"))
            .isNull());
}

// SET ROLE takes its password as part of the statement, not as a bound value. It is pasted in
// without quotes, which works because role passwords are made of capital letters and digits and
// start with a letter.
TEST_F(Routines, RoleNeedsTheSettingsPassword) {
    const InstallationSettings& s = testsupport::plantTemplate().settings;
    db().exec(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + s.rolePassword);
    EXPECT_TRUE(db().database().connection()->enabledRoles().contains(QStringLiteral("KORVA_USER")));
    // A fresh connection is needed, as the role is already enabled on the first one and the last
    // check would fail whatever the wrong password did.
    Connected other = open();
    try {
        other.exec(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + s.rolePassword +
                   QStringLiteral("X"));
        FAIL() << "a wrong password enables the role";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-01979"))) << e.message().toStdString();
    }
    EXPECT_FALSE(other.database().connection()->enabledRoles().contains(QStringLiteral("KORVA_USER")));
}

// Building a Connected does not log in, so the refusal is expected from open(), inside the try.
// The second half shows that the user name, unlike the password, may be given in lower case.
TEST_F(Routines, LoginNeedsTheSettingsPassword) {
    InstallationSettings wrong = testsupport::plantTemplate().settings;
    wrong.password += QLatin1Char('x');
    Connected bad(path(), wrong);
    try {
        bad.database().open();
        FAIL() << "a wrong password logs in";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-01017"))) << e.message().toStdString();
    }
    InstallationSettings lowerCase = testsupport::plantTemplate().settings;
    lowerCase.userName = lowerCase.userName.toLower();
    Connected good(path(), lowerCase);
    EXPECT_NO_THROW(good.database().open());
}

} // namespace
