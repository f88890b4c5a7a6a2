#include "ErroTexto.h"

#include <gtest/gtest.h>

namespace {

struct Marcador {
    const char* mensagem;
    bool contabil;
};

class MarcadorContabil : public ::testing::TestWithParam<Marcador> {};

TEST_P(MarcadorContabil, OnlyTheExactCaseAnywhereMarksAnAccountingFailure) {
    EXPECT_EQ(erro::ehFalhaContabil(QString::fromUtf8(GetParam().mensagem)), GetParam().contabil);
}

INSTANTIATE_TEST_SUITE_P(Mensagens, MarcadorContabil,
                         ::testing::Values(Marcador{"CTB_ONLINE", true},
                                           Marcador{"ORA-20001: Falha CTB_ONLINE no lançamento 12", true},
                                           Marcador{"ORA-20001: falha\nCTB_ONLINE", true},
                                           Marcador{"ORA-20001: ctb_online", false},
                                           Marcador{"Ctb_Online", false}, Marcador{"CTB ONLINE", false},
                                           Marcador{"", false}));

struct Senha {
    const char* entrada;
    const char* mascarada;
};

class MascaraSenha : public ::testing::TestWithParam<Senha> {};

TEST_P(MascaraSenha, HidesThePasswordAndKeepsTheRest) {
    EXPECT_EQ(erro::mascararSenhas(QString::fromUtf8(GetParam().entrada)),
              QString::fromUtf8(GetParam().mascarada));
}

INSTANTIATE_TEST_SUITE_P(
    Textos, MascaraSenha,
    ::testing::Values(
        Senha{"SET ROLE KORVA_ROLE IDENTIFIED BY X7Q2LM", "SET ROLE KORVA_ROLE IDENTIFIED BY ****"},
        Senha{"ORA-01979: set role r identified by abc123; fim",
              "ORA-01979: set role r identified by **** fim"},
        Senha{"IDENTIFIED   BY\tsegredo", "IDENTIFIED   BY\t****"},
        Senha{"IDENTIFIED BY \"senha com espaço\" depois", "IDENTIFIED BY **** depois"},
        Senha{"IDENTIFIED BY \"sem fim", "IDENTIFIED BY ****"},
        Senha{"a IDENTIFIED BY um, b IDENTIFIED BY dois", "a IDENTIFIED BY **** b IDENTIFIED BY ****"},
        Senha{"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
        Senha{"IDENTIFIED BY", "IDENTIFIED BY"}, Senha{"UNIDENTIFIED BY x", "UNIDENTIFIED BY x"}));

TEST(InformacoesTecnicas, FiveLinesEachEndingInCrLf) {
    EXPECT_EQ(erro::informacoesTecnicas(QStringLiteral("Mensagem"), QStringLiteral("ORA-00942: x")),
              QStringLiteral("****** Mensagem Exibida ******\r\nMensagem\r\n\r\n"
                             "****** Mensagem Técnica ******\r\nORA-00942: x\r\n"));
}

TEST(InformacoesTecnicas, TheShownMessageKeepsItsLinesSeparatedByCrLf) {
    EXPECT_EQ(erro::informacoesTecnicas(QStringLiteral("Linha 1\nLinha 2\r\nLinha 3"), QString()),
              QStringLiteral("****** Mensagem Exibida ******\r\nLinha 1\r\nLinha 2\r\nLinha 3\r\n\r\n"
                             "****** Mensagem Técnica ******\r\n\r\n"));
}

} // namespace
