#include "../support/param_name.h"
#include "ErroTexto.h"

#include <gtest/gtest.h>

namespace {

struct Marcador {
    const char* nome;
    const char* mensagem;
    bool contabil;
};

class MarcadorContabil : public ::testing::TestWithParam<Marcador> {};

TEST_P(MarcadorContabil, OnlyTheExactCaseAnywhereMarksAnAccountingFailure) {
    EXPECT_EQ(erro::ehFalhaContabil(QString::fromUtf8(GetParam().mensagem)), GetParam().contabil);
}

INSTANTIATE_TEST_SUITE_P(Mensagens, MarcadorContabil,
                         ::testing::Values(Marcador{"MarkerAlone", "CTB_ONLINE", true},
                                           Marcador{"MarkerInsideTheMessage",
                                                    "ORA-20001: Falha CTB_ONLINE no lançamento 12", true},
                                           Marcador{"MarkerOnTheNextLine", "ORA-20001: falha\nCTB_ONLINE",
                                                    true},
                                           Marcador{"LowerCase", "ORA-20001: ctb_online", false},
                                           Marcador{"MixedCase", "Ctb_Online", false},
                                           Marcador{"SpaceForUnderscore", "CTB ONLINE", false},
                                           Marcador{"EmptyMessage", "", false}),
                         [](const auto& tested) { return std::string(tested.param.nome); });

struct Senha {
    const char* nome;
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
    ::testing::Values(Senha{"SetRole", "SET ROLE KORVA_ROLE IDENTIFIED BY X7Q2LM",
                            "SET ROLE KORVA_ROLE IDENTIFIED BY ****"},
                      Senha{"LowerCaseEndingInSemicolon", "ORA-01979: set role r identified by abc123; fim",
                            "ORA-01979: set role r identified by **** fim"},
                      Senha{"SpacesAndTab", "IDENTIFIED   BY\tsegredo", "IDENTIFIED   BY\t****"},
                      Senha{"QuotedWithSpaces", "IDENTIFIED BY \"senha com espaço\" depois",
                            "IDENTIFIED BY **** depois"},
                      Senha{"UnclosedQuote", "IDENTIFIED BY \"sem fim", "IDENTIFIED BY ****"},
                      Senha{"TwoPasswords", "a IDENTIFIED BY um, b IDENTIFIED BY dois",
                            "a IDENTIFIED BY **** b IDENTIFIED BY ****"},
                      Senha{"NoPassword", "ORA-00942: table or view does not exist",
                            "ORA-00942: table or view does not exist"},
                      Senha{"NothingAfterBy", "IDENTIFIED BY", "IDENTIFIED BY"},
                      Senha{"InsideAWord", "UNIDENTIFIED BY x", "UNIDENTIFIED BY x"}),
    [](const auto& tested) { return std::string(tested.param.nome); });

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
