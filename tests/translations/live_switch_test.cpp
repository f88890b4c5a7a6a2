// The languages as an operator meets them: the host's LANGUAGE installs the module's catalogue and Qt's,
// and open screens change at once; the lookup's operators keep their meaning in every language.
#include "C_PesquisaGlobal2.h"
#include "RegistroLeituras.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_RegistroLeituras.h"
#include "i18n/languagedispatcher.h"
#include "i18n/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Every caption a person reads on a window: its title, labels, buttons, check boxes, combo items, column
// headings, actions and tool tips (data the grids show is the plant's and not counted).
QStringList captions(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->objectName() == u"ComboBox2")
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* header = qobject_cast<QHeaderView*>(w);
                 header && header->orientation() == Qt::Horizontal)
            for (int c = 0; c < header->count(); ++c)
                texts << header->model()->headerData(c, Qt::Horizontal).toString();
        texts << w->toolTip();
    }
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    texts.removeAll(QString());
    return texts;
}

// Texts that read the same in Portuguese and English: symbols, codes and names.
bool neutral(const QString& text) {
    static const QStringList same{QStringLiteral("OK"),     QStringLiteral("&OK"),   QStringLiteral("&No"),
                                  QStringLiteral("Status"), QStringLiteral("Item"),  QStringLiteral("Total:"),
                                  QStringLiteral("SIF"),    QStringLiteral("Pallet")};
    return same.contains(text) || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

class LiveLanguage : public ::testing::Test {
protected:
    void TearDown() override {
        data.siLangDispatcher_Main->setActiveLanguage(1);
        QApplication::processEvents();
    }
    void switchTo(int language) {
        data.siLangDispatcher_Main->setActiveLanguage(language);
        QApplication::processEvents(); // the LanguageChange events are posted
    }
    TDataModule_Library data;
};

TEST_F(LiveLanguage, OpenScreensFollowTheLanguageAndComeBack) {
    TF_Erro erro;
    TF_ImpressaoEtiquetasMensagem alerta;
    TF_PesquisaGlobal2 pesquisa;
    leitura::RegistroLeituras registro;
    TF_RegistroLeituras leituras(registro);
    QList<QWidget*> screens{&erro, &alerta, &pesquisa, &leituras};
    QList<QStringList> portuguese;
    for (QWidget* s : screens)
        portuguese << captions(*s);

    switchTo(3);
    EXPECT_EQ(erro.windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(erro.btnInformacoesTecnicas()->text(), QStringLiteral("Technical &information"));
    EXPECT_EQ(alerta.SpeedButton2()->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(leituras.windowTitle(), QStringLiteral("Scan Log"));
    EXPECT_EQ(leituras.B_Sair()->text(), QStringLiteral("&Exit"));
    for (int i = 0; i < screens.size(); ++i) {
        const QStringList english = captions(*screens.at(i));
        ASSERT_EQ(english.size(), portuguese.at(i).size()) << qPrintable(screens.at(i)->objectName());
        for (int t = 0; t < english.size(); ++t)
            EXPECT_TRUE(english.at(t) != portuguese.at(i).at(t) || neutral(english.at(t)))
                << qPrintable(screens.at(i)->objectName()) << ": \"" << qPrintable(english.at(t))
                << "\" is shown untranslated";
    }
    // Qt's own texts come in the same language: the message boxes' buttons.
    EXPECT_EQ(QMessageBox::tr("Show Details..."), QStringLiteral("Show Details..."));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    switchTo(2);
    EXPECT_EQ(erro.windowTitle(), QStringLiteral("Mensaje"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    EXPECT_EQ(erro.Fechar1()->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Intro"));

    switchTo(1);
    for (int i = 0; i < screens.size(); ++i)
        EXPECT_EQ(captions(*screens.at(i)), portuguese.at(i)) << qPrintable(screens.at(i)->objectName());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
    EXPECT_EQ(erro.Fechar1()->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Enter"));
}

TEST_F(LiveLanguage, TheLookupsOperatorKeepsItsMeaningInEveryLanguage) {
    for (int language : {1, 2, 3}) {
        switchTo(language);
        TF_PesquisaGlobal2 pesquisa;
        auto* operadores = pesquisa.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        ASSERT_NE(operadores, nullptr);
        QStringList names;
        for (int i = 0; i < operadores->count(); ++i)
            names << operadores->itemData(i).toString();
        EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                                QStringLiteral("Finalizado")}))
            << language;
    }
}

} // namespace
