/*
 * Checks how the settings of a workstation's peripherals are read from the database, and what the
 * record holds when nothing is found. load() hands the loader a record that is already dirty, so a
 * value left over from the caller shows up as a failure. expectDefaults() is the common yardstick
 * for a new record, a search without a match and a failed query. The expected values are those of
 * the demo rows, and tests that change or drop tables do not undo it themselves.
 */
#include "Rotinas.h"
#include "db/error.h"
#include "demo_database.h"

#include <type_traits>

namespace {

// Widening either enum stops the build here, before any test runs.
static_assert(sizeof(TParidadePeriferico) == 1 && sizeof(TControleFluxo) == 1);
// The record must stay assignable as a whole; a const or reference member would stop the build
// here.
static_assert(std::is_copy_assignable_v<TParametrizacaoPeriferico>);

class PeripheralSettings : public DemoDatabase {
protected:
    // An item of 0 asks for the workstation's default item, any other number for that item alone.
    TParametrizacaoPeriferico load(int company, const QString& station, int item = 0) {
        TParametrizacaoPeriferico p;
        p.Parametrizado = true; // whatever the caller held is replaced
        // A loader that only fills in what it finds would leave this text behind; expectDefaults()
        // wants it empty again.
        p.TipoLeitor = QStringLiteral("stale");
        CarregarParametrizacaoPeriferico(company, station, item, p);
        return p;
    }
};

// The ids are compared by variant type as well as by value. An int 0 means no row was read, while
// a row gives a double even where its item is NULL.
void expectDefaults(const TParametrizacaoPeriferico& p) {
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_TRUE(p.TipoLeitor.isEmpty());
    EXPECT_TRUE(p.Balanca.isEmpty());
    // Not every default is zero: both of these flags start at 1, so clearing the record to zeros
    // would fail here.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(p.BitsSegundos, 0);
    EXPECT_EQ(p.BitsParada, 0.0);
    EXPECT_EQ(p.Paridade, ppNenhum);
    EXPECT_EQ(p.ParidadeLeitorPH, ppNenhum);
    EXPECT_EQ(p.EquipClasParidade, ppNenhum);
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_EQ(p.ControleFluxoLeitor2, cfNenhum);
    EXPECT_FALSE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.PosicaoInicialToucinho, 0);
    EXPECT_EQ(p.id_parametro_balanca_item.typeId(), QMetaType::Int);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 0);
    EXPECT_EQ(p.id_parametro_balanca.typeId(), QMetaType::Int);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 0);
}

TEST(PeripheralSettingsRecord, StartsAtTheDefaults) {
    expectDefaults(TParametrizacaoPeriferico{});
}

// The statement is a list of lines, and contains() on such a list matches whole lines only. That
// is why the column lines below carry their two leading spaces.
TEST(PeripheralSettingsStatement, StartsWithItsTagAndChoosesTheItem) {
    const QStringList byDefault = ConsultaParametrizacaoPeriferico(0);
    const QStringList chosen = ConsultaParametrizacaoPeriferico(32);
    EXPECT_EQ(byDefault.first(), "SELECT /*ROTINASBALANCA*/");
    // A missing PADRAO counts as 1, so a workstation without items still passes this filter. The
    // second line is true for any value that is not NULL and keeps the :ITEM_BALANCA parameter in
    // the statement, so both forms can be bound alike.
    EXPECT_EQ(byDefault.mid(byDefault.size() - 2),
              (QStringList{"AND NVL(PBI.PADRAO,1) = 1", "AND :ITEM_BALANCA = :ITEM_BALANCA"}));
    // With a chosen item the id replaces the default filter. A workstation without that item gives
    // no row, since NULL never equals the parameter.
    EXPECT_EQ(chosen.last(), "AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    // The item's value comes first and the workstation's only where the item has NULL.
    EXPECT_TRUE(byDefault.contains("  NVL(PBI.PARIDADE, P.PARIDADE) PARIDADE,"));
    EXPECT_TRUE(byDefault.contains("  NVL(B.ROTINA, 'G') ROTINA,"));
    // The lines are joined so that the search looks inside them for Oracle's outer-join mark.
    EXPECT_FALSE(byDefault.join(u'\n').contains(QLatin1String("(+)")));
}

// Item 31 belongs to settings row 3 and is its default, so no item number is needed to reach it.
TEST_F(PeripheralSettings, TakesTheDefaultItemOverTheWorkstation) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("BALANCA01"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 31.0);
    // The type shows that the id came from a row: an unread record holds an int.
    EXPECT_EQ(p.id_parametro_balanca_item.typeId(), QMetaType::Double);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 3.0);
    // The item's own values win ...
    EXPECT_EQ(p.BitsSegundos, 4800);
    EXPECT_EQ(p.Paridade, ppPar);
    EXPECT_EQ(p.PortaComunicacao, "COM2");
    // ... the workstation's fill the gaps.
    EXPECT_EQ(p.BitsParada, 1.0);
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.CaracterEstab, "E");
    EXPECT_EQ(p.CaracterOsc, "O");
    EXPECT_EQ(p.MascaraStringPeso, "##0.000");
    EXPECT_EQ(p.NumeroDecimais, 3);
    EXPECT_EQ(p.TempoEspera, 100);
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 0.0); // 0.02 read as an integer
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    // The record starts with 1 here, so the 0 can only come from the row.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    // The scale model.
    EXPECT_EQ(p.Balanca, "TOLEDO 9091");
    EXPECT_EQ(p.TipoRotinaBalanca, "T");
    EXPECT_EQ(p.FormaEnvioPeso, 1);
    EXPECT_EQ(p.TamanhoBuffer, 64);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.protocoloBalancaPrix, 1);
    EXPECT_EQ(p.protocoloCapturaPeso, 1);
    EXPECT_EQ(p.balancaComunicacao, "SERIAL");
    EXPECT_EQ(p.detectar_porta_serial, 1);
}

// Neighbouring groups hold different values, such as COM4, COM5, COM7 and COM8 for the ports, so a
// column read into the wrong group's field shows up.
TEST_F(PeripheralSettings, ReadsReadersClassificationUnitAndTerminal) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("BALANCA01"));
    EXPECT_EQ(p.TipoLeitor, "T");
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM4");
    EXPECT_EQ(p.AtivaLeitor2, 1);
    EXPECT_EQ(p.TipoLeitor2, "S");
    EXPECT_EQ(p.PortaComunicacaoLeitor2, "COM5");
    EXPECT_EQ(p.BitsSegundosLeitor2, 19200);
    EXPECT_EQ(p.BitsDadosLeitor2, 7);
    EXPECT_EQ(p.BitsParadaLeitor2, 2.0);
    EXPECT_EQ(p.ParidadeLeitor2, ppPar);
    EXPECT_EQ(p.ControleFluxoLeitor2, cfHardware);
    EXPECT_EQ(p.EnviarFeedBackLeitorSerial2, 1);
    EXPECT_EQ(p.TerminalPossuiLeitorPH, 1);
    EXPECT_EQ(p.TipoLeitorPH, "S");
    EXPECT_EQ(p.PortaComunicacaoLeitorPH, "COM7");
    EXPECT_EQ(p.BitsSegundosLeitorPH, 2400);
    EXPECT_EQ(p.ControleFluxoLeitorPH, cfSoftware);
    EXPECT_EQ(p.StringInicioLeitorPH, "PH");
    EXPECT_EQ(p.StringFimLeitorPH, ";");
    EXPECT_EQ(p.TamanhoMedicaoPH, 4);
    EXPECT_EQ(p.PosicaoInicioMedicaoPH, 3);
    EXPECT_EQ(p.NumeroDecimaisMedicaoPH, 2);
    EXPECT_TRUE(p.EquipClasConfirmacaoAuto);
    EXPECT_EQ(p.EquipClasCarcIniStr, "C");
    EXPECT_EQ(p.EquipClasCarcFimStr, "F");
    EXPECT_EQ(p.EquipClasPortaComunicacao, "COM8");
    EXPECT_EQ(p.EquipClasBitsSegundos, 9600);
    EXPECT_EQ(p.EquipClasBitsParada, 2.0);
    EXPECT_EQ(p.EquipClasParidade, ppMarca);
    EXPECT_EQ(p.EquipClasControleFluxo, cfNenhum);
    // The three position and length pairs adjoin: 5 plus 3 gives 8, 8 plus 3 gives 11. A start or
    // length taken from the wrong column would break the chain.
    EXPECT_EQ(p.PosicaoInicialToucinho, 5);
    EXPECT_EQ(p.TamanhoToucinho, 3);
    EXPECT_EQ(p.PosicaoInicialLombo, 8);
    EXPECT_EQ(p.TamanhoLombo, 3);
    EXPECT_EQ(p.PosicaoCarneMagra, 11);
    EXPECT_EQ(p.TamanhoCarneMagra, 4);
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.trocarProdBalancaZerada, 1);
    EXPECT_EQ(p.portaImpressora1, "COM6");
    EXPECT_EQ(p.portaImpressora2, "LPT1");
    EXPECT_EQ(p.terminalDIF, 1);
}

// The same workstation as above, now with item 32, so a value that differs from the default item's
// shows that the choice took effect.
TEST_F(PeripheralSettings, TakesTheChosenItem) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("BALANCA01"), 32);
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 32.0);
    EXPECT_EQ(p.BitsSegundos, 19200);
    EXPECT_EQ(p.Paridade, ppImpar); // "Ímpar"
    EXPECT_EQ(p.ControleFluxo, cfHardware);
    // The default item left this to the workstation's 1.0; item 32 brings its own 2.0.
    EXPECT_EQ(p.BitsParada, 2.0);
    EXPECT_EQ(p.NumeroDecimais, 2);
    EXPECT_EQ(p.PortaComunicacao, "COM1"); // the item has none
    EXPECT_EQ(p.Balanca, "FILIZOLA ID-U");
    EXPECT_EQ(p.TipoRotinaBalanca, "G"); // the model has no routine
    EXPECT_EQ(p.FormaEnvioPeso, 3);
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 12);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 5);
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.balancaComunicacao, "TCP");
    EXPECT_EQ(p.balancaIP, "10.0.0.50");
    EXPECT_EQ(p.balancaIpPorta, 4001);
}

// LEITOR01 has no item, so the item columns come back NULL. The default filter reads the missing
// PADRAO as 1 and lets the row pass, and the workstation's own values are used.
TEST_F(PeripheralSettings, UsesTheWorkstationsOwnRowWithoutItems) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("LEITOR01"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 1.0);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 0.0); // NULL item read as a real
    EXPECT_EQ(p.id_parametro_balanca_item.typeId(), QMetaType::Double);
    EXPECT_EQ(p.TipoLeitor, "S");
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM3");
    EXPECT_EQ(p.BitsSegundosLeitor, 9600);
    EXPECT_EQ(p.Balanca, ""); // neither a model nor a name of its own
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.BitsSegundos, 9600);
    EXPECT_EQ(p.Paridade, ppNenhum);
    EXPECT_EQ(p.portaImpressora1, "LPT1");
    // The same workstation name in another company is another row.
    EXPECT_EQ(load(2, QStringLiteral("LEITOR01")).id_parametro_balanca.toDouble(), 4.0);
}

// For BALANCA02 the items exist but none is a default, so the filter drops them and there is no
// falling back to the workstation's own row. Item 31 exists too, but it belongs to BALANCA01 and
// does not match LEITOR01.
TEST_F(PeripheralSettings, KeepsTheDefaultsWithoutASettingsRow) {
    struct {
        const char* what;
        int company;
        const char* station;
        int item;
    } const cases[] = {
        {"unknown workstation", 1, "NAOEXISTE", 0},    {"workstation of another company", 3, "LEITOR01", 0},
        {"only non-default items", 1, "BALANCA02", 0}, {"item of another workstation", 1, "LEITOR01", 31},
        {"unknown item", 1, "BALANCA01", 999},
    };
    for (const auto& c : cases) {
        // The checks sit in expectDefaults(), so without this name a failure would not tell which
        // case it came from.
        SCOPED_TRACE(c.what);
        expectDefaults(load(c.company, QLatin1String(c.station), c.item));
    }
}

// BALANCA02 gives nothing with item 0, as the test above shows; naming item 51 bypasses the
// default filter.
TEST_F(PeripheralSettings, TakesANonDefaultItemWhenChosen) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("BALANCA02"), 51);
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.BitsSegundos, 9600);
    EXPECT_EQ(p.Balanca, "TOLEDO 9091");
}

// A NULL parity in a row gives ppEspaco, while a record without a row keeps ppNenhum. The two
// cases must not be merged. Flow control ends as cfNenhum either way.
TEST_F(PeripheralSettings, ReadsNullParityAsSpaceAndNullFlowAsNone) {
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("MANUAL01"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_TRUE(p.TipoLeitor.isEmpty());
    EXPECT_EQ(p.Paridade, ppEspaco);
    EXPECT_EQ(p.ParidadeLeitor, ppEspaco);
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_EQ(p.ControleFluxoLeitor, cfNenhum);
    EXPECT_EQ(p.TempoEspera, 0);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
}

TEST_F(PeripheralSettings, ComparesParityAndFlowInUpperCase) {
    // Accents count and blanks are not trimmed: "ímpar" matches once in upper case, but "IMPAR"
    // and " Par" match no word and end as ppEspaco, the result for unknown text.
    struct {
        const char* parity;
        TParidadePeriferico expected;
    } const parities[] = {{"Nenhum", ppNenhum}, {"par", ppPar},      {"PAR", ppPar},     {"ímpar", ppImpar},
                          {"Ímpar", ppImpar},   {"IMPAR", ppEspaco}, {"marca", ppMarca}, {"Espaço", ppEspaco},
                          {" Par", ppEspaco},   {"", ppEspaco}};
    for (const auto& c : parities) {
        SCOPED_TRACE(c.parity);
        // Row 1 is the one that load() reads for LEITOR01 in company 1. The accented texts are
        // UTF-8 and have to be decoded as such.
        exec(QStringLiteral("UPDATE KORVA_PCP.PARAMETRO_BALANCA SET PARIDADE_LEITOR = '%1' "
                            "WHERE ID_PARAMETRO_BALANCA = 1")
                 .arg(QString::fromUtf8(c.parity)));
        EXPECT_EQ(load(1, QStringLiteral("LEITOR01")).ParidadeLeitor, c.expected);
        // The same text goes straight into the conversion too, so the database path and the direct
        // call must agree.
        EXPECT_EQ(paridadeDoTexto(QString::fromUtf8(c.parity)), c.expected);
    }
    // Unknown flow control ends as cfNenhum, and "Xon/Xoff" is not taken as another word for
    // software.
    struct {
        const char* flow;
        TControleFluxo expected;
    } const flows[] = {{"hardware", cfHardware},
                       {"Software", cfSoftware},
                       {"NENHUM", cfNenhum},
                       {"Xon/Xoff", cfNenhum},
                       {"", cfNenhum}};
    for (const auto& c : flows) {
        SCOPED_TRACE(c.flow);
        exec(QStringLiteral("UPDATE KORVA_PCP.PARAMETRO_BALANCA SET CONTROLE_FLUXO_LEITOR = '%1' "
                            "WHERE ID_PARAMETRO_BALANCA = 1")
                 .arg(QLatin1String(c.flow)));
        EXPECT_EQ(load(1, QStringLiteral("LEITOR01")).ControleFluxoLeitor, c.expected);
    }
}

TEST_F(PeripheralSettings, UpperCasesPortsAndModelButKeepsTheReaderType) {
    // LEITOR01 has no scale model, so the BALANCA text of its own row is what reaches the record.
    // Its ç checks that upper-casing goes beyond ASCII.
    exec(QStringLiteral("UPDATE KORVA_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = 'com3', TIPO_LEITOR = 's', "
                        "BALANCA = 'balança piso' WHERE ID_PARAMETRO_BALANCA = 1"));
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("LEITOR01"));
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM3");
    EXPECT_EQ(p.TipoLeitor, "s");
    EXPECT_EQ(p.Balanca, "BALANÇA PISO");
}

TEST_F(PeripheralSettings, TakesTheFirstRowOfTwoDefaultItems) {
    // Item 33 becomes a second default beside item 31, so two rows match and either may come
    // first.
    exec(QStringLiteral(
        "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, "
        "ID_PARAMETRO_BALANCA, PADRAO, ID_BALANCA, BITS_SEGUNDOS) VALUES (33, 3, 1, 2, 1200)"));
    const TParametrizacaoPeriferico p = load(1, QStringLiteral("BALANCA01"));
    // The expected values below are chosen by the item found, so the test stops here if no row or
    // an unexpected one was read.
    ASSERT_TRUE(p.Parametrizado);
    const double item = p.id_parametro_balanca_item.toDouble();
    ASSERT_TRUE(item == 31.0 || item == 33.0) << item;
    // Every value comes from that one row.
    EXPECT_EQ(p.BitsSegundos, item == 31.0 ? 4800 : 1200);
    // Item 33 uses model 2 and 1200, item 31 the other model and 4800; a mix of both rows fails
    // one of these checks.
    EXPECT_EQ(p.Balanca, item == 31.0 ? "TOLEDO 9091" : "FILIZOLA ID-U");
}

TEST_F(PeripheralSettings, PassesDatabaseErrorsOnAndLeavesTheDefaults) {
    dropTable(QStringLiteral("KORVA_PCP.BALANCA"));
    TParametrizacaoPeriferico p;
    // The call throws, yet this true must be gone afterwards: a caller that catches the error
    // finds defaults, not old settings.
    p.Parametrizado = true;
    EXPECT_THROW(CarregarParametrizacaoPeriferico(1, QStringLiteral("BALANCA01"), p), db::Error);
    expectDefaults(p);
}

// The overload without an item number must behave as item 0 does and find item 31.
TEST_F(PeripheralSettings, ShortFormTakesTheDefaultItem) {
    TParametrizacaoPeriferico p;
    CarregarParametrizacaoPeriferico(1, QStringLiteral("BALANCA01"), p);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 31.0);
}

} // namespace
