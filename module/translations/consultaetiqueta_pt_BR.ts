<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>Module</name>
    <message>
        <source>Aviso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Período:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emissão:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pag.:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ConsultaEtiqueta</name>
    <message>
        <source>Leitura</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Produto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCRICAO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NUMERO_LOTE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QUANTIDADE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PESO_BRUTO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tara</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TARA_TOTAL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PESO_LIQUIDO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALMOXARIFADO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Câmara</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CAMARA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID_TABELA_PCP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SIF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CODIGO_SIF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Produção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DATA_PRODUCAO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DATA_ETIQUETA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Validade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DATA_VALIDADE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pallet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID_PALLET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SITUACAO_PALLET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Habilitação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SIGLA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Histórico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detalhes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pacote de recolhimento do lote da caixa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;F8&gt; Rastreabilidade</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Data Abate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Procedência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Peso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Data Entrada</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Saída</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Câmara</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaLeitura</name>
    <message>
        <source>Texto lido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tamanho</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Regra</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Número da caixa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Conferência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mostra o texto do erro como o banco de dados ou o sistema o deu, para o suporte técnico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Informações técnicas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o erro. Tente novamente e, se o problema continuar, informe o suporte técnico (botão "Informações técnicas").</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Conteúdo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iniciado por</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finalizado por</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ativos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inativos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Imprimir o relatório</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> a </source>
        <comment>a period: from the first day to the last</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_RegistroLeituras</name>
    <message>
        <source>Salva o registro como CSV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Salvar CSV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texto lido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Número da caixa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Registro de Leituras</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leituras: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não foi possível salvar o registro em %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Salvar registro de leituras</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>leituras.csv</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV (*.csv);;Todos os arquivos (*)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
