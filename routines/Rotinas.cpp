#include "Rotinas.h"

#include "connection_alias.h"
#include "db/query.h"

#include <initializer_list>

namespace {

// clang-format off
// The scale's serial settings: the chosen item's value wins over the workstation's.
constexpr std::initializer_list<const char*> kColunasSobrepostas = {
    "ARMAZENA_BUFFER", "BITS_DADOS", "BITS_PARADA", "BITS_SEGUNDOS", "CARACTER_ESTAB", "CARACTER_ZERADA",
    "CASAS_DECIMAIS_ARREDONDA_PESO", "CONTROLE_FLUXO", "FIM_STRING", "INICIO_STRING", "INTERVALO_PESO",
    "MASCARA_STRING_PESO", "NUMERO_DECIMAIS", "PARIDADE", "PORTA", "POSICOES_ESTAB", "POSICOES_PESO",
    "QUANTIDADE_VERIFICACAO_PESO", "SLEEP", "TAMANHO_STRING", "UTILIZA_ESTABILIZACAO_BALANCA",
    "VARIACAO_VERIFICACAO_PESO"};

// Readers, classification unit and terminal options always come from the workstation's row.
constexpr std::initializer_list<const char*> kColunasEstacao = {
    "UTILIZA_ESTABILIZACAO_BALANCAO",
    "PORTA_LEITOR", "TIPO_LEITOR", "STRING_INICIO_LEITOR", "STRING_FIM_LEITOR", "BITS_SEGUNDOS_LEITOR",
    "BITS_DADOS_LEITOR", "BITS_PARADA_LEITOR", "PARIDADE_LEITOR", "CONTROLE_FLUXO_LEITOR",
    "ENVIAR_FEEDBACK_LEITOR_SERIAL",
    "TIPO_LEITOR_2", "PORTA_LEITOR_2", "BITS_SEGUNDOS_LEITOR_2", "BITS_DADOS_LEITOR_2", "PARIDADE_LEITOR_2",
    "BITS_PARADA_LEITOR_2", "CONTROLE_FLUXO_LEITOR_2", "TAMANHO_STRING_LEITOR_2", "STRING_INICIO_LEITOR_2",
    "STRING_FIM_LEITOR_2", "ENV_FEEDBACK_LEITOR_SERIAL_2", "ATIVA_LEITOR_2",
    "TAMANHO_STRING_LEITOR_PH", "NUMERO_DECIMAIS_MEDICAO_PH", "POSICAO_INICIO_MEDICAO_PH", "TAMANHO_MEDICAO_PH",
    "STRING_FIM_LEITOR_PH", "STRING_INICIO_LEITOR_PH", "CONTROLE_FLUXO_LEITOR_PH", "BITS_PARADA_LEITOR_PH",
    "PARIDADE_LEITOR_PH", "BITS_DADOS_LEITOR_PH", "BITS_SEGUNDOS_LEITOR_PH", "PORTA_LEITOR_PH", "TIPO_LEITOR_PH",
    "UTILIZA_LEITOR_PH",
    "EQUIP_CLAS_CONFIRMACAO_AUTO", "EQUIP_CLAS_CARC_INI_STR", "EQUIP_CLAS_CARC_FIM_STR", "EQUIP_CLAS_UTILIZA",
    "EQUIP_CLAS_PORTA", "EQUIP_CLAS_BITS_SEGUNDOS", "EQUIP_CLAS_BITS_DADOS", "EQUIP_CLAS_PARIDADE",
    "EQUIP_CLAS_BITS_PARADA", "EQUIP_CLAS_CONTROLE_FLUXO", "EQUIP_CLAS_INICIO_TOUCINHO",
    "EQUIP_CLAS_TAMANHO_TOUCINHO", "EQUIP_CLAS_INICIO_LOMBO", "EQUIP_CLAS_TAMANHO_LOMBO", "EQUIP_CLAS_INICIO_PCM",
    "EQUIP_CLAS_TAMANHO_PCM",
    "USA_SPOOL_IMPRESSAO_ETIQUETA", "TERMINAL_SEM_PORTA_SERIAL", "UTILIZA_RFID", "TROCAR_PROD_BALANCA_ZERADA",
    "PORTA_IMPRESSORA_1", "PORTA_IMPRESSORA_2", "TERMINAL_DIF", "ID_PARAMETRO_BALANCA"};

// The scale model's values come after the item's; the item's own settings have no fallback.
constexpr std::initializer_list<const char*> kColunasBalanca = {
    "NVL(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA",
    "NVL(B.ROTINA, 'G') ROTINA",
    "NVL(PBI.FORMA_ENVIO_PESO,B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO",
    "NVL(PBI.POSICAO_INICIO_SEQ_PESAGEM,B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM",
    "NVL(PBI.TAMANHO_SEQ_PESAGEM,B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM",
    "NVL(PBI.TAMANHO_BUFFER,0) TAMANHO_BUFFER",
    "PBI.COMANDO_LEITURA_BALANCA COMANDO_LEITURA_BALANCA",
    "PBI.PROTOCOLO_CAPTURA_PESO PROTOCOLO_CAPTURA_PESO",
    "PBI.COMUNICACAO COMUNICACAO",
    "PBI.ID_PARAMETRO_BALANCA_ITEM ID_PARAMETRO_BALANCA_ITEM",
    "PBI.ID_PARAMETRO_BALANCA_ITEM ID_PARAMETRO_BALANCA_ITEM",
    "PBI.DETECTAR_PORTA_SERIAL DETECTAR_PORTA_SERIAL",
    "PBI.IP IP",
    "PBI.IP_PORTA IP_PORTA"};
// clang-format on

} // namespace

QStringList ConsultaParametrizacaoPeriferico(std::int32_t itemBalanca) {
    QStringList q{QStringLiteral("SELECT /*ROTINASBALANCA*/")};
    for (const char* c : kColunasSobrepostas)
        q << QStringLiteral("  NVL(PBI.%1, P.%1) %1,").arg(QLatin1String(c));
    for (const char* c : kColunasBalanca)
        q << QStringLiteral("  %1,").arg(QLatin1String(c));
    for (const char* c : kColunasEstacao)
        q << QStringLiteral("  P.%1 %1,").arg(QLatin1String(c));
    q.last().chop(1);
    q << QStringLiteral("FROM KORVA_PCP.PARAMETRO_BALANCA P")
      << QStringLiteral("LEFT JOIN KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = "
                        "PBI.ID_PARAMETRO_BALANCA")
      << QStringLiteral("LEFT JOIN KORVA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA")
      << QStringLiteral("WHERE P.ESTACAO = :NOME_ESTACAO")
      << QStringLiteral("AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    if (itemBalanca != 0)
        q << QStringLiteral("AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    else
        q << QStringLiteral("AND NVL(PBI.PADRAO,1) = 1")
          << QStringLiteral("AND :ITEM_BALANCA = :ITEM_BALANCA");
    return q;
}

namespace {

QString texto(const db::Query& q, const char* coluna) {
    return q.field(QLatin1String(coluna)).asText();
}

std::int32_t inteiro(const db::Query& q, const char* coluna) {
    return std::int32_t(q.field(QLatin1String(coluna)).asInteger());
}

std::int16_t curto(const db::Query& q, const char* coluna) {
    return std::int16_t(q.field(QLatin1String(coluna)).asInteger());
}

double real(const db::Query& q, const char* coluna) {
    return q.field(QLatin1String(coluna)).asFloat();
}

bool igualUm(const db::Query& q, const char* coluna) {
    return q.field(QLatin1String(coluna)).asInteger() == 1;
}

QString maiusculas(const db::Query& q, const char* coluna) {
    return texto(q, coluna).toUpper();
}

QString primeiroCaracter(const db::Query& q, const char* coluna) {
    return texto(q, coluna).left(1);
}

void lerBalanca(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.ArmazenaBuffer = igualUm(q, "ARMAZENA_BUFFER");
    p.Balanca = maiusculas(q, "NOME_MODELO_BALANCA");
    p.TipoRotinaBalanca = maiusculas(q, "ROTINA");
    p.PortaComunicacao = maiusculas(q, "PORTA");
    p.TempoEspera = inteiro(q, "SLEEP");
    p.CaracterEstab = primeiroCaracter(q, "CARACTER_ESTAB");
    p.CaracterOsc = primeiroCaracter(q, "CARACTER_ZERADA");
    p.MascaraStringPeso = texto(q, "MASCARA_STRING_PESO");
    p.UtilizaEstabilizacaoBalanca = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCAO");
    p.TamanhoBuffer = inteiro(q, "TAMANHO_BUFFER");
    p.TamanhoString = inteiro(q, "TAMANHO_STRING");
    p.NumeroDecimais = inteiro(q, "NUMERO_DECIMAIS");
    p.CaracterInicio = inteiro(q, "INICIO_STRING");
    p.CaracterFim = inteiro(q, "FIM_STRING");
    p.PosicoesInicioPeso = inteiro(q, "POSICOES_PESO");
    p.PosicoesInicioEstab = inteiro(q, "POSICOES_ESTAB");
    p.QuantidadeVerificacaoPeso = inteiro(q, "QUANTIDADE_VERIFICACAO_PESO");
    p.VariacaoVerificacaoPeso = double(inteiro(q, "VARIACAO_VERIFICACAO_PESO"));
    p.BitsSegundos = inteiro(q, "BITS_SEGUNDOS");
    p.BitsDados = inteiro(q, "BITS_DADOS");
    p.BitsParada = real(q, "BITS_PARADA");
    p.Paridade = paridadeDoTexto(texto(q, "Paridade"));
    p.ControleFluxo = controleFluxoDoTexto(texto(q, "Controle_Fluxo"));
    p.IntervaloPeso = inteiro(q, "INTERVALO_PESO");
}

void lerLeitor1(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.PortaComunicacaoLeitor = maiusculas(q, "PORTA_LEITOR");
    p.TipoLeitor = texto(q, "TIPO_LEITOR");
    p.StringInicioLeitor = texto(q, "STRING_INICIO_LEITOR");
    p.StringFimLeitor = texto(q, "STRING_FIM_LEITOR");
    p.BitsSegundosLeitor = inteiro(q, "BITS_SEGUNDOS_LEITOR");
    p.BitsDadosLeitor = inteiro(q, "BITS_DADOS_LEITOR");
    p.BitsParadaLeitor = real(q, "BITS_PARADA_LEITOR");
    p.ParidadeLeitor = paridadeDoTexto(texto(q, "Paridade_Leitor"));
    p.ControleFluxoLeitor = controleFluxoDoTexto(texto(q, "Controle_Fluxo_Leitor"));
    p.EnviarFeedBackLeitorSerial = inteiro(q, "ENVIAR_FEEDBACK_LEITOR_SERIAL");
    p.FormaEnvioPeso = inteiro(q, "FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = inteiro(q, "POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = inteiro(q, "TAMANHO_SEQ_PESAGEM");
}

void lerLeitor2(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.AtivaLeitor2 = inteiro(q, "ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = maiusculas(q, "PORTA_LEITOR_2");
    p.TipoLeitor2 = texto(q, "TIPO_LEITOR_2");
    p.StringInicioLeitor2 = texto(q, "STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = texto(q, "STRING_FIM_LEITOR_2");
    p.BitsSegundosLeitor2 = inteiro(q, "BITS_SEGUNDOS_LEITOR_2");
    p.BitsDadosLeitor2 = inteiro(q, "BITS_DADOS_LEITOR_2");
    p.BitsParadaLeitor2 = real(q, "BITS_PARADA_LEITOR_2");
    p.ParidadeLeitor2 = paridadeDoTexto(texto(q, "Paridade_Leitor_2"));
    p.ControleFluxoLeitor2 = controleFluxoDoTexto(texto(q, "Controle_Fluxo_Leitor_2"));
    p.EnviarFeedBackLeitorSerial2 = inteiro(q, "ENV_FEEDBACK_LEITOR_SERIAL_2");
}

void lerLeitorPH(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.PortaComunicacaoLeitorPH = maiusculas(q, "PORTA_LEITOR_PH");
    p.TipoLeitorPH = texto(q, "TIPO_LEITOR_PH");
    p.BitsSegundosLeitorPH = inteiro(q, "BITS_SEGUNDOS_LEITOR_PH");
    p.BitsDadosLeitorPH = inteiro(q, "BITS_DADOS_LEITOR_PH");
    p.BitsParadaLeitorPH = real(q, "BITS_PARADA_LEITOR_PH");
    p.ParidadeLeitorPH = paridadeDoTexto(texto(q, "Paridade_Leitor_PH"));
    p.ControleFluxoLeitorPH = controleFluxoDoTexto(texto(q, "Controle_Fluxo_Leitor_PH"));
    p.TerminalPossuiLeitorPH = inteiro(q, "UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = texto(q, "STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = texto(q, "STRING_FIM_LEITOR_PH");
    p.TamanhoMedicaoPH = inteiro(q, "TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = inteiro(q, "POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = inteiro(q, "NUMERO_DECIMAIS_MEDICAO_PH");
}

void lerClassificacao(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.EquipClasConfirmacaoAuto = igualUm(q, "EQUIP_CLAS_CONFIRMACAO_AUTO");
    p.EquipClasCarcIniStr = texto(q, "EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = texto(q, "EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = maiusculas(q, "EQUIP_CLAS_PORTA");
    p.EquipClasBitsSegundos = inteiro(q, "EQUIP_CLAS_BITS_SEGUNDOS");
    p.EquipClasBitsDados = inteiro(q, "EQUIP_CLAS_BITS_DADOS");
    p.EquipClasBitsParada = double(inteiro(q, "EQUIP_CLAS_BITS_PARADA"));
    p.EquipClasParidade = paridadeDoTexto(texto(q, "EQUIP_CLAS_PARIDADE"));
    p.EquipClasControleFluxo = controleFluxoDoTexto(texto(q, "EQUIP_CLAS_CONTROLE_FLUXO"));
    p.PosicaoInicialToucinho = curto(q, "EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = curto(q, "EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = curto(q, "EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = curto(q, "EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = curto(q, "EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = curto(q, "EQUIP_CLAS_TAMANHO_PCM");
}

void lerTerminal(const db::Query& q, TParametrizacaoPeriferico& p) {
    p.UsaSpoolImpressaoEtiqueta = igualUm(q, "USA_SPOOL_IMPRESSAO_ETIQUETA");
    p.TerminalSemPortaSerial = inteiro(q, "TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = inteiro(q, "UTILIZA_RFID");
    p.ComandoLeituraPrix = curto(q, "COMANDO_LEITURA_BALANCA");
    p.protocoloBalancaPrix = curto(q, "PROTOCOLO_CAPTURA_PESO");
    p.trocarProdBalancaZerada = curto(q, "TROCAR_PROD_BALANCA_ZERADA");
    p.protocoloCapturaPeso = curto(q, "PROTOCOLO_CAPTURA_PESO");
    p.portaImpressora1 = texto(q, "PORTA_IMPRESSORA_1");
    p.portaImpressora2 = texto(q, "PORTA_IMPRESSORA_2");
    p.balancaComunicacao = texto(q, "COMUNICACAO");
    p.balancaIP = texto(q, "IP");
    p.balancaIpPorta = curto(q, "IP_PORTA");
    p.terminalDIF = curto(q, "TERMINAL_DIF");
    p.detectar_porta_serial = curto(q, "detectar_porta_serial");
    p.id_parametro_balanca_item = real(q, "id_parametro_balanca_item");
    p.id_parametro_balanca = real(q, "id_parametro_balanca");
}

} // namespace

TParidadePeriferico paridadeDoTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return ppNenhum;
    if (t == QLatin1String("PAR"))
        return ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QLatin1String("MARCA"))
        return ppMarca;
    return ppEspaco;
}

TControleFluxo controleFluxoDoTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QLatin1String("HARDWARE"))
        return cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return cfSoftware;
    return cfNenhum;
}

void CarregarParametrizacaoPeriferico(std::int32_t codEmpresa, const QString& estacao,
                                      std::int32_t itemBalanca, TParametrizacaoPeriferico& parametrizacao) {
    parametrizacao = TParametrizacaoPeriferico{};
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    for (const QString& linha : ConsultaParametrizacaoPeriferico(itemBalanca))
        q.addSql(linha);
    q.setText(QStringLiteral("NOME_ESTACAO"), estacao);
    q.setInteger(QStringLiteral("CODIGO_EMPRESA"), codEmpresa);
    q.setInteger(QStringLiteral("ITEM_BALANCA"), itemBalanca);
    q.open();
    if (q.isEmpty())
        return;
    TParametrizacaoPeriferico lido;
    lido.Parametrizado = true;
    lerBalanca(q, lido);
    lerLeitor1(q, lido);
    lerLeitor2(q, lido);
    lerLeitorPH(q, lido);
    lerClassificacao(q, lido);
    lerTerminal(q, lido);
    parametrizacao = lido;
}

void CarregarParametrizacaoPeriferico(std::int32_t codEmpresa, const QString& estacao,
                                      TParametrizacaoPeriferico& parametrizacao) {
    CarregarParametrizacaoPeriferico(codEmpresa, estacao, 0, parametrizacao);
}
