// The installation's secrets — the login password the host hands over in the session table and the
// role password of a self-made login — never show up where a person or a file could read them.
#include "Module.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "db/error.h"
#include "db/query.h"
#include "host_session_rows.h"
#include "secrets_fixture.h"
#include "ui/guard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <functional>

namespace {

QString errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

// Everything the error dialog holds or gives away: what it shows, keeps, lists and copies.
QString dialogTexts() {
    F_Erro->Copiarinformaestcnicas1Click();
    QStringList texts{F_Erro->Memo1()->toPlainText(), F_Erro->sMensagemTecnica,
                      QGuiApplication::clipboard()->text()};
    for (const QVariant& e : F_Erro->errors())
        texts << e.toMap().value(QStringLiteral("message")).toString()
              << e.toMap().value(QStringLiteral("technical")).toString();
    return texts.join(u'\n');
}

class ModuleSecrets : public Secrets {
protected:
    void SetUp() override {
        Secrets::SetUp();
        module::start();
    }
    void TearDown() override {
        module::libExit();
        module::unload();
        Secrets::TearDown();
    }
    QString shown() const {
        QStringList texts;
        for (const ui::ShownBox& box : messages.shown())
            texts << box.title << box.text;
        return texts.join(u'\n');
    }
};

TEST_F(ModuleSecrets, TheHandedOverLoginPasswordNeverReachesAnyFileOfThePlantDatabase) {
    writeSessionRows();
    // The rows are there for the host's connection, and only in its memory; what it commits is in a file.
    EXPECT_EQ(hostSessionRows(), 4);
    db::Query marker;
    marker.setDatabaseName(QStringLiteral("HOST"));
    marker.setSqlText(QStringLiteral(
        "insert into korva.erro_mensagem (codigo, mensagem) values ('MARCA-7Q', 'marca visivel 7Q')"));
    marker.execSql();
    ASSERT_TRUE(filesBeside(dbPath).contains("marca visivel 7Q")) << "the search would find nothing";
    expectNoSecret(QStringLiteral("the files beside the plant, the rows written"),
                   QString::fromLatin1(filesBeside(dbPath)));
    module::dbSync(host->handle());
    EXPECT_EQ(hostSessionRows(), 0);

    // With a screen open on a box, and the roles and logins kept as salted hashes only.
    module::exibirConsultaEtiqueta(false);
    ASSERT_FALSE(F_ConsultaEtiqueta.isNull());
    F_ConsultaEtiqueta->ComDataPacket2Packet(QStringLiteral("10020110032500012503100100110100243509052577"));
    ASSERT_TRUE(F_ConsultaEtiqueta->Q_LoteEntrada()->active());
    const QByteArray bytes = filesBeside(dbPath);
    EXPECT_FALSE(bytes.contains(loginPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(rolePassword.toUtf8()));
    expectNoSecret(QStringLiteral("the logs"), logs());
}

TEST_F(ModuleSecrets, FailedLoginsAndRolesNameNoPassword) {
    const QString wrongLogin = QStringLiteral("X") + loginPassword;
    db::Database other;
    other.setDatabaseName(QStringLiteral("OTHER"));
    other.setParams({QStringLiteral("SERVER NAME=") + dbPath,
                     QStringLiteral("USER NAME=") + settings.userName,
                     QStringLiteral("PASSWORD=") + wrongLogin});
    QStringList errors{errorOf([&] { other.open(); })};
    const QString statements[] = {
        QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY X") + rolePassword,            // wrong password
        QStringLiteral("SET ROLE NAO_EXISTE IDENTIFIED BY ") + rolePassword,             // no such role
        QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + rolePassword + " DEMAIS", // not understood
        QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"") + rolePassword + " \"",   // quoted, wrong
    };
    for (const QString& statement : statements) {
        db::Query q;
        q.setDatabaseName(QStringLiteral("HOST"));
        q.setSqlText(statement);
        errors << errorOf([&] { q.execSql(); });
    }
    for (const QString& error : errors) {
        EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-"))) << error;
        expectNoSecret(QStringLiteral("a database error"), error);
    }
    expectNoSecret(QStringLiteral("the logs"), logs());
}

TEST_F(ModuleSecrets, TheModulesOwnLoginFailingOnItsRoleShowsKeepsCopiesAndLogsNoSecret) {
    writeSessionRows();
    module::dbSync(host->handle());
    TF_ConsultaEtiqueta* screen = nullptr;
    module::exibirConsultaEtiqueta(false);
    screen = F_ConsultaEtiqueta.data();
    ASSERT_NE(screen, nullptr);
    // The module lets go of the host's handle; its next query logs in by itself with the host's
    // parameters, and the installation's role password no longer matches the database's.
    DataModule_Library->Database1->close();
    const QString otherRolePassword = QStringLiteral("OUTRO7PAPEL9Q2W4E6R8T1Y3U5K0Z");
    InstallationSettings changed = settings;
    changed.rolePassword = otherRolePassword;
    changed.save(settingsPath);
    screen->ComDataPacket2Packet(QStringLiteral("10020110032500012503100100110100243509052577"));

    ASSERT_EQ(messages.shown().size(), 1) << shown();
    EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(QStringLiteral("ORA-01979"))) << F_Erro->sMensagemTecnica;
    const QString everywhere = shown() + u'\n' + dialogTexts() + u'\n' + logs();
    expectNoSecret(QStringLiteral("the dialog, the clipboard or the logs"), everywhere);
    EXPECT_FALSE(everywhere.contains(otherRolePassword)) << everywhere;
}

TEST_F(ModuleSecrets, AFailureQuotingTheRoleStatementIsMaskedEverywhere) {
    writeSessionRows();
    module::dbSync(host->handle());
    ui::guarded([] {
        throw db::Error(
            QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER' [SET ROLE "
                           "KORVA_USER IDENTIFIED BY ") +
            rolePassword + u']');
    });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(QStringLiteral("IDENTIFIED BY ****")))
        << F_Erro->sMensagemTecnica;
    expectNoSecret(QStringLiteral("the dialog, the clipboard or the logs"),
                   shown() + u'\n' + dialogTexts() + u'\n' + logs());
}

} // namespace
