<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>ConferenciaEtiqueta</name>
    <message>
        <source>Peso Líquido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeitorEtiqueta</name>
    <message>
        <source>Código de barra inválido !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Códio de Barras não parametrizado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI do número da caixa nas configurações desconhecido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sem o AI (%1) do número da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: etiqueta %2 | cadastro %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeituraCodigo</name>
    <message>
        <source>Leitor serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>separadores GS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forma impressa (AI entre parênteses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sem marca (nenhum layout para o tamanho)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa encontrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa não localizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem layout para o tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro do banco de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em andamento</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation type="unfinished"></translation>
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
    <name>RegistroLeituras</name>
    <message>
        <source>Leitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitada</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinalLeitura</name>
    <message>
        <source>Localizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não localizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitura repetida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiqueta</name>
    <message>
        <source>Leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacote de recolhimento do lote da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;F8&gt; Rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;F3&gt; Histórico de endereçamento da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;F2&gt; Detalhes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível iniciar o leitor na porta: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitor desconectado da porta: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geração do pacote cancelada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacote de recolhimento gravado:
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulta Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;F10&gt; &amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver os detalhes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A caixa na tela não tem endereço.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver o histórico de endereçamento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para gerar o pacote de rastreabilidade.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Data Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Data Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaLeitura</name>
    <message>
        <source>Texto lido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout da planta %1 (código de %2 caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; há outros layouts para o tamanho (%1), não usados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; o layout tem %1 item(ns) NUMERO_CAIXA a mais, não usados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout para o tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posição %1, %2 dígitos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não há</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspetor de Leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma leitura desde que a tela abriu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nada cortado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (posição %2, %3 caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ %1: etiqueta %2 | cadastro %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etiqueta confere com o cadastro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPRIME_EMPRESA da empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (soma o código da fábrica)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI do número da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra o texto do erro como o banco de dados ou o sistema o deu, para o suporte técnico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Informações técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o erro. Tente novamente e, se o problema continuar, informe o suporte técnico (botão &quot;Informações técnicas&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A estação perdeu a conexão com o banco de dados e está reconectando. Aguarde alguns instantes e leia a etiqueta de novo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Imprimir o relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a </source>
        <comment>a period: from the first day to the last</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_RegistroLeituras</name>
    <message>
        <source>Salva o registro como CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto lido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro de Leituras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leituras: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível salvar o registro em %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar registro de leituras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leituras.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv);;Todos os arquivos (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gs1</name>
    <message>
        <source>escape % incompleto na posição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI sem chave primária GS1 no caminho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI com qualificadores de (%1) fora da ordem do GS1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) desconhecido na posição %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) não pode vir como atributo da URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractere não permitido numa URI na posição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI sem servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI entre parênteses esperado na posição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tamanho predefinido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>até o separador GS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>até o fim do código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>até o próximo AI entre parênteses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caminho da URI Digital Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atributo da URI Digital Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhum elemento GS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) pede %2 caracteres, veio com %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) pede de %2 a %3 caracteres, veio com %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ou </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1): a parte %2 do valor pede %3 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) com caractere fora do padrão (%2) na posição %3 do valor: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) repetido com outro valor: %2 e %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) não pode vir com (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI (%1) pede %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI esperado na posição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSCC (código seriado da unidade logística)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GTIN dos itens contidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de vencimento do pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de embalagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumir preferencialmente até</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vender até</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de validade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante do produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificação adicional do produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código do produto no cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referência de origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade variável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso líquido (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso líquido (lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso bruto (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso bruto (lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade de itens contidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preço a pagar (moeda local)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preço a pagar com moeda ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do pedido do cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entregar em (GLN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLN do local físico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País de origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País de processamento inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País de processamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País de desmontagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País de toda a cadeia de processamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificação de carcaças e cortes (UN/ECE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e hora de validade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do primeiro congelamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de abate ou colheita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de aprovação do processador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e hora de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação interna da empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não é uma data AAMMDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é uma data AAMMDD%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (dia 00 não vale aqui)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é uma data AAAAMMDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dígito verificador errado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par de caracteres de verificação errado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não começa por um prefixo de empresa GS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não traz um prefixo de empresa GS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é uma hora HHMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uma hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um minuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um segundo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é um país ISO 3166</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é uma moeda ISO 4217</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não é um sexo ISO 5218</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>com um %-escape incompleto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pede 0 ou 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pede &quot;-&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pede 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não pode ser zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pede 0, 1 ou 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não pode começar por zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pede ao menos um caractere que não seja dígito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é peça de um total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é posição/total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>índice de importador inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é um tipo de mídia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uma latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é uma longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dígitos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conjunto de 82 caracteres do GS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conjunto de 39 caracteres do GS1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recall</name>
    <message>
        <source>Estornadas ou excluídas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumidas em O.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisitadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviadas para armazenagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedidas e faturadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedidas sem faturamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em estoque, bloqueadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em estoque, devolvidas por cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em estoque, livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total em estoque (livres, devolvidas e bloqueadas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total expedidas (com e sem faturamento)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepção %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacote Emitido Em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNPJ Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem Produção do Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepção do Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produto do Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa de Partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitido por (Login)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuário do Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validade De</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validade Até</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota do Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Líquido (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF Caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onde Está</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Faturamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNPJ/CPF Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referência Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primeira Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote do fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravando a planilha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pasta %1 não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravando os arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa sem ordem de produção nem recepção de fornecedor: não há lote a rastrear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Série: %2 (sem nota de entrada)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizando o lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem do lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixas do lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedições e faturamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montando o PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargo / Função</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferido por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aprovado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produzida na O.P. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(usuário não identificado)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 por %2 na estação %3 (login %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em estoque, sem endereço registrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente não registrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliente %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedido %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NF %1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expedida em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armazenagem externa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requisição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumida na O.P. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelada: fora do estoque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNPJ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota do fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF de origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abate na origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produto da caixa de partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não cadastrado no sistema da planta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotes das etiquetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixa de partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitido em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificação do lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote do Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Recepção %2 - Fornecedor %3 - %4 - Caixa de partida %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - O.P. %2 - Produto %3 - Lotes %4 - Caixa de partida %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitido em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aprovação do pacote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferência: as situações somam %1 caixas e %2 kg; produzidas: %3 caixas e %4 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanço de massa das caixas recebidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanço de massa das caixas produzidas com o lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanço de massa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadeia: origem → abate → lote → pallets → pedidos → clientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote / Recepção / O.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origem (um passo atrás)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cidade / UF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primeira entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clientes alcançados (um passo à frente), por quilos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota fiscal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expedições e notas fiscais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso líq. (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onde está agora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(O.P. %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recebida)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caixas do lote: onde estão agora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueada após a expedição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando o pacote de recolhimento...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1 outros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 caixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 caixas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote de abate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caixas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entregas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
