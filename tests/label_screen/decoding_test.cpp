// The barcode decoding as the operator meets it: a code typed into the edit and the edit left with Tab.

#include "db/query.h"
#include "plant_screen.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

struct Caso {
    const char* nome;
    int empresa;
    QString preparo;     // rows the case adds to the demo plant
    QString codigo;      // what the operator types
    QString edit;        // the edit afterwards
    QString caixa;       // the box shown (its number), empty when none
    QStringList alertas; // boxes shown
};

const QString invalido = QStringLiteral("alert: Código de barra inválido !");
const QString naoLocalizada = QStringLiteral("alert: Caixa não localizada !");

// A layout of its own for `tamanho` characters with one box-number item.
QString layout(int id, int tamanho, int posicao, int digitos) {
    return QStringLiteral(
               "INSERT INTO KORVA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE, "
               "DESCRICAO) VALUES (%1, %2, 'TESTE');"
               "INSERT INTO KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
               "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS, DESCRICAO) VALUES "
               "(%1, %1, 'NUMERO_CAIXA', %3, %4, 'TESTE');")
        .arg(id)
        .arg(tamanho)
        .arg(posicao)
        .arg(digitos);
}

QString imprimeEmpresa(const char* valor) {
    return QStringLiteral("UPDATE KORVA_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = %1 "
                          "WHERE CODIGO_EMPRESA = 1;")
        .arg(QLatin1String(valor));
}

class Decodificacao : public PlantScreen, public ::testing::WithParamInterface<Caso> {};

TEST_P(Decodificacao, CortaONumeroEProcuraACaixa) {
    const Caso& c = GetParam();
    if (!c.preparo.isEmpty())
        exec(c.preparo);
    abrir(QStringLiteral("MANUAL01"), c.empresa);

    lerCodigo(c.codigo);

    EXPECT_EQ(tela().edtCodBar()->text(), c.edit);
    EXPECT_EQ(alertas(), c.alertas);
    const bool achou = !c.caixa.isEmpty();
    EXPECT_EQ(sons(), QStringList{achou ? QStringLiteral("ok") : QStringLiteral("error")});
    ASSERT_TRUE(tela().Q_LoteEntrada()->active() || !achou);
    if (achou) {
        EXPECT_EQ(tela().Q_LoteEntrada()->field(QStringLiteral("NUMERO_CAIXA")).asText(), c.caixa);
    } else if (tela().Q_LoteEntrada()->active()) {
        EXPECT_TRUE(tela().Q_LoteEntrada()->isEmpty());
    }
    EXPECT_EQ(tela().B_DetalhesEtiqueta()->isEnabled(), achou);
}

const QString caixa1001 = QStringLiteral("25031001001");

INSTANTIATE_TEST_SUITE_P(
    Casos, Decodificacao,
    ::testing::Values(
        Caso{"etiqueta44_sem_codigo_da_fabrica",
             1,
             {},
             etiqueta44(caixa1001, "101"),
             caixa1001,
             caixa1001,
             {}},
        Caso{"etiqueta44_com_codigo_da_fabrica",
             2,
             {},
             etiqueta44("25031001200", "102"),
             "25031001200102",
             "25031001200102",
             {}},
        Caso{"imprime_empresa_2_nada_soma",
             1,
             imprimeEmpresa("2"),
             etiqueta44(caixa1001, "101"),
             caixa1001,
             caixa1001,
             {}},
        Caso{"imprime_empresa_nulo_nada_soma",
             1,
             imprimeEmpresa("NULL"),
             etiqueta44(caixa1001, "101"),
             caixa1001,
             caixa1001,
             {}},
        Caso{"empresa_sem_ajuste_nada_soma",
             3,
             {},
             etiqueta44("25031001300", "103"),
             "25031001300",
             "25031001300",
             {}},
        Caso{"numero_digitado_com_fabrica", 2, {}, "25031001201102", "25031001201102", "25031001201102", {}},
        Caso{"layout_sem_item_de_fabrica", 2, {}, "25031001200", "", "", {naoLocalizada}},
        Caso{"texto_curto_para_o_item", 1, {}, "ABCD25031001", "ABCD25031001", "", {invalido}},
        Caso{"posicao_zero_comeca_no_primeiro",
             1,
             layout(90, 13, 0, 11),
             "25031001001XY",
             caixa1001,
             caixa1001,
             {}},
        Caso{"posicao_negativa_comeca_no_primeiro",
             1,
             layout(91, 15, -4, 11),
             "25031001001WXYZ",
             caixa1001,
             caixa1001,
             {}},
        Caso{"sem_layout_para_o_tamanho", 1, {}, "12345", "", "", {naoLocalizada}},
        Caso{"qtd_digitos_zero", 1, layout(92, 16, 1, 0), "ABCDEFGHIJKLMNOP", "", "", {naoLocalizada}},
        Caso{"qtd_digitos_negativa",
             1,
             layout(93, 17, 1, -2),
             "ABCDEFGHIJKLMNOPQ",
             "ABCDEFGHIJKLMNOPQ",
             "",
             {invalido}},
        Caso{"brancos_em_volta_nao_contam", 1, {}, "   25031001001   ", caixa1001, caixa1001, {}},
        Caso{"caixa_inexistente", 1, {}, "99999999999", "", "", {naoLocalizada}}),
    [](const ::testing::TestParamInfo<Caso>& tested) { return std::string(tested.param.nome); });

// The first item the database returns is the one used; with one item per layout the cut is certain.
TEST_F(PlantScreen, Layout24ComCodigoDaFabrica) {
    // Company 2 prints its factory code: the 24-character layout takes 11 + 3 characters from position 3.
    abrir(QStringLiteral("MANUAL01"), 2);
    lerCodigo(QStringLiteral("01") + QStringLiteral("25031001200102") + QStringLiteral("00210077"));
    EXPECT_EQ(tela().edtCodBar()->text(), QStringLiteral("25031001200102"));
    EXPECT_EQ(sons(), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(alertas().isEmpty());
}

} // namespace
