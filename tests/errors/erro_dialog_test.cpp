// The error dialog's normal path, as an operator meets it: the catalogue's message, the technical text,
// the keys and menu that close it or copy from it, and the cases where the catalogue cannot answer.
#include "db/error.h"
#include "db/query.h"
#include "errors_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace {

QString shownMessage(const QVariant& entry) {
    return entry.toMap().value(QStringLiteral("message")).toString();
}

QString shownTechnical(const QVariant& entry) {
    return entry.toMap().value(QStringLiteral("technical")).toString();
}

class ErrorDialog : public PlantFixture {};

TEST_F(ErrorDialog, AMissingTableDuringAQueryShowsTheCataloguesMessage) {
    QString driverMessage, driverCode, driverDetail;
    ui::guarded([&] {
        db::Query query;
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSqlText(QStringLiteral("select x from korva.tabela_que_nao_existe"));
        try {
            query.open();
        } catch (const db::Error& error) {
            driverMessage = error.message();
            driverCode = error.code();
            driverDetail = error.detail();
            throw;
        }
    });
    // Each engine's own words stay apart from the code, which both engines give alike.
    EXPECT_EQ(driverCode, QStringLiteral("ORA-00942"));
    EXPECT_FALSE(driverDetail.isEmpty());
    EXPECT_TRUE(driverMessage.contains(driverDetail)) << driverMessage.toStdString();
    ASSERT_TRUE(driverMessage.startsWith(QStringLiteral("ORA-00942: table or view does not exist")));
    const QString expected = catalogue(QStringLiteral("ORA-00942"));
    ASSERT_EQ(recorder().shown().size(), 1);
    const ui::ShownBox& box = recorder().shown().front();
    EXPECT_EQ(box.kind, ui::BoxKind::Message);
    EXPECT_EQ(box.title, QStringLiteral("Mensagem"));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(dialog().Memo1()->toPlainText(), expected);
    EXPECT_EQ(dialog().sMensagemTecnica, driverMessage);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), QDialog::Accepted);

    // What a host reads by name, without knowing the class.
    const QVariantList errors = dialog().property("errors").toList();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(shownMessage(errors.front()), expected);
    EXPECT_EQ(shownTechnical(errors.front()), driverMessage);
}

TEST_F(ErrorDialog, IsTheFramelessWhiteMessageWindowWithItsControls) {
    EXPECT_EQ(dialog().objectName(), QStringLiteral("F_Erro"));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(dialog().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog().Memo1()->isReadOnly());
    EXPECT_EQ(dialog().Memo1()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog().SpeedButton1()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog().SpeedButton1()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog().SpeedButton1()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(dialog().Image2()->pixmap().isNull());
    EXPECT_EQ(dialog().Copiarinformaestcnicas1()->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(dialog().Fechar1()->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(dialog().Fechar1()->shortcut(), QKeySequence(Qt::Key_Return));
}

TEST_F(ErrorDialog, ALineBreakOfTheCataloguesMessageIsKept) {
    raise(QStringLiteral("ORA-03114: not connected to ORACLE"));
    const QString expected = catalogue(QStringLiteral("ORA-03114"));
    ASSERT_TRUE(expected.contains(u'\n'));
    EXPECT_EQ(dialog().Memo1()->toPlainText(), expected);
    EXPECT_EQ(dialog().Memo1()->document()->blockCount(), 2);
}

TEST_F(ErrorDialog, AMarkerInLowerCaseTakesTheNormalPath) {
    setCompany(1);
    const QString message = QStringLiteral("ORA-20001: falha ctb_online no lançamento");
    raise(message);
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().title, QStringLiteral("Mensagem"));
    EXPECT_EQ(dialog().sMensagemTecnica, message);
    EXPECT_EQ(count(inconsistencias), 0);
}

TEST_F(ErrorDialog, EnterAndOkCloseTheDialogAndEscDoesNot) {
    struct Case {
        const char* name;
        std::function<void(TF_Erro&)> close;
    };
    const std::vector<Case> cases{
        {"Return", [](TF_Erro& d) { QTest::keyClick(d.Memo1(), Qt::Key_Return); }},
        {"keypad Enter", [](TF_Erro& d) { QTest::keyClick(d.Memo1(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"OK", [](TF_Erro& d) { QTest::mouseClick(d.SpeedButton1(), Qt::LeftButton); }},
        {"Fechar", [](TF_Erro& d) { d.Fechar1()->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool stayedAfterEsc = false;
        bool closed = false;
        recorder().pushDialogAnswer([&](QDialog& shown) {
            auto& d = static_cast<TF_Erro&>(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_EQ(QApplication::focusWidget(), d.Memo1());
            QTest::keyClick(d.Memo1(), Qt::Key_Escape);
            stayedAfterEsc = d.isVisible();
            c.close(d);
            closed = !d.isVisible() && d.result() == QDialog::Accepted;
        });
        raise(QStringLiteral("ORA-00001: unique constraint violated"));
        EXPECT_TRUE(stayedAfterEsc);
        EXPECT_TRUE(closed);
    }
}

TEST_F(ErrorDialog, CopiesTheShownAndTechnicalMessagesToTheClipboard) {
    const QString technical = QStringLiteral("ORA-03114: not connected to ORACLE");
    bool menuOpened = false;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        auto& d = static_cast<TF_Erro&>(shown);
        // A right click on the message opens its menu.
        QWidget* area = d.Memo1()->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), area->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(area, &click);
        menuOpened = d.PopupMenu1()->isVisible();
        d.PopupMenu1()->close();
        d.Copiarinformaestcnicas1()->trigger();
        d.SpeedButton1Click();
    });
    raise(technical);
    EXPECT_TRUE(menuOpened);
    const QStringList shownLines = catalogue(QStringLiteral("ORA-03114")).split(u'\n');
    ASSERT_EQ(shownLines.size(), 2);
    const QString expected = QStringLiteral("****** Mensagem Exibida ******\r\n") + shownLines.at(0) +
                             QStringLiteral("\r\n") + shownLines.at(1) + QStringLiteral("\r\n\r\n") +
                             QStringLiteral("****** Mensagem Técnica ******\r\n") + technical +
                             QStringLiteral("\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// Without the catalogue the person reads the failure's code and the module's own words; the engine's text
// (English, with its own line breaks and tabs) waits under "Informações técnicas".
const QString semCatalogo = QStringLiteral(
    "Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o erro. Tente "
    "novamente e, se o problema continuar, informe o suporte técnico (botão \"Informações técnicas\").");

TEST_F(ErrorDialog, WithoutTheCataloguesRoutineTheCodeAndTheModulesWordsAreShown) {
    dropRoutine(QStringLiteral("KORVA.PKG_ERRO.MENSAGEM_ERRO"));
    const QString message = QStringLiteral("ORA-00942: table or view does not exist (KORVA.X)");
    raise(message);
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().text, QStringLiteral("ORA-00942: ") + semCatalogo);
    EXPECT_EQ(dialog().Memo1()->toPlainText(), QStringLiteral("ORA-00942: ") + semCatalogo);
    EXPECT_EQ(dialog().sMensagemTecnica, message);
    EXPECT_EQ(dialog().memoTecnico()->toPlainText(), message);
}

TEST_F(ErrorDialog, WithTheConnectionLostTheServersTextIsOnlyTechnical) {
    database().close();
    database().setParams({QStringLiteral("SERVER NAME=/nonexistent/folder/plant.db")});
    const QString message =
        QStringLiteral("ORA-03114: server closed the connection unexpectedly\n\tThis probably "
                       "means the server terminated abnormally\n\tbefore or while processing");
    raise(message);
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(dialog().Memo1()->toPlainText(), QStringLiteral("ORA-03114: ") + semCatalogo);
    EXPECT_FALSE(dialog().Memo1()->toPlainText().contains(QStringLiteral("server")));
    EXPECT_EQ(dialog().sMensagemTecnica, message);
    EXPECT_EQ(
        dialog().memoTecnico()->toPlainText(),
        QStringLiteral("ORA-03114: server closed the connection unexpectedly\n    This probably means the "
                       "server terminated abnormally\n    before or while processing"));
}

// Two levels: the catalogue's message, and under a visible button the failure's own text, its control
// characters named; the button opens and closes it, and each new failure starts closed.
TEST_F(ErrorDialog, TheTechnicalTextWaitsUnderAVisibleButton) {
    bool shownBefore = true, shownAfter = false, copyVisible = false;
    QString technicalShown;
    int heightBefore = 0, heightAfter = 0;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        auto& d = static_cast<TF_Erro&>(shown);
        shownBefore = d.memoTecnico()->isVisible();
        heightBefore = d.height();
        EXPECT_TRUE(d.btnInformacoesTecnicas()->isVisible());
        QTest::mouseClick(d.btnInformacoesTecnicas(), Qt::LeftButton);
        shownAfter = d.memoTecnico()->isVisible();
        copyVisible = d.btnCopiarTecnicas()->isVisible();
        heightAfter = d.height();
        technicalShown = d.memoTecnico()->toPlainText();
        QTest::mouseClick(d.btnCopiarTecnicas(), Qt::LeftButton);
        d.SpeedButton1Click();
    });
    const QString message = QStringLiteral("ORA-00001: unique constraint\x1b[0m violated\r\n\tat row 3");
    raise(message);
    EXPECT_FALSE(shownBefore);
    EXPECT_TRUE(shownAfter);
    EXPECT_TRUE(copyVisible);
    EXPECT_GT(heightAfter, heightBefore);
    EXPECT_EQ(technicalShown, QStringLiteral("ORA-00001: unique constraint<ESC>[0m violated\n    at row 3"));
    EXPECT_EQ(dialog().Memo1()->toPlainText(), catalogue(QStringLiteral("ORA-00001")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(message + QStringLiteral("\r\n")));

    recorder().pushDialogAnswer([&](QDialog& shown) {
        shownBefore = static_cast<TF_Erro&>(shown).memoTecnico()->isVisible();
        static_cast<TF_Erro&>(shown).SpeedButton1Click();
    });
    raise(QStringLiteral("ORA-01722: invalid number"));
    EXPECT_FALSE(shownBefore);
}

TEST_F(ErrorDialog, AFailureDuringTheDialogIsShownAfterIt) {
    QString shownDuringFirst;
    int boxesDuringFirst = -1;
    recorder().pushDialogAnswer([&](QDialog& shown) {
        auto& d = static_cast<TF_Erro&>(shown);
        raise(QStringLiteral("ORA-01400: cannot insert NULL"));
        boxesDuringFirst = int(recorder().shown().size());
        shownDuringFirst = d.Memo1()->toPlainText();
        d.SpeedButton1Click();
    });
    raise(QStringLiteral("ORA-00001: unique constraint violated"));
    EXPECT_EQ(boxesDuringFirst, 1);
    EXPECT_EQ(shownDuringFirst, catalogue(QStringLiteral("ORA-00001")));
    ASSERT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(recorder().shown().at(0).text, catalogue(QStringLiteral("ORA-00001")));
    EXPECT_EQ(recorder().shown().at(1).text, catalogue(QStringLiteral("ORA-01400")));
    EXPECT_EQ(dialog().sMensagemTecnica, QStringLiteral("ORA-01400: cannot insert NULL"));
}

TEST_F(ErrorDialog, SeveralFailuresDuringTheDialogAreShownInTheirOrder) {
    const QStringList codes{QStringLiteral("ORA-00054"), QStringLiteral("ORA-01722"),
                            QStringLiteral("ORA-01843")};
    recorder().pushDialogAnswer([&](QDialog& shown) {
        for (const QString& code : codes)
            raise(code + QStringLiteral(": later"));
        static_cast<TF_Erro&>(shown).SpeedButton1Click();
    });
    QSignalSpy spy(&dialog(), &TF_Erro::errorShown);
    raise(QStringLiteral("ORA-00001: first"));
    ASSERT_EQ(spy.size(), 4);
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(spy.at(i + 1).at(1).toString(), codes.at(i) + QStringLiteral(": later"));
}

TEST_F(ErrorDialog, TheSilentAbortNeverReachesTheDialog) {
    ui::guarded([] { throw ui::Abort(); });
    dialog().Translate(nullptr, ui::Abort());
    EXPECT_TRUE(recorder().shown().isEmpty());
    EXPECT_TRUE(dialog().sMensagemTecnica.isEmpty());
}

TEST_F(ErrorDialog, AnExceptionOfAnyKindIsTranslatedByItsText) {
    ui::guarded([] { throw std::runtime_error("ORA-01722: invalid number"); });
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().text, catalogue(QStringLiteral("ORA-01722")));
    EXPECT_EQ(dialog().sMensagemTecnica, QStringLiteral("ORA-01722: invalid number"));
}

TEST_F(ErrorDialog, AFailureOfTheDialogItselfGoesToTheDefaultDisplay) {
    recorder().pushDialogAnswer([](QDialog&) { throw std::runtime_error("the screen broke"); });
    EXPECT_NO_THROW(dialog().Translate(nullptr, db::Error(QStringLiteral("ORA-00001: x"))));
    ASSERT_EQ(recorder().shown().size(), 2);
    EXPECT_EQ(recorder().shown().at(1).icon, QMessageBox::Critical);
    EXPECT_EQ(recorder().shown().at(1).text, QStringLiteral("ORA-00001: x"));
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(ErrorDialog, APasswordInTheFailureIsNeverShownKeptOrCopied) {
    const QString message = QStringLiteral("ORA-01979: missing or invalid password for role; SET ROLE KORVA "
                                           "IDENTIFIED BY Segredo123");
    for (bool catalogueReadable : {true, false}) {
        SCOPED_TRACE(catalogueReadable ? "catalogue" : "own text");
        if (!catalogueReadable)
            dropRoutine(QStringLiteral("KORVA.PKG_ERRO.MENSAGEM_ERRO"));
        recorder().clear();
        recorder().pushDialogAnswer([](QDialog& shown) {
            auto& d = static_cast<TF_Erro&>(shown);
            d.Copiarinformaestcnicas1Click();
            d.SpeedButton1Click();
        });
        raise(message);
        ASSERT_EQ(recorder().shown().size(), 1);
        EXPECT_FALSE(recorder().shown().front().text.contains(QStringLiteral("Segredo123")));
        EXPECT_FALSE(dialog().Memo1()->toPlainText().contains(QStringLiteral("Segredo123")));
        EXPECT_TRUE(dialog().sMensagemTecnica.endsWith(QStringLiteral("IDENTIFIED BY ****")));
        EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Segredo123")));
        for (const QVariant& entry : dialog().errors()) {
            EXPECT_FALSE(shownMessage(entry).contains(QStringLiteral("Segredo123")));
            EXPECT_FALSE(shownTechnical(entry).contains(QStringLiteral("Segredo123")));
        }
    }
}

TEST_F(ErrorDialog, AHandlerThatOutlivesTheDialogFallsBackToTheDefaultDisplay) {
    ui::ExceptionHandler handler;
    {
        TF_Erro shortLived;
        handler = shortLived.exceptionHandler();
    }
    handler(db::Error(QStringLiteral("ORA-00001: x")));
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().text, QStringLiteral("ORA-00001: x"));
}

} // namespace
