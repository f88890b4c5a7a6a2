// The stored routines give on the server the answers they give in the file: the file's through the
// session layer, as the module calls them, the server's as PL/pgSQL functions called by the login.
#include "engines.h"
#include "pg_test_server.h"
#include "plant_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Quotes every value, numbers included, because the type is not looked at; serverAnswer brings the
// server's cells to the same form.
QString fileAnswer(const db::Value& v) {
    if (v.isNull())
        return QStringLiteral("null");
    return u'\'' + v.asText() + u'\'';
}

// What the server answers, in the file's form: numbers unquoted by the raw rows are quoted as text here.
QString serverAnswer(const QString& cell) {
    // NULL and text already have their final form. A number comes bare from pgValue, so 2 becomes
    // '2' to match fileAnswer.
    if (cell == QLatin1String("null") || cell.startsWith(u'\''))
        return cell;
    return u'\'' + cell + u'\'';
}

// Builds a plant file and a server database from the same settings and default options, so that a
// routine can be asked the same question in both. The file's answer serves as the expected one.
class PgRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(m_dir.isValid());
        m_settings = engines::uniqueSettings();
        m_path = m_dir.filePath(QStringLiteral("plant.db"));
        plantdb::createDatabase(m_path, {}, m_settings);
        m_db = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("routines"));
        plantdb::createServerDatabase(m_db->uri(), {}, m_settings);
    }
    // Opens a new session on each call, as server() does. A test that needs state to last between
    // statements must keep the returned object.
    Connected file() const { return Connected(m_path, m_settings); }
    engines::PgConn server() const {
        engines::PgConn c = engines::connectAs(m_db->uri(), m_settings.userName, m_settings.password);
        // Only records a failure, because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
        return c;
    }

    // Declared first and so destroyed last: the directory that holds the plant file outlives the
    // other members.
    QTemporaryDir m_dir;
    InstallationSettings m_settings;
    QString m_path;
    std::unique_ptr<pgtest::ScratchDatabase> m_db;
};

// Two sessions take turns on each engine, so a company that leaked from one into the other would
// show. The eight reads should give null, null, null, 2, 2, 3, 1, 3: session 1 still has none
// after session 0 sets 2, and keeps 3 after session 0 sets 1.
TEST_F(PgRoutines, CompanyIsKeptPerSession) {
    struct Step {
        int session; // 0 or 1
        int setTo;   // 0: read it
    } const steps[] = {{0, 0}, {1, 0}, {0, 2}, {1, 0}, {0, 0}, {1, 3},
                       {0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}};
    // Both sessions of each engine stay open through the whole loop, since the company lasts only
    // as long as its session.
    Connected files[] = {file(), file()};
    const engines::PgConn servers[] = {server(), server()};
    QStringList fromFile, fromServer;
    for (const Step& s : steps) {
        if (s.setTo) {
            files[s.session].exec(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
                                  {{QStringLiteral("empresa"), db::Value::floating(s.setTo)}});
            engines::pgRows(servers[s.session].get(), QStringLiteral("SELECT pkg_korva.set_empresa($1)"),
                            {QString::number(s.setTo)});
        } else {
            fromFile << fileAnswer(files[s.session].scalar(
                QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")));
            fromServer << serverAnswer(engines::pgScalar(servers[s.session].get(),
                                                         QStringLiteral("SELECT pkg_korva.get_empresa()")));
        }
    }
    EXPECT_EQ(fromServer, fromFile);
    // Equal lists could still both be wrong from the start, so the first read is checked on its
    // own.
    EXPECT_EQ(fromFile.front(), "null");
    // Opened after companies were set in the other sessions, so it also shows that the value is
    // not stored in the database.
    EXPECT_EQ(
        serverAnswer(engines::pgScalar(server().get(), QStringLiteral("SELECT pkg_korva.get_empresa()"))),
        "null")
        << "a new session starts without a company";
}

TEST_F(PgRoutines, ErrorMessagesComeFromTheSameCatalogue) {
    // The texts cover a code at the start, a code inside a sentence, two codes in one text, no
    // code, a code outside the catalogue and an empty text. Where there are two, both engines must
    // settle on the same one.
    const QStringList texts = {
        QStringLiteral("ORA-00942: table or view does not exist (KORVA_PCP.X)"),
        QStringLiteral("Erro ao gravar: ORA-00001: unique constraint violated"),
        QStringLiteral("ORA-06550: line 1, column 7:\nORA-00942: table or view does not exist"),
        QStringLiteral("ORA-03114: not connected to ORACLE"),
        QStringLiteral("ORA-16000 e ORA-01017 na mesma mensagem"),
        QStringLiteral("uma falha sem código"),
        QStringLiteral("ORA-99999: não catalogado"),
        QString(),
    };
    Connected f = file();
    const engines::PgConn s = server();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString expected =
            fileAnswer(f.scalar(QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                                {{QStringLiteral("1"), db::Value::text(text)}}));
        // Oracle keeps no empty text: the driver binds it as NULL
        const QString actual =
            text.isEmpty()
                ? engines::pgScalar(s.get(), QStringLiteral("SELECT pkg_erro.mensagem_erro(NULL)"))
                : engines::pgScalar(s.get(), QStringLiteral("SELECT pkg_erro.mensagem_erro($1)"), {text});
        // Needs no serverAnswer: the function returns text or NULL, which pgScalar already gives
        // in the file's form.
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(PgRoutines, InconsistenciesAreCopiedOncePerCompany) {
    Connected f = file();
    const engines::PgConn s = server();
    // Written so that both engines accept the same text.
    const QString count = QStringLiteral("select count(*) from korva_fis.inconsistencia_contabilizacao");
    QStringList fromFile, fromServer;
    // Runs one step on both engines and then records the row count of each, so every call adds one
    // entry to both lists. At most one parameter is used, and on the file's side it is always
    // bound as empresa.
    auto both = [&](const QString& oracle, const QString& pg, const QStringList& params = {}) {
        f.exec(oracle, params.isEmpty()
                           ? Params{}
                           : Params{{QStringLiteral("empresa"), db::Value::floating(params[0].toDouble())}});
        // Each part is sent as a statement of its own. The text must not end in a semicolon: split
        // would then yield an empty last part, and pgRows throws on an empty statement.
        for (const QString& statement : pg.split(u';'))
            engines::pgRows(s.get(), statement, params);
        fromFile << f.scalar(count).asText();
        fromServer << engines::pgScalar(s.get(), count);
    };
    const QString grava =
        QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    const QString gravaPg = QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    // The calls up to the comparison give six counts: after choosing company 2, after copying,
    // after copying again, after choosing company 1, after copying for it, and after clearing the
    // table.
    both(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
         QStringLiteral("SELECT pkg_korva.set_empresa($1)"), {QStringLiteral("2")});
    both(grava, gravaPg);
    both(grava, gravaPg);
    both(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
         QStringLiteral("SELECT pkg_korva.set_empresa($1)"), {QStringLiteral("1")});
    both(grava, gravaPg);
    both(QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                        "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"),
         QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia(); "
                        "DELETE FROM korva_fis.inconsistencia_contabilizacao"));
    EXPECT_EQ(fromServer, fromFile);
    // Stops the test before the indexes below could reach past the end of the list.
    ASSERT_EQ(fromFile.size(), 6);
    EXPECT_EQ(fromFile[0], "0") << "setting the company copies nothing";
    EXPECT_NE(fromFile[1], "0");
    EXPECT_EQ(fromFile[2], fromFile[1]) << "each issue once";
    // Compared as numbers, because as text "10" would sort before "9".
    EXPECT_GT(fromFile[4].toInt(), fromFile[3].toInt()) << "the other company's issues follow";
    EXPECT_EQ(fromFile[5], "0");

    // the rows copied are the same rows
    both(grava, gravaPg);
    // Company 1 is still set in both sessions, so the copy fills the table that was just emptied.
    // The order is stated because neither engine promises one without it.
    const QString rows = QStringLiteral("select id_lancamento, codigo_empresa, chave, especie, documento, "
                                        "descricao_erro from korva_fis.inconsistencia_contabilizacao "
                                        "order by id_lancamento");
    QStringList fileRows;
    for (const Row& r : f.rows(rows)) {
        QStringList cells;
        // Text gets quotes and other types stay bare, as pgValue does, so the lines can be
        // compared directly with those of pgRows.
        for (const db::Value& v : r)
            cells << (v.type() == db::Value::Type::Text ? u'\'' + v.asText() + u'\'' : v.asText());
        fileRows << cells.join(u'|');
    }
    EXPECT_EQ(engines::pgRows(s.get(), rows), fileRows);
}

// No farm name is written down here; for each lot the server has to give whatever the file gives,
// NULL included.
TEST_F(PgRoutines, FarmOfASlaughterLot) {
    Connected f = file();
    const engines::PgConn s = server();
    for (const char* lot : {"301", "302", "303", "304", "305", "999"}) {
        SCOPED_TRACE(lot);
        // The lot goes to the server as text, to be read as the type the function declares, while
        // the file's session gets an integer.
        EXPECT_EQ(serverAnswer(engines::pgScalar(
                      s.get(), QStringLiteral("SELECT pkg_lote_abate.propriedade_rural_lote_cidade($1)"),
                      {QString::fromLatin1(lot)})),
                  fileAnswer(f.scalar(
                      QStringLiteral("select KORVA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE_CIDADE(:lote) "
                                     "nome from dual"),
                      {{QStringLiteral("lote"), db::Value::integer(QByteArray(lot).toLongLong())}})));
    }
}

TEST_F(PgRoutines, NlsParametersAreTheSession) {
    const engines::PgConn a = server();
    const engines::PgConn b = server();
    // The second argument, true, makes current_setting return NULL for a setting that was never
    // made, where it would otherwise raise an error.
    EXPECT_EQ(engines::pgScalar(
                  a.get(), QStringLiteral("SELECT current_setting('oracle_compat.nls_date_format', true)")),
              "null");
    // Called in session a only. Each statement here is a transaction of its own, so the format
    // must be set for the session; one set only for the transaction would be gone by the next
    // read.
    engines::pgRows(a.get(), QStringLiteral("SELECT korva.set_nls_parameters()"));
    EXPECT_EQ(engines::pgScalar(
                  a.get(), QStringLiteral("SELECT current_setting('oracle_compat.nls_date_format', true)")),
              "'DD/MM/YYYY'");
    // Session b was open the whole time and must still have no format.
    EXPECT_EQ(engines::pgScalar(
                  b.get(), QStringLiteral("SELECT current_setting('oracle_compat.nls_date_format', true)")),
              "null");
}

} // namespace
