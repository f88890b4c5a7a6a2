<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ConferenciaEtiqueta</name>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Printed</translation>
    </message>
</context>
<context>
    <name>LeitorEtiqueta</name>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>Box not found!</translation>
    </message>
    <message>
        <source>Códio de Barras não parametrizado!</source>
        <translation>Barcode layout not set up!</translation>
    </message>
    <message>
        <source>AI do número da caixa nas configurações desconhecido: %1</source>
        <translation>Unknown box number AI in the settings: %1</translation>
    </message>
    <message>
        <source>sem o AI (%1) do número da caixa</source>
        <translation>without the box number AI (%1)</translation>
    </message>
    <message>
        <source>⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO</source>
        <translation>⚠ CAUTION: LABEL DIFFERS FROM THE RECORD</translation>
    </message>
    <message>
        <source>%1: etiqueta %2 | cadastro %3</source>
        <translation>%1: label %2 | record %3</translation>
    </message>
</context>
<context>
    <name>LeituraCodigo</name>
    <message>
        <source>Leitor serial</source>
        <translation>Serial scanner</translation>
    </message>
    <message>
        <source>Digitado</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>GS inicial</source>
        <translation>leading GS</translation>
    </message>
    <message>
        <source>separadores GS</source>
        <translation>GS separators</translation>
    </message>
    <message>
        <source>forma impressa (AI entre parênteses)</source>
        <translation>printed form (AIs in parentheses)</translation>
    </message>
    <message>
        <source>sem marca (nenhum layout para o tamanho)</source>
        <translation>unmarked (no layout for the length)</translation>
    </message>
    <message>
        <source>Caixa encontrada</source>
        <translation>Box found</translation>
    </message>
    <message>
        <source>Caixa não localizada</source>
        <translation>Box not found</translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation>Invalid code</translation>
    </message>
    <message>
        <source>Sem layout para o tamanho</source>
        <translation>No layout for the length</translation>
    </message>
    <message>
        <source>Erro do banco de dados</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Em andamento</source>
        <translation>In progress</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>RegistroLeituras</name>
    <message>
        <source>Leitor</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Digitada</source>
        <translation>Typed</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>SinalLeitura</name>
    <message>
        <source>Localizada</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Não localizada</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation>Invalid code</translation>
    </message>
    <message>
        <source>Sem layout</source>
        <translation>No layout</translation>
    </message>
    <message>
        <source>Leitura repetida</source>
        <translation>Repeated read</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PARE</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>CAUTION</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiqueta</name>
    <message>
        <source>Leitura</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation>Type Manually</translation>
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Stock Room</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Pallet State</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation>Finds a Label</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation>&lt;F9&gt; &amp;Find</translation>
    </message>
    <message>
        <source>Pacote de recolhimento do lote da caixa</source>
        <translation>Recall pack of the box&apos;s lot</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Rastreabilidade</source>
        <translation>&lt;F8&gt; Traceability</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Histórico de endereçamento da caixa</source>
        <translation>&lt;F3&gt; Storage address history of the box</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Detalhes</source>
        <translation>&lt;F2&gt; Details</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o leitor na porta: </source>
        <translation>The scanner could not be started on the port: </translation>
    </message>
    <message>
        <source>Leitor desconectado da porta: </source>
        <translation>Scanner disconnected from the port: </translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Geração do pacote cancelada.</source>
        <translation>Pack generation cancelled.</translation>
    </message>
    <message>
        <source>Pacote de recolhimento gravado:
%1
%2</source>
        <translation>Recall pack written:
%1
%2</translation>
    </message>
    <message>
        <source>Consulta Etiqueta</source>
        <translation>Label Query</translation>
    </message>
    <message>
        <source>&lt;F10&gt; &amp;Sair</source>
        <translation>&lt;F10&gt; E&amp;xit</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver os detalhes.</source>
        <translation>No box on screen: read a label to see its details.</translation>
    </message>
    <message>
        <source>A caixa na tela não tem endereço.</source>
        <translation>The box on screen has no storage address.</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver o histórico de endereçamento.</source>
        <translation>No box on screen: read a label to see its storage address history.</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para gerar o pacote de rastreabilidade.</source>
        <translation>No box on screen: read a label to write the traceability pack.</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation>Lot/Reception</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation>Traceability Details</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation>The label given has no details!</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Exit Date</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation>Storage Address History</translation>
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation>Label without Storage Address History!</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaLeitura</name>
    <message>
        <source>Texto lido</source>
        <translation>Text read</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation>Box number</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Layout da planta %1 (código de %2 caracteres)</source>
        <translation>Plant layout %1 (code of %2 characters)</translation>
    </message>
    <message>
        <source>; há outros layouts para o tamanho (%1), não usados</source>
        <translation>; other layouts exist for the length (%1), not used</translation>
    </message>
    <message>
        <source>; o layout tem %1 item(ns) NUMERO_CAIXA a mais, não usados</source>
        <translation>; the layout has %1 more NUMERO_CAIXA item(s), not used</translation>
    </message>
    <message>
        <source>Nenhum layout para o tamanho</source>
        <translation>No layout for the length</translation>
    </message>
    <message>
        <source>posição %1, %2 dígitos</source>
        <translation>position %1, %2 digits</translation>
    </message>
    <message>
        <source>não há</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Inspetor de Leitura</source>
        <translation>Reading Inspector</translation>
    </message>
    <message>
        <source>Nenhuma leitura desde que a tela abriu.</source>
        <translation>No read since the screen opened.</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>nada cortado</source>
        <translation>nothing cut</translation>
    </message>
    <message>
        <source>%1 (posição %2, %3 caracteres)</source>
        <translation>%1 (position %2, %3 characters)</translation>
    </message>
    <message>
        <source>⚠ %1: etiqueta %2 | cadastro %3</source>
        <translation>⚠ %1: label %2 | record %3</translation>
    </message>
    <message>
        <source>etiqueta confere com o cadastro</source>
        <translation>label agrees with the record</translation>
    </message>
    <message>
        <source>IMPRIME_EMPRESA da empresa</source>
        <translation>the company&apos;s IMPRIME_EMPRESA</translation>
    </message>
    <message>
        <source> (soma o código da fábrica)</source>
        <translation> (adds the factory code)</translation>
    </message>
    <message>
        <source>AI do número da caixa</source>
        <translation>Box number AI</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Mostra o texto do erro como o banco de dados ou o sistema o deu, para o suporte técnico</source>
        <translation>Shows the error&apos;s text as the database or the system gave it, for technical support</translation>
    </message>
    <message>
        <source>&amp;Informações técnicas</source>
        <translation>Technical &amp;information</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o erro. Tente novamente e, se o problema continuar, informe o suporte técnico (botão &quot;Informações técnicas&quot;).</source>
        <translation>The operation could not be completed, and the database did not answer to describe the error. Try again and, if the problem persists, tell technical support (button &quot;Technical information&quot;).</translation>
    </message>
    <message>
        <source>A estação perdeu a conexão com o banco de dados e está reconectando. Aguarde alguns instantes e leia a etiqueta de novo.</source>
        <translation>The station lost its connection to the database and is reconnecting. Wait a few moments and read the label again.</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source> a </source>
        <comment>a period: from the first day to the last</comment>
        <translation> to </translation>
    </message>
</context>
<context>
    <name>TF_RegistroLeituras</name>
    <message>
        <source>Salva o registro como CSV</source>
        <translation>Saves the log as CSV</translation>
    </message>
    <message>
        <source>Salvar CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Texto lido</source>
        <translation>Text read</translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation>Box number</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registro de Leituras</source>
        <translation>Scan Log</translation>
    </message>
    <message>
        <source>Leituras: %1</source>
        <translation>Reads: %1</translation>
    </message>
    <message>
        <source>Não foi possível salvar o registro em %1: %2</source>
        <translation>The log could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>Salvar registro de leituras</source>
        <translation>Save scan log</translation>
    </message>
    <message>
        <source>leituras.csv</source>
        <translation>scan-log.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Todos os arquivos (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>gs1</name>
    <message>
        <source>escape % incompleto na posição %1</source>
        <translation>incomplete % escape at position %1</translation>
    </message>
    <message>
        <source>URI sem chave primária GS1 no caminho</source>
        <translation>URI without a GS1 primary key in the path</translation>
    </message>
    <message>
        <source>URI com qualificadores de (%1) fora da ordem do GS1: %2</source>
        <translation>URI with qualifiers of (%1) out of GS1 order: %2</translation>
    </message>
    <message>
        <source>AI (%1) desconhecido na posição %2</source>
        <translation>Unknown AI (%1) at position %2</translation>
    </message>
    <message>
        <source>AI (%1) não pode vir como atributo da URI</source>
        <translation>AI (%1) cannot come as a URI attribute</translation>
    </message>
    <message>
        <source>caractere não permitido numa URI na posição %1</source>
        <translation>character not allowed in a URI at position %1</translation>
    </message>
    <message>
        <source>URI sem servidor</source>
        <translation>URI without a host</translation>
    </message>
    <message>
        <source>AI entre parênteses esperado na posição %1</source>
        <translation>AI in parentheses expected at position %1</translation>
    </message>
    <message>
        <source>tamanho predefinido</source>
        <translation>predefined length</translation>
    </message>
    <message>
        <source>até o separador GS</source>
        <translation>up to the GS separator</translation>
    </message>
    <message>
        <source>até o fim do código</source>
        <translation>up to the end of the code</translation>
    </message>
    <message>
        <source>até o próximo AI entre parênteses</source>
        <translation>up to the next AI in parentheses</translation>
    </message>
    <message>
        <source>caminho da URI Digital Link</source>
        <translation>Digital Link URI path</translation>
    </message>
    <message>
        <source>atributo da URI Digital Link</source>
        <translation>Digital Link URI attribute</translation>
    </message>
    <message>
        <source>nenhum elemento GS1</source>
        <translation>no GS1 element</translation>
    </message>
    <message>
        <source>AI (%1) pede %2 caracteres, veio com %3</source>
        <translation>AI (%1) needs %2 characters, came with %3</translation>
    </message>
    <message>
        <source>AI (%1) pede de %2 a %3 caracteres, veio com %4</source>
        <translation>AI (%1) needs %2 to %3 characters, came with %4</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>AI (%1): a parte %2 do valor pede %3 caracteres</source>
        <translation>AI (%1): part %2 of the value needs %3 characters</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>AI (%1) com caractere fora do padrão (%2) na posição %3 do valor: %4</source>
        <translation>AI (%1) with a character outside the standard (%2) at position %3 of the value: %4</translation>
    </message>
    <message>
        <source>AI (%1) %2: %3</source>
        <translation>AI (%1) %2: %3</translation>
    </message>
    <message>
        <source>AI (%1) repetido com outro valor: %2 e %3</source>
        <translation>AI (%1) repeated with another value: %2 and %3</translation>
    </message>
    <message>
        <source>AI (%1) não pode vir com (%2)</source>
        <translation>AI (%1) cannot come with (%2)</translation>
    </message>
    <message>
        <source>AI (%1) pede %2</source>
        <translation>AI (%1) requires %2</translation>
    </message>
    <message>
        <source>AI esperado na posição %1</source>
        <translation>AI expected at position %1</translation>
    </message>
    <message>
        <source>SSCC (código seriado da unidade logística)</source>
        <translation>SSCC</translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>GTIN dos itens contidos</source>
        <translation>CONTENT</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>BATCH/LOT</translation>
    </message>
    <message>
        <source>Data de produção</source>
        <translation>PROD DATE</translation>
    </message>
    <message>
        <source>Data de vencimento do pagamento</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <source>Data de embalagem</source>
        <translation>PACK DATE</translation>
    </message>
    <message>
        <source>Consumir preferencialmente até</source>
        <translation>BEST BEFORE or BEST BY</translation>
    </message>
    <message>
        <source>Vender até</source>
        <translation>SELL BY</translation>
    </message>
    <message>
        <source>Data de validade</source>
        <translation>USE BY or EXPIRY</translation>
    </message>
    <message>
        <source>Variante do produto</source>
        <translation>VARIANT</translation>
    </message>
    <message>
        <source>Número de série</source>
        <translation>SERIAL</translation>
    </message>
    <message>
        <source>Identificação adicional do produto</source>
        <translation>ADDITIONAL ID</translation>
    </message>
    <message>
        <source>Código do produto no cliente</source>
        <translation>CUST. PART No.</translation>
    </message>
    <message>
        <source>Referência de origem</source>
        <translation>REF. TO SOURCE</translation>
    </message>
    <message>
        <source>Quantidade variável</source>
        <translation>VAR. COUNT</translation>
    </message>
    <message>
        <source>Peso líquido (kg)</source>
        <translation>NET WEIGHT (kg)</translation>
    </message>
    <message>
        <source>Peso líquido (lb)</source>
        <translation>NET WEIGHT (lb)</translation>
    </message>
    <message>
        <source>Peso bruto (kg)</source>
        <translation>GROSS WEIGHT (kg)</translation>
    </message>
    <message>
        <source>Peso bruto (lb)</source>
        <translation>GROSS WEIGHT (lb)</translation>
    </message>
    <message>
        <source>Quantidade de itens contidos</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>Preço a pagar (moeda local)</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>Preço a pagar com moeda ISO</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>Número do pedido do cliente</source>
        <translation>ORDER NUMBER</translation>
    </message>
    <message>
        <source>Entregar em (GLN)</source>
        <translation>SHIP TO LOC</translation>
    </message>
    <message>
        <source>GLN do local físico</source>
        <translation>LOC No.</translation>
    </message>
    <message>
        <source>País de origem</source>
        <translation>ORIGIN</translation>
    </message>
    <message>
        <source>País de processamento inicial</source>
        <translation>COUNTRY - INITIAL PROCESS</translation>
    </message>
    <message>
        <source>País de processamento</source>
        <translation>COUNTRY - PROCESS</translation>
    </message>
    <message>
        <source>País de desmontagem</source>
        <translation>COUNTRY - DISASSEMBLY</translation>
    </message>
    <message>
        <source>País de toda a cadeia de processamento</source>
        <translation>COUNTRY - FULL PROCESS</translation>
    </message>
    <message>
        <source>Classificação de carcaças e cortes (UN/ECE)</source>
        <translation>MEAT CUT</translation>
    </message>
    <message>
        <source>Data e hora de validade</source>
        <translation>EXPIRY TIME</translation>
    </message>
    <message>
        <source>Data do primeiro congelamento</source>
        <translation>FIRST FREEZE DATE</translation>
    </message>
    <message>
        <source>Data de abate ou colheita</source>
        <translation>HARVEST DATE</translation>
    </message>
    <message>
        <source>Número de aprovação do processador</source>
        <translation>PROCESSOR # s</translation>
    </message>
    <message>
        <source>Data e hora de produção</source>
        <translation>PROD TIME</translation>
    </message>
    <message>
        <source>Informação interna da empresa</source>
        <translation>INTERNAL</translation>
    </message>
    <message>
        <source>não é uma data AAMMDD</source>
        <translation>is not a YYMMDD date</translation>
    </message>
    <message>
        <source>%1 não é uma data AAMMDD%2</source>
        <translation>%1 is not a YYMMDD date%2</translation>
    </message>
    <message>
        <source> (dia 00 não vale aqui)</source>
        <translation> (day 00 is not allowed here)</translation>
    </message>
    <message>
        <source>%1 não é uma data AAAAMMDD</source>
        <translation>%1 is not a YYYYMMDD date</translation>
    </message>
    <message>
        <source>%1 não é %2</source>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <source>dígito verificador errado</source>
        <translation>wrong check digit</translation>
    </message>
    <message>
        <source>par de caracteres de verificação errado</source>
        <translation>wrong check character pair</translation>
    </message>
    <message>
        <source>não começa por um prefixo de empresa GS1</source>
        <translation>does not start with a GS1 Company Prefix</translation>
    </message>
    <message>
        <source>não traz um prefixo de empresa GS1</source>
        <translation>does not contain a GS1 Company Prefix</translation>
    </message>
    <message>
        <source>%1 não é uma hora HHMM</source>
        <translation>%1 is not an HHMM time</translation>
    </message>
    <message>
        <source>uma hora</source>
        <translation>an hour</translation>
    </message>
    <message>
        <source>um minuto</source>
        <translation>a minute</translation>
    </message>
    <message>
        <source>um segundo</source>
        <translation>a second</translation>
    </message>
    <message>
        <source>%1 não é um país ISO 3166</source>
        <translation>%1 is not an ISO 3166 country</translation>
    </message>
    <message>
        <source>%1 não é uma moeda ISO 4217</source>
        <translation>%1 is not an ISO 4217 currency</translation>
    </message>
    <message>
        <source>não é um sexo ISO 5218</source>
        <translation>is not an ISO 5218 sex</translation>
    </message>
    <message>
        <source>com um %-escape incompleto</source>
        <translation>with an incomplete %-escape</translation>
    </message>
    <message>
        <source>pede 0 ou 1</source>
        <translation>requires 0 or 1</translation>
    </message>
    <message>
        <source>pede &quot;-&quot;</source>
        <translation>requires &quot;-&quot;</translation>
    </message>
    <message>
        <source>pede 0</source>
        <translation>requires 0</translation>
    </message>
    <message>
        <source>não pode ser zero</source>
        <translation>cannot be zero</translation>
    </message>
    <message>
        <source>pede 0, 1 ou 9</source>
        <translation>requires 0, 1 or 9</translation>
    </message>
    <message>
        <source>não pode começar por zero</source>
        <translation>cannot start with zero</translation>
    </message>
    <message>
        <source>pede ao menos um caractere que não seja dígito</source>
        <translation>requires at least one non-digit character</translation>
    </message>
    <message>
        <source>%1 não é peça de um total</source>
        <translation>%1 is not a piece of a total</translation>
    </message>
    <message>
        <source>%1 não é posição/total</source>
        <translation>%1 is not position/total</translation>
    </message>
    <message>
        <source>índice de importador inválido</source>
        <translation>invalid importer index</translation>
    </message>
    <message>
        <source>%1 não é um tipo de mídia</source>
        <translation>%1 is not a media type</translation>
    </message>
    <message>
        <source>uma latitude</source>
        <translation>a latitude</translation>
    </message>
    <message>
        <source>%1 não é uma longitude</source>
        <translation>%1 is not a longitude</translation>
    </message>
    <message>
        <source>IBAN inválido</source>
        <translation>invalid IBAN</translation>
    </message>
    <message>
        <source>dígitos</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>conjunto de 82 caracteres do GS1</source>
        <translation>GS1 82-character set</translation>
    </message>
    <message>
        <source>conjunto de 39 caracteres do GS1</source>
        <translation>GS1 39-character set</translation>
    </message>
</context>
<context>
    <name>recall</name>
    <message>
        <source>Estornadas ou excluídas</source>
        <translation>Reversed or deleted</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Consumidas em O.P.</source>
        <translation>Consumed in a production order</translation>
    </message>
    <message>
        <source>Requisitadas</source>
        <translation>Requisitioned</translation>
    </message>
    <message>
        <source>Enviadas para armazenagem</source>
        <translation>Sent to storage</translation>
    </message>
    <message>
        <source>Expedidas e faturadas</source>
        <translation>Shipped and invoiced</translation>
    </message>
    <message>
        <source>Expedidas sem faturamento</source>
        <translation>Shipped, not invoiced</translation>
    </message>
    <message>
        <source>Em estoque, bloqueadas</source>
        <translation>In stock, blocked</translation>
    </message>
    <message>
        <source>Em estoque, devolvidas por cliente</source>
        <translation>In stock, returned by a customer</translation>
    </message>
    <message>
        <source>Em estoque, livres</source>
        <translation>In stock, free</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Total em estoque (livres, devolvidas e bloqueadas)</source>
        <translation>Total in stock (free, returned and blocked)</translation>
    </message>
    <message>
        <source>Total expedidas (com e sem faturamento)</source>
        <translation>Total shipped (invoiced or not)</translation>
    </message>
    <message>
        <source>Recepção %1</source>
        <translation>Receiving %1</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Pacote Emitido Em</source>
        <translation>Pack Made At</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>CNPJ Empresa</source>
        <translation>Company CNPJ</translation>
    </message>
    <message>
        <source>SIF Empresa</source>
        <translation>Company SIF</translation>
    </message>
    <message>
        <source>Tipo de Lote</source>
        <translation>Lot Kind</translation>
    </message>
    <message>
        <source>Ordem Produção do Lote</source>
        <translation>Lot Production Order</translation>
    </message>
    <message>
        <source>Recepção do Lote</source>
        <translation>Lot Receiving</translation>
    </message>
    <message>
        <source>Produto do Lote</source>
        <translation>Lot Product</translation>
    </message>
    <message>
        <source>Caixa de Partida</source>
        <translation>Starting Box</translation>
    </message>
    <message>
        <source>Emitido por (Login)</source>
        <translation>Made By (Login)</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Usuário do Sistema</source>
        <translation>System User</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Dias de Produção</source>
        <translation>Production Days</translation>
    </message>
    <message>
        <source>Validade De</source>
        <translation>Valid From</translation>
    </message>
    <message>
        <source>Validade Até</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Nota do Fornecedor</source>
        <translation>Supplier Invoice</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Peso Líquido (kg)</source>
        <translation>Net Weight (kg)</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Labelled</translation>
    </message>
    <message>
        <source>SIF Caixa</source>
        <translation>Box SIF</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Última Operação</source>
        <translation>Last Operation</translation>
    </message>
    <message>
        <source>Data Operação</source>
        <translation>Operation Date</translation>
    </message>
    <message>
        <source>Onde Está</source>
        <translation>Where It Is</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Stock Room</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Pallet Status</translation>
    </message>
    <message>
        <source>Tipo Entrega</source>
        <translation>Delivery Kind</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Data Pedido</source>
        <translation>Order Date</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Shipping Date</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Faturamento</source>
        <translation>Invoice Date</translation>
    </message>
    <message>
        <source>Código Cliente</source>
        <translation>Customer Code</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>CNPJ/CPF Cliente</source>
        <translation>Customer CNPJ/CPF</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Origin Kind</translation>
    </message>
    <message>
        <source>Data Origem</source>
        <translation>Origin Date</translation>
    </message>
    <message>
        <source>Referência Origem</source>
        <translation>Origin Reference</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>Origin SIF</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Primeira Entrega</source>
        <translation>First Delivery</translation>
    </message>
    <message>
        <source>Última Entrega</source>
        <translation>Last Delivery</translation>
    </message>
    <message>
        <source>Lote do fornecedor</source>
        <translation>Supplier&apos;s lot</translation>
    </message>
    <message>
        <source>Lote de produção</source>
        <translation>Production lot</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Gravando a planilha</source>
        <translation>Writing the spreadsheet</translation>
    </message>
    <message>
        <source>A pasta %1 não existe</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>Gravando os arquivos</source>
        <translation>Writing the files</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>Box not found!</translation>
    </message>
    <message>
        <source>Caixa sem ordem de produção nem recepção de fornecedor: não há lote a rastrear.</source>
        <translation>Box without a production order or a supplier receiving: there is no lot to trace.</translation>
    </message>
    <message>
        <source>%1 - Série: %2 (sem nota de entrada)</source>
        <translation>%1 - Series: %2 (no entry invoice)</translation>
    </message>
    <message>
        <source>Localizando o lote</source>
        <translation>Finding the lot</translation>
    </message>
    <message>
        <source>Origem do lote</source>
        <translation>Where the lot came from</translation>
    </message>
    <message>
        <source>Caixas do lote</source>
        <translation>The lot&apos;s boxes</translation>
    </message>
    <message>
        <source>Expedições e faturamento</source>
        <translation>Shipping and invoicing</translation>
    </message>
    <message>
        <source>Montando o PDF</source>
        <translation>Laying out the PDF</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cargo / Função</source>
        <translation>Position / role</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Elaborado por</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Conferido por</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Aprovado por</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Produzida na O.P. %1</source>
        <translation>Made in production order %1</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>(usuário não identificado)</source>
        <translation>(user not identified)</translation>
    </message>
    <message>
        <source>%1 por %2 na estação %3 (login %4)</source>
        <translation>%1 by %2 on station %3 (login %4)</translation>
    </message>
    <message>
        <source>Pallet %1</source>
        <translation>Pallet %1</translation>
    </message>
    <message>
        <source>Em estoque, sem endereço registrado</source>
        <translation>In stock, no address recorded</translation>
    </message>
    <message>
        <source>Cliente não registrado</source>
        <translation>Customer not recorded</translation>
    </message>
    <message>
        <source>Cliente %1</source>
        <translation>Customer %1</translation>
    </message>
    <message>
        <source>Pedido %1</source>
        <translation>Order %1</translation>
    </message>
    <message>
        <source>NF %1 de %2</source>
        <translation>Invoice %1 of %2</translation>
    </message>
    <message>
        <source>expedida em %1</source>
        <translation>shipped on %1</translation>
    </message>
    <message>
        <source>Armazenagem externa</source>
        <translation>Outside storage</translation>
    </message>
    <message>
        <source>Requisição %1</source>
        <translation>Requisition %1</translation>
    </message>
    <message>
        <source>Consumida na O.P. %1</source>
        <translation>Consumed in production order %1</translation>
    </message>
    <message>
        <source>Cancelada: fora do estoque</source>
        <translation>Cancelled: out of stock</translation>
    </message>
    <message>
        <source>CNPJ %1</source>
        <translation>CNPJ %1</translation>
    </message>
    <message>
        <source>SIF %1</source>
        <translation>SIF %1</translation>
    </message>
    <message>
        <source>Tipo de lote</source>
        <translation>Lot kind</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Nota do fornecedor</source>
        <translation>Supplier invoice</translation>
    </message>
    <message>
        <source>SIF de origem</source>
        <translation>Origin SIF</translation>
    </message>
    <message>
        <source>Abate na origem</source>
        <translation>Slaughtered at the origin</translation>
    </message>
    <message>
        <source>Produto da caixa de partida</source>
        <translation>Product of the starting box</translation>
    </message>
    <message>
        <source>Ordem de produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>não cadastrado no sistema da planta</source>
        <translation>not recorded in the plant&apos;s system</translation>
    </message>
    <message>
        <source>Lotes das etiquetas</source>
        <translation>Label lots</translation>
    </message>
    <message>
        <source>Dias de produção</source>
        <translation>Production days</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establishment</translation>
    </message>
    <message>
        <source>Caixa de partida</source>
        <translation>Starting box</translation>
    </message>
    <message>
        <source>Emitido em</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Identificação do lote</source>
        <translation>The lot</translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote do Fornecedor</source>
        <translation>Traceability - Recall Pack of the Supplier&apos;s Lot</translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote</source>
        <translation>Traceability - Recall Pack of the Lot</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1 - Recepção %2 - Fornecedor %3 - %4 - Caixa de partida %5</source>
        <translation>%1 - Receiving %2 - Supplier %3 - %4 - Starting box %5</translation>
    </message>
    <message>
        <source>%1 - O.P. %2 - Produto %3 - Lotes %4 - Caixa de partida %5</source>
        <translation>%1 - Production order %2 - Product %3 - Lots %4 - Starting box %5</translation>
    </message>
    <message>
        <source>Emitido em %1</source>
        <translation>Made %1</translation>
    </message>
    <message>
        <source>Aprovação do pacote</source>
        <translation>Approval of the pack</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Conferência: as situações somam %1 caixas e %2 kg; produzidas: %3 caixas e %4 kg.</source>
        <translation>Check: the standings add up to %1 boxes and %2 kg; produced: %3 boxes and %4 kg.</translation>
    </message>
    <message>
        <source>Balanço de massa das caixas recebidas</source>
        <translation>Mass balance of the received boxes</translation>
    </message>
    <message>
        <source>Balanço de massa das caixas produzidas com o lote</source>
        <translation>Mass balance of the boxes made of the lot</translation>
    </message>
    <message>
        <source>Balanço de massa</source>
        <translation>Mass balance</translation>
    </message>
    <message>
        <source>Cadeia: origem → abate → lote → pallets → pedidos → clientes</source>
        <translation>Chain: origin → slaughter → lot → pallets → orders → customers</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Lote / Recepção / O.P.</source>
        <translation>Lot / Receiving / Order</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Qtd.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Origem (um passo atrás)</source>
        <translation>Origin (one step back)</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Cidade / UF</source>
        <translation>Town / state</translation>
    </message>
    <message>
        <source>Primeira entrega</source>
        <translation>First delivery</translation>
    </message>
    <message>
        <source>Última entrega</source>
        <translation>Last delivery</translation>
    </message>
    <message>
        <source>Clientes alcançados (um passo à frente), por quilos</source>
        <translation>Customers reached (one step forward), by kilograms</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Nota fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Expedições e notas fiscais</source>
        <translation>Shipments and invoices</translation>
    </message>
    <message>
        <source>Peso líq. (kg)</source>
        <translation>Net wt. (kg)</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Última operação</source>
        <translation>Last operation</translation>
    </message>
    <message>
        <source>Onde está agora</source>
        <translation>Where it is now</translation>
    </message>
    <message>
        <source>(O.P. %1)</source>
        <translation>(order %1)</translation>
    </message>
    <message>
        <source>(recebida)</source>
        <translation>(received)</translation>
    </message>
    <message>
        <source>Caixas do lote: onde estão agora</source>
        <translation>The lot&apos;s boxes: where they are now</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Bloqueada após a expedição</source>
        <translation>Blocked after shipping</translation>
    </message>
    <message>
        <source>Preparando o pacote de recolhimento...</source>
        <translation>Preparing the recall pack...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>+ %1 outros</source>
        <translation>+ %1 others</translation>
    </message>
    <message>
        <source>1 caixa</source>
        <translation>1 box</translation>
    </message>
    <message>
        <source>%1 caixas</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <source>Lote de abate %1</source>
        <translation>Slaughter lot %1</translation>
    </message>
    <message>
        <source>Sem pallet</source>
        <translation>No pallet</translation>
    </message>
    <message>
        <source>origens</source>
        <translation>origins</translation>
    </message>
    <message>
        <source>lotes</source>
        <translation>lots</translation>
    </message>
    <message>
        <source>caixas</source>
        <translation>boxes</translation>
    </message>
    <message>
        <source>entregas</source>
        <translation>deliveries</translation>
    </message>
</context>
</TS>
