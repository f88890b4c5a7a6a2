// The label query on the shop floor: what the operator sees and hears for each outcome, scanner packets
// read twice, and the session's scan log with its window and CSV.
#include "../support/param_name.h"
#include "JanelaDuplicados.h"
#include "RegistroLeituras.h"
#include "RegistroLeiturasModelo.h"
#include "SinalLeitura.h"
#include "TextoVisivel.h"
#include "U_RegistroLeituras.h"
#include "db/query.h"
#include "plant_screen.h"
#include "scan_settings.h"
#include "sound/player.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

// A click on the check box's square.
void marcar(QCheckBox* caixa) {
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
}

// Splits the CSV text that a spreadsheet set to Portuguese reads: every field quoted, ';' between them
// (quoted fields may hold ';', quotes and line breaks).
QList<QStringList> lerCsv(const QString& lido) {
    const QString texto = lido.startsWith(QChar(0xFEFF)) ? lido.mid(1) : lido;
    QList<QStringList> linhas;
    QStringList linha;
    QString campo;
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (aspas) {
            if (c == u'"' && i + 1 < texto.size() && texto.at(i + 1) == u'"') {
                campo += u'"';
                ++i;
            } else if (c == u'"') {
                aspas = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            EXPECT_TRUE(campo.isEmpty()) << "a field that is not quoted: " << campo.toStdString();
            aspas = true;
        } else if (c == u';') {
            linha << std::exchange(campo, {});
        } else if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
            linha << std::exchange(campo, {});
            linhas << std::exchange(linha, {});
            ++i;
        } else {
            campo += c;
        }
    }
    EXPECT_TRUE(campo.isEmpty() && linha.isEmpty()) << "the CSV does not end with CR LF";
    return linhas;
}

// A clock the test moves by hand.
struct RelogioManual {
    std::chrono::milliseconds instante{0};
    QDateTime inicio{QDate(2026, 3, 2), QTime(6, 0)};

    leitura::Relogio relogio() {
        return {[this] { return instante; }, [this] { return inicio.addMSecs(instante.count()); }};
    }
};

// Text helpers ---------------------------------------------------------------------------------------------

TEST(TextoVisivel, ControlCharactersAreNamedAndTheRestStays) {
    struct Caso {
        QString texto;
        QString visivel;
    };
    const Caso casos[] = {
        {QStringLiteral("25031001001"), QStringLiteral("25031001001")},
        {QStringLiteral("]C1010789\x1D"
                        "10ABC"),
         QStringLiteral("]C1010789<GS>10ABC")},
        {QString(QChar(0)) + QStringLiteral("12\r\n"), QStringLiteral("<NUL>12<CR><LF>")},
        {QStringLiteral("\x02 A\tB \x03"), QStringLiteral("<STX> A<HT>B <ETX>")},
        {QStringLiteral("\x1B\x1E\x1F\x7F"), QStringLiteral("<ESC><RS><US><DEL>")},
        {QString(QChar(0x85)) + QStringLiteral("x"), QStringLiteral("<U+0085>x")},
        {QStringLiteral("Câmara ç <GS>"), QStringLiteral("Câmara ç <GS>")},
        {QString(), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textoVisivel(c.texto), c.visivel) << c.visivel.toStdString();
}

// The duplicate window ----------------------------------------------------------------------------------

TEST(JanelaDuplicados, ARepeatIsDroppedOnlyInsideTheWindowOfTheReadLetThrough) {
    struct Passo {
        const char* pacote;
        int instante;
        bool repetido;
    };
    const Passo passos[] = {
        {"A", 0, false},    {"A", 799, true},   // one millisecond before the edge
        {"A", 800, false},                      // at the edge: read again, and a new window starts here
        {"A", 1599, true},  {"B", 1600, false}, // a different packet inside the window
        {"A", 1700, false},                     // the packet before was B
        {"A", 1700, true},                      // the same instant
        {"A", 1000, false},                     // a clock that went back never hides a read
    };
    leitura::JanelaDuplicados janela(800ms);
    int repetidos = 0;
    for (const Passo& p : passos) {
        EXPECT_EQ(janela.repetido(QString::fromLatin1(p.pacote), std::chrono::milliseconds(p.instante)),
                  p.repetido)
            << p.pacote << " at " << p.instante;
        repetidos += p.repetido ? 1 : 0;
    }
    EXPECT_EQ(janela.repetidos(), repetidos);

    leitura::JanelaDuplicados desligada(0ms);
    EXPECT_FALSE(desligada.repetido(QStringLiteral("A"), 5ms));
    EXPECT_FALSE(desligada.repetido(QStringLiteral("A"), 5ms));
}

TEST(ScanSettings, TheWindowComesFromTheInstallationFileOrItsDefault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    EXPECT_EQ(ScanSettings::load(caminho).duplicateWindow, 800ms); // no file
    struct Caso {
        const char* linha;
        std::chrono::milliseconds janela;
    };
    const Caso casos[] = {
        {"", 800ms},                  // no key
        {"DuplicateWindowMs=0", 0ms}, // off
        {"DuplicateWindowMs=1500", 1500ms},
        {"DuplicateWindowMs= 250 ", 250ms},
        {"DuplicateWindowMs=-5", 800ms}, // nonsense falls back, with a warning
        {"DuplicateWindowMs=abc", 800ms},
        {"DuplicateWindowMs=99999999999", 800ms},
    };
    for (const Caso& c : casos) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Database]\nServerName=x\n[Scanner]\n" + QByteArray(c.linha) + "\n");
        f.close();
        EXPECT_EQ(ScanSettings::load(caminho).duplicateWindow, c.janela) << c.linha;
    }
}

// Outcomes: sounds and marks ----------------------------------------------------------------------------

struct SinalEsperado {
    const char* nome; // the box's state, the case's name
    const char* codigo;
    const char* som;   // "" for none
    const char* marca; // "" when the status panel is hidden or keeps nothing
    const char* palavra;
    QColor cor;
    const char* desfecho;
};

void PrintTo(const SinalEsperado& s, std::ostream* os) {
    *os << s.codigo;
}

class SinaisDaLeitura : public PlantScreen, public ::testing::WithParamInterface<SinalEsperado> {};

TEST_P(SinaisDaLeitura, CadaDesfechoTemSeuSomESuaMarca) {
    const SinalEsperado& e = GetParam();
    TelaConsulta& t = abrir();
    lerCodigo(QString::fromUtf8(e.codigo));
    EXPECT_EQ(sons(), e.som[0] ? QStringList{QString::fromLatin1(e.som)} : QStringList{});
    EXPECT_EQ(t.lblMarcaStatus()->text(), QString::fromUtf8(e.marca));
    EXPECT_EQ(t.lblPalavraStatus()->text(), QString::fromUtf8(e.palavra));
    if (e.cor.isValid()) {
        EXPECT_TRUE(t.pnlStatus()->isVisible());
        EXPECT_EQ(t.pnlStatus()->palette().color(QPalette::Window), e.cor);
    } else {
        EXPECT_FALSE(t.pnlStatus()->isVisible());
    }
    ASSERT_EQ(t.registroLeituras().entradas().size(), 1u);
    EXPECT_EQ(leitura::codigoDesfecho(t.registroLeituras().entradas().front().desfecho),
              QString::fromLatin1(e.desfecho));
}

const QColor verde(0x00, 0x80, 0x00), vermelho(0xFF, 0x00, 0x00), cinza(0x80, 0x80, 0x80);

INSTANTIATE_TEST_SUITE_P(
    Desfechos, SinaisDaLeitura,
    ::testing::Values(
        SinalEsperado{"Unblocked", "25031001060", "ok", "✔", "OK", verde, "found"},
        SinalEsperado{"ReversedPrintedAgain", "25031001050", "ok", "✔", "OK", verde, "found"},
        SinalEsperado{"Blocked", "25031001061", "alert", "✖", "PARE", vermelho, "found"},
        SinalEsperado{"DeletedReturn", "25031001052", "alert", "✖", "PARE", vermelho, "found"},
        SinalEsperado{"DeletedReception", "25031001053", "alert", "✖", "PARE", vermelho, "found"},
        SinalEsperado{"CancelledInventory", "25031001100", "alert", "✖", "PARE", vermelho, "found"},
        SinalEsperado{"Cancelled", "25031001101", "alert", "✖", "PARE", vermelho, "found"},
        SinalEsperado{"Sold", "25031001001", "ok", "!", "ATENÇÃO", cinza, "found"},
        SinalEsperado{"Consumed", "25031001020", "ok", "!", "ATENÇÃO", cinza, "found"},
        SinalEsperado{"NotFound", "99999999999", "error", "", "", QColor(), "not found"},
        SinalEsperado{"Invalid", "000025031001", "error", "", "", QColor(), "invalid"}),
    [](const auto& tested) { return paramName(tested.param.nome); });

TEST_F(PlantScreen, UmaCaixaNaoLocalizadaOuUmCodigoInvalidoApagaAMarcaDaAnterior) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001061"));
    ASSERT_EQ(t.lblPalavraStatus()->text(), QStringLiteral("PARE"));
    lerCodigo(QStringLiteral("000025031001"));
    EXPECT_TRUE(t.lblPalavraStatus()->text().isEmpty());
    EXPECT_FALSE(t.pnlStatus()->isVisible());
    lerCodigo(QStringLiteral("25031001061"));
    ASSERT_EQ(t.lblPalavraStatus()->text(), QStringLiteral("PARE"));
    lerCodigo(QStringLiteral("99999999999"));
    EXPECT_TRUE(t.lblMarcaStatus()->text().isEmpty());
    EXPECT_TRUE(t.lblPalavraStatus()->text().isEmpty());
}

// F9 looks a number up without a sound, whatever the box: the mark follows the box all the same.
TEST_F(PlantScreen, LocalizarMarcaACaixaSemSom) {
    TelaConsulta& t = abrir();
    t.edtCodBar()->setText(QStringLiteral("25031001061"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(t.lblMarcaStatus()->text(), QStringLiteral("✖"));
    EXPECT_TRUE(sons().isEmpty());
    EXPECT_TRUE(t.registroLeituras().entradas().empty());
}

TEST_F(PlantScreen, SemAlertaWavACaixaBloqueadaTocaOSomDeSucesso) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString origem = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/Ok.wav");
    ASSERT_TRUE(QFile::copy(origem, pasta.filePath(QStringLiteral("Ok.wav"))));
    const QByteArray antes = qgetenv("KORVA_SOUND_DIR");
    qputenv("KORVA_SOUND_DIR", pasta.path().toLocal8Bit());
    TelaConsulta& t = abrir();
    if (antes.isEmpty())
        qunsetenv("KORVA_SOUND_DIR");
    else
        qputenv("KORVA_SOUND_DIR", antes);
    EXPECT_FALSE(t.PlayerAlerta()->isEnabled());
    lerCodigo(QStringLiteral("25031001061"));
    EXPECT_EQ(sons(), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(t.lblPalavraStatus()->text(), QStringLiteral("PARE")); // the mark does not need the file
}

TEST_F(PlantScreen, OSomDeAlertaEstaNaPastaDeSonsEDifereDosOutros) {
    TelaConsulta& t = abrir();
    EXPECT_TRUE(t.PlayerAlerta()->isEnabled());
    QByteArray conteudos[3];
    int i = 0;
    for (const char* nome : {"Ok.wav", "Erro.wav", "Alerta.wav"}) {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/") + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        conteudos[i] = f.readAll();
        EXPECT_TRUE(conteudos[i].startsWith("RIFF")) << nome;
        EXPECT_LT(conteudos[i].size(), 100 * 1024) << nome; // short
        ++i;
    }
    EXPECT_NE(conteudos[0].size(), conteudos[2].size());
    EXPECT_NE(conteudos[1].size(), conteudos[2].size());
}

// The duplicate window on the screen ---------------------------------------------------------------------

class LeiturasNoLeitor : public PlantScreen {
protected:
    TelaConsulta& abrirComRelogio(std::chrono::milliseconds janela) {
        TelaConsulta& t = abrir(QStringLiteral("LEITOR01"));
        t.definirRelogio(m_relogio.relogio());
        t.janelaDuplicados().definirJanela(janela);
        QObject::connect(t.Q_LoteEntrada(), &db::Query::afterOpen, &t,
                         [this, &t] { m_consultas << t.numeroCaixa(); });
        return t;
    }
    void em(int ms) { m_relogio.instante = std::chrono::milliseconds(ms); }

    RelogioManual m_relogio;
    QStringList m_consultas;
};

TEST_F(LeiturasNoLeitor, OMesmoPacoteDentroDaJanelaNaoEDecodificadoDeNovo) {
    TelaConsulta& t = abrirComRelogio(800ms);
    const QString etiqueta = etiqueta44(QStringLiteral("25031001001"), QStringLiteral("101"));
    em(0);
    t.pacoteDaPorta(etiqueta);
    em(799);
    t.pacoteDaPorta(etiqueta);
    EXPECT_EQ(m_consultas, QStringList{"25031001001"});
    EXPECT_EQ(sons(), QStringList{"ok"});
    EXPECT_TRUE(alertas().isEmpty());
    em(800);
    t.pacoteDaPorta(etiqueta);
    EXPECT_EQ(m_consultas, (QStringList{"25031001001", "25031001001"}));
    em(900);
    t.pacoteDaPorta(QStringLiteral("25031001061")); // another label inside the window
    ASSERT_FALSE(m_consultas.isEmpty());
    EXPECT_EQ(m_consultas.last(), "25031001061");

    // Typed codes are never held back, not even the same code twice at once.
    marcar(t.cbCodBarManual());
    em(950);
    lerCodigo(QStringLiteral("25031001061"));
    lerCodigo(QStringLiteral("25031001061"));
    EXPECT_EQ(m_consultas.size(), 5);
    // Typing in between does not reopen the port's window.
    em(1000);
    t.pacoteDaPorta(QStringLiteral("25031001061"));
    EXPECT_EQ(m_consultas.size(), 5);

    EXPECT_EQ(t.janelaDuplicados().repetidos(), 2);
    EXPECT_EQ(t.registroLeituras().contagem(leitura::Desfecho::Duplicada), 2);
    const leitura::Entrada& ultima = t.registroLeituras().entradas().front();
    EXPECT_EQ(ultima.desfecho, leitura::Desfecho::Duplicada);
    EXPECT_EQ(ultima.origem, leitura::Origem::Porta);
    EXPECT_EQ(ultima.texto, QStringLiteral("25031001061"));
    EXPECT_TRUE(ultima.numeroCaixa.isEmpty());
}

TEST_F(LeiturasNoLeitor, JanelaZeroDecodificaTudo) {
    TelaConsulta& t = abrirComRelogio(0ms);
    em(5);
    t.pacoteDaPorta(QStringLiteral("25031001061"));
    t.pacoteDaPorta(QStringLiteral("25031001061"));
    EXPECT_EQ(m_consultas.size(), 2);
    EXPECT_EQ(t.registroLeituras().contagem(leitura::Desfecho::Duplicada), 0);
}

TEST_F(PlantScreen, AJanelaVemDosAjustesDaInstalacao) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    {
        QSettings ini(caminho, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Scanner/DuplicateWindowMs"), 1234);
    }
    qputenv("CONSULTAETIQUETA_SETTINGS", caminho.toLocal8Bit());
    TelaConsulta& t = criar();
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
    EXPECT_EQ(t.janelaDuplicados().janela(), 1234ms);
    fechar();
    EXPECT_EQ(criar().janelaDuplicados().janela(), 800ms); // no file beside the tests: the default
}

// The scan log ---------------------------------------------------------------------------------------------

TEST_F(LeiturasNoLeitor, ORegistroGuardaCadaLeituraDaSessaoEOCsvAsDevolve) {
    TelaConsulta& t = abrirComRelogio(800ms);
    marcar(t.cbCodBarManual());
    em(0);
    lerCodigo(QStringLiteral("25031001061")); // typed, found, blocked
    em(1000);
    lerCodigo(QStringLiteral("99999999999")); // typed, not found
    em(2000);
    t.pacoteDaPorta(QStringLiteral("000025031001")); // port, invalid
    em(3000);
    // RS, not GS: a GS would mark the text as a GS1 code.
    t.pacoteDaPorta(QStringLiteral("12\x1E"
                                   "34,\"5\"\r")); // port, no layout
    em(4000);
    t.pacoteDaPorta(QStringLiteral("\x02") +
                    etiqueta44(QStringLiteral("25031001001"), QStringLiteral("101")));
    em(4100);
    t.pacoteDaPorta(QStringLiteral("\x02") +
                    etiqueta44(QStringLiteral("25031001001"), QStringLiteral("101")));
    // The history's statement fails from now on.
    for (db::Query* q : {t.Q_LoteEntrada(), t.Q_Operacoes(), t.Q_ParametoCodigoBarras()})
        q->close();
    dropTable(QStringLiteral("KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA"));
    em(5000);
    lerCodigo(QStringLiteral("25031001060")); // typed, the history fails
    ASSERT_EQ(mensagens().shown().size(), 4) << alertas().join('\n').toStdString();

    struct Linha {
        const char* hora;
        const char* origem;
        const char* texto;
        const char* caixa;
        const char* resultado;
        const char* status;
    };
    const Linha esperadas[] = {
        {"02/03/2026 06:00:05.000", "Digitada", "25031001060", "", "Erro", "ORA-00942"},
        {"02/03/2026 06:00:04.100", "Leitor", "<STX>10020110032500012503100100110100243509052577", "",
         "Leitura repetida", ""},
        {"02/03/2026 06:00:04.000", "Leitor", "<STX>10020110032500012503100100110100243509052577",
         "25031001001", "Localizada", "Vendida"},
        {"02/03/2026 06:00:03.000", "Leitor", "12<RS>34,\"5\"<CR>", "", "Sem layout",
         "Códio de Barras não parametrizado!"},
        {"02/03/2026 06:00:02.000", "Leitor", "000025031001", "", "Código inválido",
         "Código de barra inválido !"},
        {"02/03/2026 06:00:01.000", "Digitada", "99999999999", "99999999999", "Não localizada",
         "Caixa não localizada !"},
        {"02/03/2026 06:00:00.000", "Digitada", "25031001061", "25031001061", "Localizada", "Bloqueada"},
    };

    const QString arquivo =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("leituras-%1.csv").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(t.salvarRegistroLeituras(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QStringList> csv = lerCsv(QString::fromUtf8(f.readAll()));
    f.close();
    QFile::remove(arquivo);
    ASSERT_EQ(csv.size(), 1 + int(std::size(esperadas)));
    EXPECT_EQ(csv.front(),
              (QStringList{"Hora", "Origem", "Texto lido", "Número da caixa", "Resultado", "Status"}));
    for (int i = 0; i < int(std::size(esperadas)); ++i) {
        const Linha& e = esperadas[i];
        EXPECT_EQ(csv.at(i + 1), (QStringList{e.hora, e.origem, QString::fromUtf8(e.texto), e.caixa,
                                              QString::fromUtf8(e.resultado), QString::fromUtf8(e.status)}))
            << "line " << i + 1;
    }

    const QVariantMap mapa = t.scanLog();
    const QVariantMap contagens = mapa.value(QStringLiteral("counts")).toMap();
    EXPECT_EQ(contagens, (QVariantMap{{"found", 2},
                                      {"not found", 1},
                                      {"invalid", 1},
                                      {"no layout", 1},
                                      {"duplicate", 1},
                                      {"error", 1}}));
    const QVariantList entradas = mapa.value(QStringLiteral("entries")).toList();
    ASSERT_EQ(entradas.size(), 7);
    EXPECT_EQ(entradas.front().toMap().value("source").toString(), "typed");
    EXPECT_EQ(entradas.front().toMap().value("outcome").toString(), "error");
    EXPECT_EQ(entradas.at(1).toMap().value("source").toString(), "port");
    EXPECT_EQ(entradas.at(1).toMap().value("outcome").toString(), "duplicate");
}

TEST_F(PlantScreen, UmArquivoQueNaoPodeSerGravadoAvisaEPerdeNada) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001061"));
    limparRegistros();
    EXPECT_FALSE(t.salvarRegistroLeituras(QStringLiteral("/nonexistent-folder/leituras.csv")));
    ASSERT_EQ(alertas().size(), 1);
    EXPECT_TRUE(alertas().front().startsWith(QStringLiteral("message: Não foi possível salvar o registro")))
        << alertas().front().toStdString();
    EXPECT_EQ(t.registroLeituras().entradas().size(), 1u);
}

TEST(RegistroLeituras, GuardaAsMaisNovasEContaASessaoInteira) {
    leitura::RegistroLeituras registro(3);
    for (int i = 0; i < 5; ++i)
        registro.anotar({QDateTime(QDate(2026, 1, 1), QTime(0, 0, i)), leitura::Origem::Porta,
                         QString::number(i), QString(),
                         i % 2 ? leitura::Desfecho::Duplicada : leitura::Desfecho::Localizada, QString()});
    ASSERT_EQ(registro.entradas().size(), 3u);
    EXPECT_EQ(registro.entradas().front().texto, "4");
    EXPECT_EQ(registro.entradas().back().texto, "2");
    EXPECT_EQ(registro.contagem(leitura::Desfecho::Localizada), 3);
    EXPECT_EQ(registro.contagem(leitura::Desfecho::Duplicada), 2);
    EXPECT_EQ(registro.total(), 5);
}

// A read is anyone's text: one that a spreadsheet program would run as a formula must open as text; the
// JSON state keeps the read as it came.
TEST(RegistroLeituras, UmaLeituraQueSeriaFormulaAbreComoTextoNaPlanilha) {
    leitura::RegistroLeituras registro;
    registro.anotar({QDateTime(QDate(2026, 1, 1), QTime(7, 30)), leitura::Origem::Digitada,
                     QStringLiteral("=HYPERLINK(\"http://x\",\"abrir\")"), QString(),
                     leitura::Desfecho::Invalida, QStringLiteral("-Código de barra inválido !")});
    registro.anotar({QDateTime(QDate(2026, 1, 1), QTime(7, 31)), leitura::Origem::Porta,
                     QStringLiteral("-42"), QString(), leitura::Desfecho::Invalida,
                     QStringLiteral("@SUM(A1)")});
    registro.anotar({QDateTime(QDate(2026, 1, 1), QTime(7, 32)), leitura::Origem::Porta,
                     QStringLiteral("A;=cmd|' /C calc'!A0"), QString(), leitura::Desfecho::SemLayout,
                     QString()});
    EXPECT_TRUE(registro.csv().startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    const QList<QStringList> csv = lerCsv(QString::fromUtf8(registro.csv()));
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv.at(1).size(), 6) << "a ';' inside a read splits no field";
    EXPECT_EQ(csv.at(1).at(2), "A;=cmd|' /C calc'!A0");
    EXPECT_EQ(csv.at(2).at(2), "-42"); // a number stays a number
    EXPECT_EQ(csv.at(2).at(5), "'@SUM(A1)");
    EXPECT_EQ(csv.at(3).at(2), "'=HYPERLINK(\"http://x\",\"abrir\")");
    EXPECT_EQ(csv.at(3).at(5), QString::fromUtf8("'-Código de barra inválido !"));
    EXPECT_EQ(registro.comoMapa().value("entries").toList().back().toMap().value("raw").toString(),
              "=HYPERLINK(\"http://x\",\"abrir\")");
}

// The window ------------------------------------------------------------------------------------------------

TEST_F(PlantScreen, F6AbreORegistroComAsContagensEAsLeituras) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001061"));
    lerCodigo(QStringLiteral("99999999999"));
    limparRegistros();
    bool viu = false;
    mensagens().pushDialogAnswer([&](QDialog& d) {
        auto* janela = qobject_cast<TF_RegistroLeituras*>(&d);
        ASSERT_NE(janela, nullptr);
        viu = true;
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Registro de Leituras"));
        QAbstractItemModelTester tester(janela->modelo(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QTableView* grade = janela->grdLeituras();
        ASSERT_EQ(grade->model()->rowCount(), 2);
        EXPECT_EQ(grade->model()->index(0, 4).data().toString(), QStringLiteral("Não localizada"));
        EXPECT_EQ(grade->model()->index(1, 5).data().toString(), QStringLiteral("Bloqueada"));
        EXPECT_TRUE(janela->lblContagens()->text().contains(QStringLiteral("Localizada: 1")));
        EXPECT_TRUE(janela->lblContagens()->text().contains(QStringLiteral("Não localizada: 1")));
        // A packet arriving while the window is up shows in it at once.
        t.pacoteDaPorta(QStringLiteral("25031001060"));
        EXPECT_EQ(grade->model()->rowCount(), 3);
        EXPECT_TRUE(janela->lblContagens()->text().contains(QStringLiteral("Localizada: 2")));
        QTest::keyClick(janela, Qt::Key_Escape);
        EXPECT_FALSE(janela->isVisible());
    });
    tecla(Qt::Key_F6);
    EXPECT_TRUE(viu);
    EXPECT_TRUE(t.isVisible()); // Esc closed the log, not the screen
}

class JanelaComArquivo : public TF_RegistroLeituras {
public:
    using TF_RegistroLeituras::TF_RegistroLeituras;
    QString arquivo;

protected:
    QString escolherArquivoCsv() override { return arquivo; }
};

TEST(RegistroLeiturasJanela, SalvarCsvGravaOArquivoEscolhidoENadaQuandoODesistem) {
    leitura::RegistroLeituras registro;
    registro.anotar({QDateTime(QDate(2026, 1, 1), QTime(7, 30)), leitura::Origem::Digitada,
                     QStringLiteral("25031001001"), QStringLiteral("25031001001"),
                     leitura::Desfecho::Localizada, QStringLiteral("Vendida")});
    ui::MessageRecorder mensagens;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JanelaComArquivo janela(registro);
    janela.btnSalvarCsv()->click(); // the operator gave up: nothing written, nothing said
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(mensagens.shown().isEmpty());
    janela.arquivo = dir.filePath(QStringLiteral("turno.csv"));
    janela.btnSalvarCsv()->click();
    QFile f(janela.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QStringList> csv = lerCsv(QString::fromUtf8(f.readAll()));
    ASSERT_EQ(csv.size(), 2);
    EXPECT_EQ(csv.at(1), (QStringList{"01/01/2026 07:30:00.000", "Digitada", "25031001001", "25031001001",
                                      "Localizada", "Vendida"}));
}

} // namespace
