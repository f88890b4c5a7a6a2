/*
 * Runs the layout and label number statements through the database fixture and checks the rows and
 * columns they give. Two further tests look at the statement text alone, for the parts that rows
 * cannot show, such as the program tag and the line breaks. The expected values belong to the demo
 * data, so a change there must be carried over to the tables of cases here.
 */
#include "demo_database.h"
#include "labelsql.h"

namespace {

class LayoutQuery : public DemoDatabase {};

struct LayoutCase {
    int length;
    const char* column;
    int rows;
    int position; // of the first row; 0 when there is none
    int digits;
};

TEST_F(LayoutQuery, SelectsTheItemsOfTheLayoutForTheLength) {
    // For length 44 the box number starts at position 17 and has 11 digits, so it ends at 27 and
    // the factory code follows at 28.
    const LayoutCase cases[] = {
        {44, "NUMERO_CAIXA", 1, 17, 11},
        {44, "CODIGO_FABRICA", 1, 28, 3},
        {24, "NUMERO_CAIXA", 1, 3, 11},
        {12, "NUMERO_CAIXA", 1, 5, 11},
        {11, "CODIGO_FABRICA", 0, 0, 0}, // the typed layout has no factory code
        {99, "NUMERO_CAIXA", 0, 0, 0},   // no layout of that length
        {44, "", 8, 0, 0},               // an empty name selects every item of the layout
        {14, "", 2, 0, 0},
        {99, "", 0, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.length).arg(QLatin1String(c.column)).toStdString());
        const Result r =
            run(labelsql::layoutQuery(), {{QStringLiteral("campo_chave"), number(c.length)},
                                          {QStringLiteral("coluna_relacionada"), text(c.column)}});
        // A wrong count ends the whole test here, before row 0 of a result that may be empty is
        // read.
        ASSERT_EQ(r.size(), c.rows);
        // Position 0 marks the cases where only the count matters: no row at all, or a whole
        // layout.
        if (c.position == 0)
            continue;
        EXPECT_EQ(r.at(0, QStringLiteral("posicao")).asInteger(), c.position);
        EXPECT_EQ(r.at(0, QStringLiteral("qtd_digitos")).asInteger(), c.digits);
        EXPECT_EQ(r.text(0, QStringLiteral("coluna_relacionada")), QLatin1String(c.column));
    }
}

TEST_F(LayoutQuery, ReturnsEveryColumnOfTheItem) {
    const Result r =
        run(labelsql::layoutQuery(), {{QStringLiteral("campo_chave"), number(44)},
                                      {QStringLiteral("coluna_relacionada"), text("NUMERO_CAIXA")}});
    // Names are compared in upper case, so the case in which the engine reports them does not
    // matter, but their order does.
    QStringList upper;
    for (const QString& n : r.names)
        upper << n.toUpper();
    EXPECT_EQ(upper, (QStringList{"ID_ITEM_PARAMETRO_CODIGO_BARRAS", "ID_PARAMETRO_CODIGO_BARRAS",
                                  "COLUNA_RELACIONADA", "POSICAO", "QTD_DIGITOS", "DESCRICAO"}));
}

TEST_F(LayoutQuery, CarriesItsProgramTagAndOneParameterName) {
    const QString sql = labelsql::layoutQuery();
    EXPECT_TRUE(sql.contains(QLatin1String("/*PRG# 6312*/")));
    // One name stands in both places of the decode, so the caller gives a single value for it.
    EXPECT_TRUE(sql.contains(
        QLatin1String("decode(:coluna_relacionada, '', i.coluna_relacionada, :coluna_relacionada)")));
}

class LabelNumberSetting : public DemoDatabase {};

TEST(LabelNumberSettingText, IsTheTwoLinesThePlantSends) {
    EXPECT_EQ(labelsql::labelNumberSettingLines(),
              (QStringList{"select /*PRG# 6626*/ imprime_empresa from korva_pcp.parametro_numero_etiqueta ",
                           " where codigo_empresa = :codigo_empresa "}));
    // The joined text ends each line with a line break, the last one included.
    EXPECT_EQ(
        labelsql::labelNumberSetting(),
        QStringLiteral("select /*PRG# 6626*/ imprime_empresa from korva_pcp.parametro_numero_etiqueta \n"
                       " where codigo_empresa = :codigo_empresa \n"));
}

TEST_F(LabelNumberSetting, ReadsTheCompanysSetting) {
    struct {
        int company;
        int rows;
        int prints;
    } const cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        const Result r =
            run(labelsql::labelNumberSetting(), {{QStringLiteral("codigo_empresa"), number(c.company)}});
        ASSERT_EQ(r.size(), c.rows);
        // Company 3 has no setting, so there is no row 0 to read.
        if (c.rows) {
            EXPECT_EQ(r.at(0, QStringLiteral("imprime_empresa")).asInteger(), c.prints);
        }
    }
}

} // namespace
