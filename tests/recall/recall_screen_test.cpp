// F8 on the label query: the pack of the shown box's lot, under a progress dialog the operator can cancel.
#include "plant_screen.h"

#include <QDir>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

class RecallScreen : public PlantScreen {
protected:
    void SetUp() override {
        PlantScreen::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previous = qgetenv("KORVA_RECALL_DIR");
        qputenv("KORVA_RECALL_DIR", m_folder.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("KORVA_RECALL_DIR", m_previous);
        PlantScreen::TearDown();
    }
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }
    QString path(const QString& name) const { return QDir(m_folder.path()).absoluteFilePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

TEST_F(RecallScreen, F8WritesThePackOfTheShownBoxsLot) {
    abrir();
    EXPECT_FALSE(tela().btnRastreabilidade()->isEnabled());
    tecla(Qt::Key_F8); // no box shown: no pack, and the alert box says why
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(alertas(),
              QStringList{QStringLiteral("alert: Nenhuma caixa na tela: leia uma etiqueta para gerar o "
                                         "pacote de rastreabilidade.")});
    limparRegistros();

    digitar(QStringLiteral("25031001001"));
    enter();
    ASSERT_TRUE(tela().btnRastreabilidade()->isEnabled());
    EXPECT_EQ(tela().btnRastreabilidade()->text(), "<F8> Rastreabilidade");
    limparRegistros();
    tecla(Qt::Key_F8);
    const QStringList written = files();
    ASSERT_EQ(written.size(), 2) << written.join(u' ').toStdString();
    const QRegularExpression name(QStringLiteral("^rastreabilidade-25031001001-\\d{8}-\\d{6}\\.(csv|pdf)$"));
    for (const QString& f : written)
        EXPECT_TRUE(name.match(f).hasMatch()) << f.toStdString();
    const QString csv = path(written[0]);
    const QString pdf = path(written[1]);
    EXPECT_EQ(tela().recallFiles(), (QStringList{pdf, csv}));
    EXPECT_EQ(alertas(),
              QStringList{QStringLiteral("message: Pacote de recolhimento gravado:\n%1\n%2").arg(pdf, csv)});

    // A box not found takes the pack away again.
    digitar(QStringLiteral("99999999999"));
    enter();
    EXPECT_FALSE(tela().btnRastreabilidade()->isEnabled());
}

TEST_F(RecallScreen, TheOperatorCancelsFromTheProgressDialog) {
    abrir();
    digitar(QStringLiteral("25031001002"));
    enter();
    limparRegistros();
    QTimer::singleShot(0, &tela(), [this] {
        auto* dialog = tela().findChild<QProgressDialog*>(QStringLiteral("F_RastreabilidadeProgresso"));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Rastreabilidade");
        dialog->cancel();
    });
    tecla(Qt::Key_F8);
    EXPECT_TRUE(tela().recallFiles().isEmpty());
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    EXPECT_EQ(alertas(), QStringList{"message: Geração do pacote cancelada."});
}

// A bought-in box has no production order: its pack is its supplier's lot.
TEST_F(RecallScreen, ABoughtInBoxRecallsItsSuppliersLot) {
    abrir();
    digitar(QStringLiteral("25031001070"));
    enter();
    limparRegistros();
    tela().btnRastreabilidade()->click();
    EXPECT_EQ(files().size(), 2) << files().join(u' ').toStdString();
    ASSERT_EQ(alertas().size(), 1);
    EXPECT_TRUE(alertas().front().startsWith(QStringLiteral("message: Pacote de recolhimento gravado:")));
}

} // namespace
