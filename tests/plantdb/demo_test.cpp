// The demo plant holds what plantdb/DEMO.md promises, for every operation of the box history.
#include "demo_md.h"
#include "history_branches.h"
#include "plant_fixture.h"
#include "raw_file.h"

#include <QSet>

namespace {

class Demo : public ::testing::Test {
protected:
    // One login to the template plant serves the whole suite, so db() is valid only between this
    // call and TearDownTestSuite. Changes to the data or to the session state would be seen by the
    // tests that follow, which is why the tests should only read.
    static void SetUpTestSuite() {
        s_db = new Connected(testsupport::plantTemplate().path, testsupport::plantTemplate().settings);
    }
    static void TearDownTestSuite() {
        delete s_db;
        s_db = nullptr;
    }
    static Connected& db() { return *s_db; }
    // Takes the single value of the query as an integer. The query need not be a count: the
    // accounting case below returns a maximum.
    static std::int64_t count(const QString& oracleText, const Params& p = {}) {
        return db().scalar(oracleText, p).asInteger();
    }
    // Runs the filter of each history branch with the box number bound as numero_caixa and keeps
    // the operations whose filter returns a row. The result is a set, so an operation counts once
    // however many rows or branches report it.
    static QSet<QString> operationsOf(const QString& box) {
        QSet<QString> found;
        for (const HistoryBranch& b : historyBranches())
            if (!db().rows(b.boxFilter(QStringLiteral("numero_caixa")),
                           {{QStringLiteral("numero_caixa"), db::Value::text(box)}})
                     .empty())
                found.insert(b.operation);
        return found;
    }

private:
    static inline Connected* s_db = nullptr;
};

TEST_F(Demo, WritesDatesAsDatesNeverAsText) {
    EXPECT_EQ(RawFile(testsupport::plantTemplate().path).datesWrittenAsText(), QStringList());
    // The same column is read twice, plain and through to_char. The plain one must arrive as a
    // date value and only the formatted one as text, so the check covers the connection's
    // conversion as well as the stored form.
    const Row r = db().rows(QStringLiteral("select data_etiqueta, to_char(data_etiqueta, 'YYYY-MM-DD') "
                                           "from korva_pcp.lote_entrada where id_lote_entrada = 1001"))
                      .at(0);
    EXPECT_EQ(r.at(0).type(), db::Value::Type::DateTime);
    EXPECT_EQ(r.at(1).type(), db::Value::Type::Text);
}

TEST_F(Demo, EveryHistoryOperationHasABox) {
    // Works from the branch's own list of box numbers, so an operation without demo data fails
    // under its name.
    for (const HistoryBranch& b : historyBranches())
        EXPECT_FALSE(db().rows(b.boxNumbers).empty()) << b.operation.toStdString();
}

TEST_F(Demo, BoxesGoThroughTheOperationsThatDemoMdLists) {
    const DemoMd::Table boxes = DemoMd::load().table(QStringLiteral("Box number"));
    // A lower bound on the rows keeps the loop from passing on a page whose table was cut short.
    ASSERT_GE(boxes.rows.size(), 20u);
    QSet<QString> named;
    for (const QStringList& row : boxes.rows) {
        const QString box = row.at(0);
        SCOPED_TRACE(box.toStdString());
        const Params p{{QStringLiteral("n"), db::Value::text(box)}};
        // A reversed box sits in lote_entrada_estorno and not in lote_entrada, so the two counts
        // are added and either table will do. The box number is bound, while the company from the
        // page's second column is pasted into the text and must therefore be a plain number.
        EXPECT_GE(count(QStringLiteral("select count(*) from korva_pcp.lote_entrada where numero_caixa = :n "
                                       "and codigo_empresa = ") +
                            row.at(1),
                        p) +
                      count(QStringLiteral("select count(*) from korva_pcp.lote_entrada_estorno "
                                           "where numero_caixa = :n and codigo_empresa = ") +
                                row.at(1),
                            p),
                  1)
            << "no box of company " << row.at(1).toStdString();
        QSet<QString> listed;
        for (const QString& op : row.at(2).split(QLatin1Char(',')))
            listed.insert(op.trimmed());
        // Set equality works both ways: an operation the page lists but the box lacks fails, and
        // so does one the box has but the page leaves out.
        EXPECT_EQ(operationsOf(box), listed);
        named += listed;
    }
    // The operations come from the branches and not from the page, so a new branch with a new
    // operation needs a box in DEMO.md and a new number here.
    QSet<QString> all;
    for (const HistoryBranch& b : historyBranches())
        all.insert(b.operation);
    EXPECT_EQ(all.size(), 18);
    EXPECT_EQ(named, all) << "DEMO.md shows every operation";
}

// The decoding rule of the label query: the box-number item's digits from its position, widened by the
// factory-code item's digits when the current company prints its factory code.
struct Cut {
    // True when the layout table has an item for a text of this length. It must be looked at
    // before valid, because a text without a layout gives a quantity of 0 and an empty number, and
    // those two agree in length.
    bool hasLayout = false;
    bool valid = false;
    QString number;
};

// Worked example with a 44-character text, the box number at position 17 for 11 digits and a
// factory code of 3 digits: a company that does not print its factory code gets characters 17 to
// 27, and one that does gets 14 digits, characters 17 to 30. The widening moves only the end of
// the cut; the start stays that of the box-number item.
Cut decode(Connected& c, const QString& scanned, int company) {
    const QString text = scanned.trimmed();
    const QString layout =
        QStringLiteral("select /*PRG# 6312*/ i.* from korva_pcp.item_parametro_codigo_barras i "
                       "join korva_pcp.parametro_codigo_barras p on p.id_parametro_codigo_barras = "
                       "i.id_parametro_codigo_barras "
                       "where p.campo_chave = :campo_chave "
                       "and i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, "
                       ":coluna_relacionada)");
    // The layout is found by the length of the trimmed text, bound as campo_chave. When no column
    // name is given, decode makes the condition compare the column with itself, so all named items
    // of the layout come back; with a name, only that item does.
    auto item = [&](const QString& column) {
        return c.rows(layout, {{QStringLiteral("campo_chave"), db::Value::floating(double(text.size()))},
                               {QStringLiteral("coluna_relacionada"), db::Value::text(column)}});
    };
    Cut cut;
    // Asking without a column name tells whether any layout exists for this length, whatever items
    // it has.
    cut.hasLayout = !item(QString()).empty();
    const std::vector<Row> number = item(QStringLiteral("NUMERO_CAIXA"));
    const std::vector<Row> factory = item(QStringLiteral("CODIGO_FABRICA"));
    // A missing item counts as 0, so a layout without a factory code widens nothing and one
    // without a box number starts from a quantity of 0.
    auto field = [](const std::vector<Row>& rows, int column) {
        return rows.empty() ? 0 : int(rows.front().at(std::size_t(column)).asInteger());
    };
    // i.*: ID, layout, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS
    int quantity = field(number, 4);
    // Positions count from 1. The lower limit keeps start - 1 from going below zero when the item
    // is missing and its position reads as 0.
    const int start = std::max(1, field(number, 3));
    const db::Value prints =
        c.scalar(QStringLiteral("select /*PRG# 6626*/ imprime_empresa from "
                                "korva_pcp.parametro_numero_etiqueta \n where codigo_empresa = "
                                ":codigo_empresa "),
                 {{QStringLiteral("codigo_empresa"), db::Value::floating(company)}});
    // Only the value 1 means that the factory code is printed; with it, 11 digits become 14 in the
    // 44-character layout.
    if (prints.asFloat() == 1)
        quantity += field(factory, 4);
    // A negative length would make mid return the whole rest of the text, so it is turned into an
    // empty number instead.
    cut.number = quantity < 0 ? QString() : text.mid(start - 1, quantity);
    // mid returns fewer characters when the text ends early, and the length then gives it away:
    // position 17 for 11 digits in a text of 20 characters yields only 4, so the cut is invalid. A
    // negative quantity can never equal a length and is invalid too.
    cut.valid = cut.number.size() == quantity;
    return cut;
}

TEST_F(Demo, BarcodesDecodeAsDemoMdSays) {
    const DemoMd::Table barcodes = DemoMd::load().table(QStringLiteral("Barcode"));
    ASSERT_GE(barcodes.rows.size(), 6u);
    for (const QStringList& row : barcodes.rows) {
        const QString& outcome = row.at(3);
        SCOPED_TRACE((row.at(0) + QLatin1Char(' ') + outcome).toStdString());
        // The columns of the page are the scanned text, the company, the expected number and the
        // outcome. The company matters because the same text is cut longer for one that prints its
        // factory code.
        const Cut cut = decode(db(), row.at(0), row.at(1).toInt());
        // A dash in the number column means that no box number comes out, and the outcome tells
        // why: "inválido" is a layout the text cannot satisfy, "não parametrizado" is a length
        // without a layout.
        if (row.at(2) == QStringLiteral("—")) {
            if (outcome.contains(QStringLiteral("inválido"))) {
                EXPECT_TRUE(cut.hasLayout);
                EXPECT_FALSE(cut.valid);
            } else {
                EXPECT_TRUE(outcome.contains(QStringLiteral("não parametrizado")));
                // valid is not checked in this branch, since it says nothing when there is no
                // layout.
                EXPECT_FALSE(cut.hasLayout);
                EXPECT_TRUE(cut.number.isEmpty());
            }
            continue;
        }
        EXPECT_TRUE(cut.valid);
        EXPECT_EQ(cut.number, row.at(2));
        const Params p{{QStringLiteral("n"), db::Value::text(cut.number)}};
        // Both live and reversed boxes count as found, and the company is not part of the search.
        const std::int64_t boxes =
            count(QStringLiteral("select count(*) from korva_pcp.lote_entrada where numero_caixa = :n"), p) +
            count(
                QStringLiteral("select count(*) from korva_pcp.lote_entrada_estorno where numero_caixa = :n"),
                p);
        // Decoding and finding are separate: a text may give a well-formed number that belongs to
        // no box, and then neither table may hold it.
        if (outcome.startsWith(QStringLiteral("found")))
            EXPECT_GE(boxes, 1);
        else
            EXPECT_EQ(boxes, 0) << "expected \"Caixa não localizada !\"";
    }
}

TEST_F(Demo, ReferenceDataForTheScreensAndLookups) {
    // Each query returns one number that must reach atLeast, a lower bound and not an exact count.
    // Some conditions are sharper than the bound: a count of distinct ativo values of 2 demands
    // both states, and the box with eight reasons must have exactly eight. The accounting query
    // returns the largest number of pending entries in one company, so entries spread thinly over
    // several companies do not satisfy it.
    struct {
        const char* what;
        const char* countQuery;
        std::int64_t atLeast;
    } const cases[] = {
        {"three companies", "select count(*) from korva_fis.empresa", 3},
        {"a 44-character layout with the box number at 17 for 11",
         "select count(*) from korva_pcp.item_parametro_codigo_barras i join "
         "korva_pcp.parametro_codigo_barras p "
         "on p.id_parametro_codigo_barras = i.id_parametro_codigo_barras where p.campo_chave = 44 "
         "and i.coluna_relacionada = 'NUMERO_CAIXA' and i.posicao = 17 and i.qtd_digitos = 11",
         1},
        {"its factory code of 3",
         "select count(*) from korva_pcp.item_parametro_codigo_barras i join "
         "korva_pcp.parametro_codigo_barras p "
         "on p.id_parametro_codigo_barras = i.id_parametro_codigo_barras where p.campo_chave = 44 "
         "and i.coluna_relacionada = 'CODIGO_FABRICA' and i.qtd_digitos = 3",
         1},
        {"a shorter layout",
         "select count(*) from korva_pcp.item_parametro_codigo_barras i join "
         "korva_pcp.parametro_codigo_barras p "
         "on p.id_parametro_codigo_barras = i.id_parametro_codigo_barras where p.campo_chave < 44 "
         "and p.campo_chave > 11 and i.coluna_relacionada = 'NUMERO_CAIXA'",
         1},
        {"a company printing its factory code",
         "select count(*) from korva_pcp.parametro_numero_etiqueta where imprime_empresa = 1", 1},
        {"a company not printing it",
         "select count(*) from korva_fis.empresa e where not exists (select 1 from "
         "korva_pcp.parametro_numero_etiqueta n where n.codigo_empresa = e.codigo_empresa and "
         "n.imprime_empresa = 1)",
         2},
        {"a station with a serial scanner",
         "select count(*) from korva_pcp.parametro_balanca where estacao = 'LEITOR01' and tipo_leitor = 'S'",
         1},
        {"a station without one",
         "select count(*) from korva_pcp.parametro_balanca where estacao = 'MANUAL01' and tipo_leitor is "
         "null",
         1},
        {"a default scale item overriding the station's speed",
         "select count(*) from korva_pcp.parametro_balanca p join korva_pcp.parametro_balanca_item pbi "
         "on pbi.id_parametro_balanca = p.id_parametro_balanca where nvl(pbi.padrao, 1) = 1 "
         "and nvl(pbi.bits_segundos, p.bits_segundos) <> p.bits_segundos",
         1},
        {"active stock rooms", "select count(*) from korva_mat.almoxarifado where ativo = 1", 2},
        {"inactive stock rooms", "select count(*) from korva_mat.almoxarifado where ativo = 0", 1},
        {"active and inactive products", "select count(distinct ativo) from korva_ven.produto", 2},
        {"active and inactive customers", "select count(distinct ativo) from korva_fin.cliente", 2},
        {"a box with eight disqualification reasons",
         "select count(*) from (select id_lote_entrada from korva_pcp.historico_anomalia_quartos "
         "group by id_lote_entrada having count(*) = 8)",
         1},
        {"a box of 10 000 kg or more", "select count(*) from korva_pcp.lote_entrada where peso >= 10000", 1},
        {"two printed pages of accounting issues for one company",
         "select max(n) from (select count(*) n from korva_fis.lancamento_contabil_pendente "
         "group by codigo_empresa)",
         60},
        {"an issue longer than the grid's 250 characters",
         "select count(*) from korva_fis.lancamento_contabil_pendente where length(descricao_erro) > 250", 1},
    };
    for (const auto& c : cases)
        EXPECT_GE(count(QString::fromUtf8(c.countQuery)), c.atLeast) << c.what;
    // At least one company name must hold a character outside ASCII, so that the demo exercises
    // accented text.
    bool accented = false;
    for (const Row& r : db().rows(QStringLiteral("select razao_social from korva_fis.empresa")))
        for (QChar ch : r.at(0).asText())
            accented = accented || ch.unicode() > 127;
    EXPECT_TRUE(accented);
}

TEST_F(Demo, TraceabilityChainsOfBoneInBonelessAndOffalBoxes) {
    // Binds a box number as :n, the one parameter shared by the queries below.
    const auto n = [](const char* box) {
        return Params{{QStringLiteral("n"), db::Value::text(QLatin1String(box))}};
    };
    // bone-in: the box is itself a quarter of its own production table
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from korva_pcp.lote_entrada l join korva_ven.produto p "
                             "on p.sequencial_produto = l.sequencial_produto join korva_pcp.quarteio q "
                             "on q.id_lote_entrada = l.id_lote_entrada and q.id_tabela_pcp = l.id_tabela_pcp "
                             "where p.tipo_classificacao = 'CCO' and l.numero_caixa = :n"),
              n("25031001020")),
        1);
    // boneless with its own chain: bought-in quarters weighed into its table's order, traced or not
    const QString boughtIn = QStringLiteral(
        "select count(*) from korva_pcp.lote_entrada l join korva_pcp.ordem_producao o "
        "on o.id_tabela_pcp = l.id_tabela_pcp join korva_pec.pesagem_desossa pd "
        "on pd.id_ordem_producao = o.id_ordem_producao join korva_pcp.lote_entrada lq "
        "on lq.id_lote_entrada = pd.id_lote_entrada join korva_ven.item_recepcao_produto ir "
        "on ir.id_item_recepcao_produto = lq.id_item_recepcao_produto left join "
        "korva_pcp.recepcao_item_rastreado rir "
        "on rir.id_recepcao_item_rastreado = ir.id_recepcao_item_rastreado where l.numero_caixa = :n and ");
    // boughtIn ends in "and ", so each use must add a condition. The tracing table is left-joined,
    // which keeps a received item without a tracing record as a row with a null sif. The box needs
    // both kinds behind it, at least one quarter with a sif and one without.
    EXPECT_GE(count(boughtIn + QStringLiteral("rir.sif is not null"), n("25031001001")), 1);
    EXPECT_GE(count(boughtIn + QStringLiteral("rir.sif is null"), n("25031001001")), 1);
    // boneless without a chain: no weighing behind its table, but other boxes printed that day have one
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from korva_pcp.lote_entrada l join korva_pcp.ordem_producao o "
                             "on o.id_tabela_pcp = l.id_tabela_pcp where l.numero_caixa = :n"),
              n("25031001002")),
        0);
    // Starts from the box's slaughter date, or its production date when that is null, and looks
    // for boxes printed on that day whose production order has weighed quarters with a slaughter
    // record. The count of 0 above and this one belong together: the box has no chain of its own,
    // yet the day offers one.
    EXPECT_GE(
        count(QStringLiteral(
                  "select count(*) from korva_pcp.lote_entrada b join korva_pcp.lote_entrada l "
                  "on l.data_impressa = nvl(b.data_abate, b.data_producao) join korva_pcp.ordem_producao o "
                  "on o.id_tabela_pcp = l.id_tabela_pcp join korva_pec.pesagem_desossa pd "
                  "on pd.id_ordem_producao = o.id_ordem_producao join korva_pcp.quarteio q "
                  "on q.id_lote_entrada = pd.id_lote_entrada join korva_pec.registro_abate r "
                  "on r.id_registro_abate = q.id_registro_abate where b.numero_caixa = :n"),
              n("25031001002")),
        1);
    // offal: the lots of its table's day and company with carcass weighings, and lots that do not qualify
    const QString lots = QStringLiteral(
        "select count(distinct la.id_lote_abate) from korva_pcp.lote_entrada l join korva_ven.produto p "
        "on p.sequencial_produto = l.sequencial_produto join korva_pcp.tabela_pcp t "
        "on t.id_tabela_pcp = l.id_tabela_pcp join korva_pec.lote_abate la on la.data = t.data_programacao "
        "join korva_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado "
        "where p.tipo_classificacao = 'MIU' and l.numero_caixa = :n");
    // lots matches slaughter lots by date alone; the two added conditions demand the same company
    // and at least one carcass weighing. Lots are counted as distinct ids, so a lot reached by
    // several joined rows counts once.
    const std::int64_t qualifying = count(
        lots + QStringLiteral(" and oc.codigo_empresa = t.codigo_empresa and exists (select 1 from "
                              "korva_pec.carcaca_pesagem cp where cp.id_lote_abate = la.id_lote_abate)"),
        n("25031001040"));
    EXPECT_EQ(qualifying, 2);
    // The looser query must find more than the two qualifying lots. Otherwise the conditions on
    // company and weighing would have nothing to reject and could be dropped unnoticed.
    EXPECT_GT(count(lots, n("25031001040")), qualifying);
}

TEST_F(Demo, AddressHistoryFallsBackToTheAddresssRoomAndTheBoxsAddress) {
    const QString history = QStringLiteral(
        "select e.id_camara, ea.id_endereco_almoxarifado, nvl(c.descricao, ce.descricao) descricao_camara, "
        "nvl(ea.descricao, el.descricao) descricao_endereco, ce.descricao, el.descricao "
        "from korva_pcp.enderecamento_caixa e "
        "left join korva_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = "
        "e.id_enderecamento_caixa "
        "left join korva_mat.camara ce on ce.id_camara = ea.id_camara "
        "left join korva_mat.camara c on c.id_camara = e.id_camara "
        "join korva_pcp.lote_entrada l on l.id_lote_entrada = e.id_lote_entrada "
        "left join korva_mat.endereco_almoxarifado el on el.id_endereco_almoxarifado = "
        "l.id_endereco_almoxarifado "
        "where l.numero_caixa = :n order by e.data");
    // Columns by index: 0 the room stored with the move, 1 the address joined to the move, 2 and 3
    // the room and address descriptions after the fallback, 4 the room of the joined address, 5
    // the box's own address. The assertions below depend on this order.
    const std::vector<Row> moves =
        db().rows(history, {{QStringLiteral("n"), db::Value::text("25031001001")}});
    ASSERT_EQ(moves.size(), 2u);
    // The checks inside the two ifs run only for moves that need a fallback. These flags make sure
    // that each fallback really occurs among the moves.
    bool roomOfAddress = false, addressOfBox = false;
    for (const Row& m : moves) {
        EXPECT_FALSE(m.at(2).isNull());
        EXPECT_FALSE(m.at(3).isNull());
        // Without a room of its own the move must show the room of its address.
        if (m.at(0).isNull()) {
            roomOfAddress = true;
            EXPECT_EQ(m.at(2).asText(), m.at(4).asText());
        }
        // Without a joined address the move must show the address stored on the box itself.
        if (m.at(1).isNull()) {
            addressOfBox = true;
            EXPECT_EQ(m.at(3).asText(), m.at(5).asText());
        }
    }
    EXPECT_TRUE(roomOfAddress);
    EXPECT_TRUE(addressOfBox);
    // The query starts from the moves, so a box that has an address but was never moved gives no
    // history; the count below confirms that the address is there.
    EXPECT_TRUE(db().rows(history, {{QStringLiteral("n"), db::Value::text("25031001002")}}).empty());
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from korva_pcp.lote_entrada where numero_caixa = '25031001002' "
                             "and id_endereco_almoxarifado is not null")),
        1);
}

} // namespace
