#include "db/query.h"
#include "plant_screen.h"
#include "serial/framedreader.h"
#include "testpty.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <termios.h>

namespace {

constexpr int Timeout = 5000;
constexpr int Quiet = 400; // how long to wait for something that must not happen

const QString semLayout = QStringLiteral("message: Códio de Barras não parametrizado!");
const QString naoLocalizada = QStringLiteral("alert: Caixa não localizada !");

// The scanner workstation with the real port behind the screen: a pseudo-terminal named by PORT.INI in
// the folder the screen starts from.
class ScannerScreen : public PlantScreen {
protected:
    void SetUp() override {
        PlantScreen::SetUp();
        // Read before the first assertion: TearDown runs even when SetUp stops early, and needs a
        // real path to go back to.
        m_anterior = QDir::currentPath();
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_pasta.path()));
    }
    void TearDown() override {
        PlantScreen::TearDown();
        // The working directory belongs to the whole process, so it must be put back before
        // m_pasta is destroyed and deletes the folder under it.
        QDir::setCurrent(m_anterior);
    }

    // Opening with WriteOnly empties an earlier file, so a repeated call replaces the settings.
    // The file is flushed and closed when f goes out of scope.
    void escreverPortIni(const QByteArray& chaves) {
        QFile f(m_pasta.filePath(QStringLiteral("PORT.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[ComPort2]\r\n" + chaves);
    }

    // Shows the screen of `estacao` with its scanner on the test's terminal; records each box looked up.
    TelaConsulta& abrirLeitor(const QString& estacao = QStringLiteral("LEITOR01")) {
        escreverPortIni("Port=" + m_pty.slavePath().toUtf8() + "\r\n");
        return abrirSemPortIni(estacao);
    }
    TelaConsulta& abrirSemPortIni(const QString& estacao = QStringLiteral("LEITOR01")) {
        TelaConsulta& t = criar(estacao);
        // Must be set before mostrar(), which is what starts the scanner.
        t.leitorReal = true;
        // Recording inside afterOpen samples discardNull in the middle of the decoding. With t as
        // context object the connection ends with the screen, so the captured reference can't
        // outlive it.
        QObject::connect(t.Q_LoteEntrada(), &db::Query::afterOpen, &t, [this, &t] {
            m_consultas << t.numeroCaixa();
            m_descartandoNulos << t.ComPort2()->discardNull();
        });
        mostrar();
        return t;
    }

    bool esperarConsultas(int n) {
        return QTest::qWaitFor([&] { return m_consultas.size() >= n; }, Timeout);
    }
    // Waits the full Quiet time, then wants the exact count, so a lookup too many fails as well as
    // one too few.
    bool ficaEm(int n) {
        QTest::qWait(Quiet);
        return m_consultas.size() == n;
    }

    TestPty m_pty;
    QStringList m_consultas;
    QList<bool> m_descartandoNulos;

private:
    QTemporaryDir m_pasta;
    QString m_anterior;
};

TEST_F(ScannerScreen, TwoBarcodesInOneWriteAreLookedUpInOrderAndATrailingPartWaits) {
    TelaConsulta& t = abrirLeitor();
    ASSERT_TRUE(t.ComPort2()->isOpen());
    EXPECT_FALSE(t.cbCodBarManual()->isChecked()); // a working scanner leaves typing to the operator's choice
    // The first code has 44 characters and carries its box number after the first 16: 25031001001.
    // The tail 2503100 stays in the buffer until 1061 and the stop pair complete it to
    // 25031001061.
    m_pty.write("10020110032500012503100100110100243509052501\r\n25031001021\r\n2503100");
    ASSERT_TRUE(esperarConsultas(2));
    EXPECT_EQ(m_consultas, (QStringList{"25031001001", "25031001021"}));
    EXPECT_TRUE(ficaEm(2));

    m_pty.write("1061\r");
    EXPECT_TRUE(ficaEm(2)); // half a stop pair is no stop
    m_pty.write("\n");
    ASSERT_TRUE(esperarConsultas(3));
    EXPECT_EQ(m_consultas.last(), "25031001061");
    EXPECT_EQ(t.packetsReceived(), 3);
    EXPECT_EQ(sons(), (QStringList{"ok", "ok", "alert"})); // the last box is blocked
    // Nulls are dropped only while a code is being decoded.
    EXPECT_EQ(m_descartandoNulos, (QList<bool>{true, true, true}));
    EXPECT_FALSE(t.ComPort2()->discardNull());
}

// 2D scanners on the real port: GS1 DataMatrix and QR Code with their GS separators, a Digital Link URI,
// each a carton of demo box 25031001001.
TEST_F(ScannerScreen, CartonsIn2DSymbolsFindTheirBoxThroughThePort) {
    TelaConsulta& t = abrirLeitor();
    ASSERT_TRUE(t.ComPort2()->isOpen());
    const QByteArray gs("\x1d");
    const QByteArray cartons[] = {
        "]d20117891234100204310302435011250310" + gs + "7002EAB1" + gs + "2125031001001\r\n",
        "]Q3011789123410020417250509" + gs + "10200" + gs + "2125031001001" + gs + "90A1\r\n",
        "]Q1https://id.example.com/01/17891234100204/10/200/21/25031001001?3103=024350\r\n",
        "https://id.example.com/01/17891234100204/21/25031001001?11=250310\r\n"};
    // One carton at a time, as a person scans them: the screen purges the port after each decoding, so
    // a code already waiting in the port's queue would be dropped.
    int lidos = 0;
    for (const QByteArray& carton : cartons) {
        m_pty.write(carton);
        ASSERT_TRUE(esperarConsultas(++lidos)) << alertas().join('\n').toStdString();
    }
    EXPECT_EQ(m_consultas, QStringList(4, QStringLiteral("25031001001")));
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join('\n').toStdString();
    EXPECT_EQ(sons(), QStringList(4, QStringLiteral("ok")));
}

TEST_F(ScannerScreen, InputWithoutAStopPairIsDroppedAtTheLimit) {
    abrirLeitor();
    // If the sevens stayed in the buffer, they would be joined to the next code and that packet
    // would not decode to 25031001021. The wait in ficaEm also lets the port read them before the
    // real code is written.
    m_pty.write(QByteArray(1024, '7'));
    EXPECT_TRUE(ficaEm(0));
    m_pty.write("25031001021\r\n");
    ASSERT_TRUE(esperarConsultas(1));
    EXPECT_EQ(m_consultas, QStringList{"25031001021"});
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join('\n').toStdString();
}

TEST_F(ScannerScreen, ABlankPacketAsksForALayoutOfLengthZero) {
    TelaConsulta& t = abrirLeitor();
    m_pty.write("   \t \r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alertas().isEmpty(); }, Timeout));
    EXPECT_EQ(alertas(), QStringList{semLayout});
    EXPECT_TRUE(m_consultas.isEmpty());
    // The scanner goes on after the message.
    m_pty.write("25031001021\r\n");
    ASSERT_TRUE(esperarConsultas(1));
    EXPECT_TRUE(t.ComPort2()->isOpen());
}

// What arrives while a code is being decoded (here while its alert is up) is thrown away with the
// driver's queues.
TEST_F(ScannerScreen, InputDuringTheDecodingIsPurged) {
    TelaConsulta& t = abrirLeitor();
    mensagens().pushDialogAnswer([this](QDialog& d) {
        m_pty.write("25031001021\r\n");
        // Keeps the alert up long enough for the bytes to arrive while the first code is still
        // being decoded; the purge comes after the alert closes.
        QTest::qWait(200);
        d.accept();
    });
    m_pty.write("99999999999\r\n");
    ASSERT_TRUE(esperarConsultas(1));
    EXPECT_EQ(alertas(), QStringList{naoLocalizada});
    EXPECT_TRUE(ficaEm(1));
    EXPECT_EQ(t.packetsReceived(), 1);
    m_pty.write("25031001021\r\n");
    ASSERT_TRUE(esperarConsultas(2));
    EXPECT_EQ(m_consultas.last(), "25031001021");
}

TEST_F(ScannerScreen, OnlyAnExactCapitalSStartsTheScanner) {
    for (const char* tipo : {"s", " S", "N"}) {
        SCOPED_TRACE(tipo);
        exec(QStringLiteral(
                 "UPDATE KORVA_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = '%1' WHERE ESTACAO = 'LEITOR01'")
                 .arg(QLatin1String(tipo)));
        TelaConsulta& t = abrirLeitor();
        EXPECT_FALSE(t.ComPort2()->isOpen());
        EXPECT_FALSE(t.chamadas.contains("iniciarLeitor"));
        EXPECT_TRUE(t.cbCodBarManual()->isChecked());
        EXPECT_FALSE(t.cbCodBarManual()->isEnabled());
        m_pty.write("25031001021\r\n");
        EXPECT_TRUE(ficaEm(0));
        fechar();
    }
}

TEST_F(ScannerScreen, WithoutPortIniTheDesignPortIsTriedAndTheScreenGoesOnByHand) {
    TelaConsulta& t = abrirSemPortIni();
    EXPECT_EQ(alertas(), QStringList{"alert: Não foi possível iniciar o leitor na porta: COM1"});
    EXPECT_TRUE(t.F_ImpressaoEtiquetasMensagem()->Label1()->text().isEmpty());
    EXPECT_TRUE(t.F_ImpressaoEtiquetasMensagem()->SpeedButton2()->isHidden());
    EXPECT_TRUE(t.F_ImpressaoEtiquetasMensagem()->SpeedButton3()->isHidden());
    EXPECT_FALSE(t.ComPort2()->isOpen());
    EXPECT_EQ(t.ComPort2()->portName(), "COM1");
    EXPECT_FALSE(t.cbCodBarManual()->isChecked()); // manual entry is not forced
    EXPECT_TRUE(t.cbCodBarManual()->isEnabled());

    t.cbCodBarManual()->click();
    lerCodigo(QStringLiteral("25031001021"));
    EXPECT_EQ(m_consultas, QStringList{"25031001021"});
}

TEST_F(ScannerScreen, EveryKeyOfTheSettingsFileReachesThePort) {
    escreverPortIni("Port=" + m_pty.slavePath().toUtf8() +
                    "\r\nBaudRate=Custom\r\nCustomBaudRate=19200\r\nStopBits=2\r\nDataBits=7\r\n"
                    "Parity=even\r\nFlowControl=Software\r\n");
    TelaConsulta& t = abrirSemPortIni();
    ASSERT_TRUE(t.ComPort2()->isOpen()) << alertas().join('\n').toStdString();
    termios tio{};
    // Line settings belong to the terminal, not to one descriptor, so the test reads here what the
    // screen's own descriptor set. A Linux pseudo-terminal stays at eight data bits without parity
    // whatever is asked, so those two keys can't be read back.
    ASSERT_EQ(::tcgetattr(m_pty.slaveFd(), &tio), 0);
    EXPECT_EQ(::cfgetispeed(&tio), speed_t(B19200));
    EXPECT_NE(tio.c_cflag & CSTOPB, tcflag_t(0));
    EXPECT_EQ(tio.c_cflag & CRTSCTS, tcflag_t(0));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
    m_pty.write("25031001021\r\n");
    EXPECT_TRUE(esperarConsultas(1));
}

TEST_F(ScannerScreen, AnUnpluggedScannerIsReportedOnceAndTheScreenGoesOnByHand) {
    TelaConsulta& t = abrirLeitor();
    m_pty.write("25031001021\r\n");
    ASSERT_TRUE(esperarConsultas(1));
    // Closing the master hangs up the slave side, which the screen sees as a pulled cable.
    m_pty.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alertas().isEmpty(); }, Timeout));
    QTest::qWait(Quiet);
    EXPECT_EQ(alertas(), QStringList{"alert: Leitor desconectado da porta: " + m_pty.slavePath()});
    EXPECT_FALSE(t.ComPort2()->isOpen());

    // By hand: the operator ticks manual entry and looks the number up with the search button.
    t.cbCodBarManual()->click();
    t.edtCodBar()->setText(QStringLiteral("25031001061"));
    t.btnLocalizar()->click();
    EXPECT_EQ(m_consultas.last(), "25031001061");
}

TEST_F(ScannerScreen, ThePortClosesWhenTheScreenLeavesAndReopensOnTheNextShow) {
    TelaConsulta& t = abrirLeitor();
    ASSERT_TRUE(t.ComPort2()->isOpen());
    t.B_SairClick();
    EXPECT_FALSE(t.ComPort2()->isOpen());
    // Same screen object, shown again: the start of the scanner hangs on showing, not on
    // construction.
    mostrar();
    EXPECT_TRUE(t.ComPort2()->isOpen());
    m_pty.write("25031001021\r\n");
    EXPECT_TRUE(esperarConsultas(1));
}

TEST_F(ScannerScreen, QueryModeNeverOpensThePort) {
    escreverPortIni("Port=" + m_pty.slavePath().toUtf8() + "\r\n");
    TelaConsulta& t = criar(QStringLiteral("LEITOR01"));
    t.leitorReal = true;
    // AbrirFormModoConsulta blocks in the dialog's own event loop. The timer is set beforehand,
    // fires inside that loop, and its close() is what lets the call return.
    QTimer::singleShot(0, &t, [&t] {
        EXPECT_FALSE(t.ComPort2()->isOpen());
        t.close();
    });
    t.AbrirFormModoConsulta(QStringLiteral("25031001021"));
    EXPECT_FALSE(t.chamadas.contains("iniciarLeitor"));
}

} // namespace
