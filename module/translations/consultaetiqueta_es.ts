<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConferenciaEtiqueta</name>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>LeitorEtiqueta</name>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido!</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>¡Caja no encontrada!</translation>
    </message>
    <message>
        <source>Códio de Barras não parametrizado!</source>
        <translation>¡Código de barras no configurado!</translation>
    </message>
    <message>
        <source>AI do número da caixa nas configurações desconhecido: %1</source>
        <translation>AI del número de caja desconocido en la configuración: %1</translation>
    </message>
    <message>
        <source>sem o AI (%1) do número da caixa</source>
        <translation>sin el AI (%1) del número de caja</translation>
    </message>
    <message>
        <source>⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO</source>
        <translation>⚠ ATENCIÓN: LA ETIQUETA DIFIERE DEL REGISTRO</translation>
    </message>
    <message>
        <source>%1: etiqueta %2 | cadastro %3</source>
        <translation>%1: etiqueta %2 | registro %3</translation>
    </message>
</context>
<context>
    <name>LeituraCodigo</name>
    <message>
        <source>Leitor serial</source>
        <translation>Lector serie</translation>
    </message>
    <message>
        <source>Digitado</source>
        <translation>Tecleado</translation>
    </message>
    <message>
        <source>GS inicial</source>
        <translation>GS inicial</translation>
    </message>
    <message>
        <source>separadores GS</source>
        <translation>separadores GS</translation>
    </message>
    <message>
        <source>forma impressa (AI entre parênteses)</source>
        <translation>forma impresa (AI entre paréntesis)</translation>
    </message>
    <message>
        <source>sem marca (nenhum layout para o tamanho)</source>
        <translation>sin marca (ningún diseño para la longitud)</translation>
    </message>
    <message>
        <source>Caixa encontrada</source>
        <translation>Caja encontrada</translation>
    </message>
    <message>
        <source>Caixa não localizada</source>
        <translation>Caja no encontrada</translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation>Código inválido</translation>
    </message>
    <message>
        <source>Sem layout para o tamanho</source>
        <translation>Sin diseño para la longitud</translation>
    </message>
    <message>
        <source>Erro do banco de dados</source>
        <translation>Error de la base de datos</translation>
    </message>
    <message>
        <source>Em andamento</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>RegistroLeituras</name>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Digitada</source>
        <translation>Tecleada</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>SinalLeitura</name>
    <message>
        <source>Localizada</source>
        <translation>Encontrada</translation>
    </message>
    <message>
        <source>Não localizada</source>
        <translation>No encontrada</translation>
    </message>
    <message>
        <source>Código inválido</source>
        <translation>Código inválido</translation>
    </message>
    <message>
        <source>Sem layout</source>
        <translation>Sin diseño</translation>
    </message>
    <message>
        <source>Leitura repetida</source>
        <translation>Lectura repetida</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>PARE</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiqueta</name>
    <message>
        <source>Leitura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation>Informar Manualmente</translation>
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation>Detalles Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Situación Pallet</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation>Busca Etiqueta</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation>&lt;F9&gt; &amp;Buscar</translation>
    </message>
    <message>
        <source>Pacote de recolhimento do lote da caixa</source>
        <translation>Paquete de retiro del lote de la caja</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Rastreabilidade</source>
        <translation>&lt;F8&gt; Trazabilidad</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Histórico de endereçamento da caixa</source>
        <translation>&lt;F3&gt; Historial de ubicaciones de la caja</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Detalhes</source>
        <translation>&lt;F2&gt; Detalles</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o leitor na porta: </source>
        <translation>No se pudo iniciar el lector en el puerto: </translation>
    </message>
    <message>
        <source>Leitor desconectado da porta: </source>
        <translation>Lector desconectado del puerto: </translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Geração do pacote cancelada.</source>
        <translation>Generación del paquete cancelada.</translation>
    </message>
    <message>
        <source>Pacote de recolhimento gravado:
%1
%2</source>
        <translation>Paquete de retiro guardado:
%1
%2</translation>
    </message>
    <message>
        <source>Consulta Etiqueta</source>
        <translation>Consulta Etiqueta</translation>
    </message>
    <message>
        <source>&lt;F10&gt; &amp;Sair</source>
        <translation>&lt;F10&gt; &amp;Salir</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver os detalhes.</source>
        <translation>Ninguna caja en pantalla: lea una etiqueta para ver los detalles.</translation>
    </message>
    <message>
        <source>A caixa na tela não tem endereço.</source>
        <translation>La caja en pantalla no tiene ubicación.</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para ver o histórico de endereçamento.</source>
        <translation>Ninguna caja en pantalla: lea una etiqueta para ver el historial de ubicaciones.</translation>
    </message>
    <message>
        <source>Nenhuma caixa na tela: leia uma etiqueta para gerar o pacote de rastreabilidade.</source>
        <translation>Ninguna caja en pantalla: lea una etiqueta para generar el paquete de trazabilidad.</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation>Lote/Recepción</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation>Detalles Trazabilidad</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation>¡La etiqueta informada no tiene detalles!</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha Salida</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation>Movimientos de Ubicación</translation>
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation>¡Etiqueta sin Historial de Ubicación!</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaEtiquetaLeitura</name>
    <message>
        <source>Texto lido</source>
        <translation>Texto leído</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation>Número de caja</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Layout da planta %1 (código de %2 caracteres)</source>
        <translation>Diseño de la planta %1 (código de %2 caracteres)</translation>
    </message>
    <message>
        <source>; há outros layouts para o tamanho (%1), não usados</source>
        <translation>; hay otros diseños para la longitud (%1), no usados</translation>
    </message>
    <message>
        <source>; o layout tem %1 item(ns) NUMERO_CAIXA a mais, não usados</source>
        <translation>; el diseño tiene %1 ítem(s) NUMERO_CAIXA de más, no usados</translation>
    </message>
    <message>
        <source>Nenhum layout para o tamanho</source>
        <translation>Ningún diseño para la longitud</translation>
    </message>
    <message>
        <source>posição %1, %2 dígitos</source>
        <translation>posición %1, %2 dígitos</translation>
    </message>
    <message>
        <source>não há</source>
        <translation>no hay</translation>
    </message>
    <message>
        <source>Inspetor de Leitura</source>
        <translation>Inspector de Lectura</translation>
    </message>
    <message>
        <source>Nenhuma leitura desde que a tela abriu.</source>
        <translation>Ninguna lectura desde que se abrió la pantalla.</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>nada cortado</source>
        <translation>nada cortado</translation>
    </message>
    <message>
        <source>%1 (posição %2, %3 caracteres)</source>
        <translation>%1 (posición %2, %3 caracteres)</translation>
    </message>
    <message>
        <source>⚠ %1: etiqueta %2 | cadastro %3</source>
        <translation>⚠ %1: etiqueta %2 | registro %3</translation>
    </message>
    <message>
        <source>etiqueta confere com o cadastro</source>
        <translation>la etiqueta coincide con el registro</translation>
    </message>
    <message>
        <source>IMPRIME_EMPRESA da empresa</source>
        <translation>IMPRIME_EMPRESA de la empresa</translation>
    </message>
    <message>
        <source> (soma o código da fábrica)</source>
        <translation> (suma el código de la fábrica)</translation>
    </message>
    <message>
        <source>AI do número da caixa</source>
        <translation>AI del número de caja</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Mostra o texto do erro como o banco de dados ou o sistema o deu, para o suporte técnico</source>
        <translation>Muestra el texto del error tal como lo dio la base de datos o el sistema, para el soporte técnico</translation>
    </message>
    <message>
        <source>&amp;Informações técnicas</source>
        <translation>&amp;Información técnica</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o erro. Tente novamente e, se o problema continuar, informe o suporte técnico (botão &quot;Informações técnicas&quot;).</source>
        <translation>No se pudo completar la operación, y la base de datos no respondió para describir el error. Inténtelo de nuevo y, si el problema continúa, avise al soporte técnico (botón &quot;Información técnica&quot;).</translation>
    </message>
    <message>
        <source>A estação perdeu a conexão com o banco de dados e está reconectando. Aguarde alguns instantes e leia a etiqueta de novo.</source>
        <translation>La estación perdió la conexión con la base de datos y se está reconectando. Espere unos instantes y lea la etiqueta de nuevo.</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Campo:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source> a </source>
        <comment>a period: from the first day to the last</comment>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>TF_RegistroLeituras</name>
    <message>
        <source>Salva o registro como CSV</source>
        <translation>Guarda el registro como CSV</translation>
    </message>
    <message>
        <source>Salvar CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Texto lido</source>
        <translation>Texto leído</translation>
    </message>
    <message>
        <source>Número da caixa</source>
        <translation>Número de caja</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Registro de Leituras</source>
        <translation>Registro de Lecturas</translation>
    </message>
    <message>
        <source>Leituras: %1</source>
        <translation>Lecturas: %1</translation>
    </message>
    <message>
        <source>Não foi possível salvar o registro em %1: %2</source>
        <translation>No se pudo guardar el registro en %1: %2</translation>
    </message>
    <message>
        <source>Salvar registro de leituras</source>
        <translation>Guardar registro de lecturas</translation>
    </message>
    <message>
        <source>leituras.csv</source>
        <translation>lecturas.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Todos os arquivos (*)</source>
        <translation>CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
</context>
<context>
    <name>gs1</name>
    <message>
        <source>escape % incompleto na posição %1</source>
        <translation>escape % incompleto en la posición %1</translation>
    </message>
    <message>
        <source>URI sem chave primária GS1 no caminho</source>
        <translation>URI sin clave primaria GS1 en la ruta</translation>
    </message>
    <message>
        <source>URI com qualificadores de (%1) fora da ordem do GS1: %2</source>
        <translation>URI con calificadores de (%1) fuera del orden de GS1: %2</translation>
    </message>
    <message>
        <source>AI (%1) desconhecido na posição %2</source>
        <translation>AI (%1) desconocido en la posición %2</translation>
    </message>
    <message>
        <source>AI (%1) não pode vir como atributo da URI</source>
        <translation>AI (%1) no puede venir como atributo de la URI</translation>
    </message>
    <message>
        <source>caractere não permitido numa URI na posição %1</source>
        <translation>carácter no permitido en una URI en la posición %1</translation>
    </message>
    <message>
        <source>URI sem servidor</source>
        <translation>URI sin servidor</translation>
    </message>
    <message>
        <source>AI entre parênteses esperado na posição %1</source>
        <translation>se esperaba un AI entre paréntesis en la posición %1</translation>
    </message>
    <message>
        <source>tamanho predefinido</source>
        <translation>longitud predefinida</translation>
    </message>
    <message>
        <source>até o separador GS</source>
        <translation>hasta el separador GS</translation>
    </message>
    <message>
        <source>até o fim do código</source>
        <translation>hasta el final del código</translation>
    </message>
    <message>
        <source>até o próximo AI entre parênteses</source>
        <translation>hasta el próximo AI entre paréntesis</translation>
    </message>
    <message>
        <source>caminho da URI Digital Link</source>
        <translation>ruta de la URI Digital Link</translation>
    </message>
    <message>
        <source>atributo da URI Digital Link</source>
        <translation>atributo de la URI Digital Link</translation>
    </message>
    <message>
        <source>nenhum elemento GS1</source>
        <translation>ningún elemento GS1</translation>
    </message>
    <message>
        <source>AI (%1) pede %2 caracteres, veio com %3</source>
        <translation>AI (%1) requiere %2 caracteres, vino con %3</translation>
    </message>
    <message>
        <source>AI (%1) pede de %2 a %3 caracteres, veio com %4</source>
        <translation>AI (%1) requiere de %2 a %3 caracteres, vino con %4</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> o </translation>
    </message>
    <message>
        <source>AI (%1): a parte %2 do valor pede %3 caracteres</source>
        <translation>AI (%1): la parte %2 del valor requiere %3 caracteres</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>AI (%1) com caractere fora do padrão (%2) na posição %3 do valor: %4</source>
        <translation>AI (%1) con carácter fuera del estándar (%2) en la posición %3 del valor: %4</translation>
    </message>
    <message>
        <source>AI (%1) %2: %3</source>
        <translation>AI (%1) %2: %3</translation>
    </message>
    <message>
        <source>AI (%1) repetido com outro valor: %2 e %3</source>
        <translation>AI (%1) repetido con otro valor: %2 y %3</translation>
    </message>
    <message>
        <source>AI (%1) não pode vir com (%2)</source>
        <translation>AI (%1) no puede venir con (%2)</translation>
    </message>
    <message>
        <source>AI (%1) pede %2</source>
        <translation>AI (%1) requiere %2</translation>
    </message>
    <message>
        <source>AI esperado na posição %1</source>
        <translation>se esperaba un AI en la posición %1</translation>
    </message>
    <message>
        <source>SSCC (código seriado da unidade logística)</source>
        <translation>SSCC (código seriado de la unidad logística)</translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>GTIN dos itens contidos</source>
        <translation>GTIN de los artículos contenidos</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Data de produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Data de vencimento do pagamento</source>
        <translation>Fecha de vencimiento del pago</translation>
    </message>
    <message>
        <source>Data de embalagem</source>
        <translation>Fecha de envasado</translation>
    </message>
    <message>
        <source>Consumir preferencialmente até</source>
        <translation>Consumir preferentemente antes de</translation>
    </message>
    <message>
        <source>Vender até</source>
        <translation>Vender antes de</translation>
    </message>
    <message>
        <source>Data de validade</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Variante do produto</source>
        <translation>Variante del producto</translation>
    </message>
    <message>
        <source>Número de série</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Identificação adicional do produto</source>
        <translation>Identificación adicional del producto</translation>
    </message>
    <message>
        <source>Código do produto no cliente</source>
        <translation>Código del producto del cliente</translation>
    </message>
    <message>
        <source>Referência de origem</source>
        <translation>Referencia de origen</translation>
    </message>
    <message>
        <source>Quantidade variável</source>
        <translation>Cantidad variable</translation>
    </message>
    <message>
        <source>Peso líquido (kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <source>Peso líquido (lb)</source>
        <translation>Peso neto (lb)</translation>
    </message>
    <message>
        <source>Peso bruto (kg)</source>
        <translation>Peso bruto (kg)</translation>
    </message>
    <message>
        <source>Peso bruto (lb)</source>
        <translation>Peso bruto (lb)</translation>
    </message>
    <message>
        <source>Quantidade de itens contidos</source>
        <translation>Cantidad de artículos contenidos</translation>
    </message>
    <message>
        <source>Preço a pagar (moeda local)</source>
        <translation>Precio a pagar (moneda local)</translation>
    </message>
    <message>
        <source>Preço a pagar com moeda ISO</source>
        <translation>Precio a pagar con moneda ISO</translation>
    </message>
    <message>
        <source>Número do pedido do cliente</source>
        <translation>Número de pedido del cliente</translation>
    </message>
    <message>
        <source>Entregar em (GLN)</source>
        <translation>Entregar en (GLN)</translation>
    </message>
    <message>
        <source>GLN do local físico</source>
        <translation>GLN de la ubicación física</translation>
    </message>
    <message>
        <source>País de origem</source>
        <translation>País de origen</translation>
    </message>
    <message>
        <source>País de processamento inicial</source>
        <translation>País de procesamiento inicial</translation>
    </message>
    <message>
        <source>País de processamento</source>
        <translation>País de procesamiento</translation>
    </message>
    <message>
        <source>País de desmontagem</source>
        <translation>País de despiece</translation>
    </message>
    <message>
        <source>País de toda a cadeia de processamento</source>
        <translation>País de toda la cadena de procesamiento</translation>
    </message>
    <message>
        <source>Classificação de carcaças e cortes (UN/ECE)</source>
        <translation>Clasificación de canales y cortes (UN/ECE)</translation>
    </message>
    <message>
        <source>Data e hora de validade</source>
        <translation>Fecha y hora de vencimiento</translation>
    </message>
    <message>
        <source>Data do primeiro congelamento</source>
        <translation>Fecha de la primera congelación</translation>
    </message>
    <message>
        <source>Data de abate ou colheita</source>
        <translation>Fecha de faena o cosecha</translation>
    </message>
    <message>
        <source>Número de aprovação do processador</source>
        <translation>Número de aprobación del procesador</translation>
    </message>
    <message>
        <source>Data e hora de produção</source>
        <translation>Fecha y hora de producción</translation>
    </message>
    <message>
        <source>Informação interna da empresa</source>
        <translation>Información interna de la empresa</translation>
    </message>
    <message>
        <source>não é uma data AAMMDD</source>
        <translation>no es una fecha AAMMDD</translation>
    </message>
    <message>
        <source>%1 não é uma data AAMMDD%2</source>
        <translation>%1 no es una fecha AAMMDD%2</translation>
    </message>
    <message>
        <source> (dia 00 não vale aqui)</source>
        <translation> (el día 00 no vale aquí)</translation>
    </message>
    <message>
        <source>%1 não é uma data AAAAMMDD</source>
        <translation>%1 no es una fecha AAAAMMDD</translation>
    </message>
    <message>
        <source>%1 não é %2</source>
        <translation>%1 no es %2</translation>
    </message>
    <message>
        <source>dígito verificador errado</source>
        <translation>dígito verificador incorrecto</translation>
    </message>
    <message>
        <source>par de caracteres de verificação errado</source>
        <translation>par de caracteres de verificación incorrecto</translation>
    </message>
    <message>
        <source>não começa por um prefixo de empresa GS1</source>
        <translation>no empieza con un prefijo de empresa GS1</translation>
    </message>
    <message>
        <source>não traz um prefixo de empresa GS1</source>
        <translation>no contiene un prefijo de empresa GS1</translation>
    </message>
    <message>
        <source>%1 não é uma hora HHMM</source>
        <translation>%1 no es una hora HHMM</translation>
    </message>
    <message>
        <source>uma hora</source>
        <translation>una hora</translation>
    </message>
    <message>
        <source>um minuto</source>
        <translation>un minuto</translation>
    </message>
    <message>
        <source>um segundo</source>
        <translation>un segundo</translation>
    </message>
    <message>
        <source>%1 não é um país ISO 3166</source>
        <translation>%1 no es un país ISO 3166</translation>
    </message>
    <message>
        <source>%1 não é uma moeda ISO 4217</source>
        <translation>%1 no es una moneda ISO 4217</translation>
    </message>
    <message>
        <source>não é um sexo ISO 5218</source>
        <translation>no es un sexo ISO 5218</translation>
    </message>
    <message>
        <source>com um %-escape incompleto</source>
        <translation>con un %-escape incompleto</translation>
    </message>
    <message>
        <source>pede 0 ou 1</source>
        <translation>requiere 0 o 1</translation>
    </message>
    <message>
        <source>pede &quot;-&quot;</source>
        <translation>requiere &quot;-&quot;</translation>
    </message>
    <message>
        <source>pede 0</source>
        <translation>requiere 0</translation>
    </message>
    <message>
        <source>não pode ser zero</source>
        <translation>no puede ser cero</translation>
    </message>
    <message>
        <source>pede 0, 1 ou 9</source>
        <translation>requiere 0, 1 o 9</translation>
    </message>
    <message>
        <source>não pode começar por zero</source>
        <translation>no puede empezar con cero</translation>
    </message>
    <message>
        <source>pede ao menos um caractere que não seja dígito</source>
        <translation>requiere al menos un carácter que no sea dígito</translation>
    </message>
    <message>
        <source>%1 não é peça de um total</source>
        <translation>%1 no es pieza de un total</translation>
    </message>
    <message>
        <source>%1 não é posição/total</source>
        <translation>%1 no es posición/total</translation>
    </message>
    <message>
        <source>índice de importador inválido</source>
        <translation>índice de importador inválido</translation>
    </message>
    <message>
        <source>%1 não é um tipo de mídia</source>
        <translation>%1 no es un tipo de medio</translation>
    </message>
    <message>
        <source>uma latitude</source>
        <translation>una latitud</translation>
    </message>
    <message>
        <source>%1 não é uma longitude</source>
        <translation>%1 no es una longitud</translation>
    </message>
    <message>
        <source>IBAN inválido</source>
        <translation>IBAN inválido</translation>
    </message>
    <message>
        <source>dígitos</source>
        <translation>dígitos</translation>
    </message>
    <message>
        <source>conjunto de 82 caracteres do GS1</source>
        <translation>conjunto de 82 caracteres de GS1</translation>
    </message>
    <message>
        <source>conjunto de 39 caracteres do GS1</source>
        <translation>conjunto de 39 caracteres de GS1</translation>
    </message>
</context>
<context>
    <name>recall</name>
    <message>
        <source>Estornadas ou excluídas</source>
        <translation>Revertidas o eliminadas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Consumidas em O.P.</source>
        <translation>Consumidas en O.P.</translation>
    </message>
    <message>
        <source>Requisitadas</source>
        <translation>Requisadas</translation>
    </message>
    <message>
        <source>Enviadas para armazenagem</source>
        <translation>Enviadas a almacenaje</translation>
    </message>
    <message>
        <source>Expedidas e faturadas</source>
        <translation>Expedidas y facturadas</translation>
    </message>
    <message>
        <source>Expedidas sem faturamento</source>
        <translation>Expedidas sin facturar</translation>
    </message>
    <message>
        <source>Em estoque, bloqueadas</source>
        <translation>En stock, bloqueadas</translation>
    </message>
    <message>
        <source>Em estoque, devolvidas por cliente</source>
        <translation>En stock, devueltas por el cliente</translation>
    </message>
    <message>
        <source>Em estoque, livres</source>
        <translation>En stock, libres</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Producidas</translation>
    </message>
    <message>
        <source>Total em estoque (livres, devolvidas e bloqueadas)</source>
        <translation>Total en stock (libres, devueltas y bloqueadas)</translation>
    </message>
    <message>
        <source>Total expedidas (com e sem faturamento)</source>
        <translation>Total expedidas (con y sin factura)</translation>
    </message>
    <message>
        <source>Recepção %1</source>
        <translation>Recepción %1</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pacote Emitido Em</source>
        <translation>Paquete emitido el</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>CNPJ Empresa</source>
        <translation>CNPJ empresa</translation>
    </message>
    <message>
        <source>SIF Empresa</source>
        <translation>SIF empresa</translation>
    </message>
    <message>
        <source>Tipo de Lote</source>
        <translation>Tipo de lote</translation>
    </message>
    <message>
        <source>Ordem Produção do Lote</source>
        <translation>Orden de producción del lote</translation>
    </message>
    <message>
        <source>Recepção do Lote</source>
        <translation>Recepción del lote</translation>
    </message>
    <message>
        <source>Produto do Lote</source>
        <translation>Producto del lote</translation>
    </message>
    <message>
        <source>Caixa de Partida</source>
        <translation>Caja de partida</translation>
    </message>
    <message>
        <source>Emitido por (Login)</source>
        <translation>Emitido por (login)</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Usuário do Sistema</source>
        <translation>Usuario del sistema</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Dias de Produção</source>
        <translation>Días de producción</translation>
    </message>
    <message>
        <source>Validade De</source>
        <translation>Validez desde</translation>
    </message>
    <message>
        <source>Validade Até</source>
        <translation>Validez hasta</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Nota do Fornecedor</source>
        <translation>Factura del proveedor</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Peso Líquido (kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>SIF Caixa</source>
        <translation>SIF caja</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Última Operação</source>
        <translation>Última operación</translation>
    </message>
    <message>
        <source>Data Operação</source>
        <translation>Fecha de la operación</translation>
    </message>
    <message>
        <source>Onde Está</source>
        <translation>Dónde está</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Situación del palé</translation>
    </message>
    <message>
        <source>Tipo Entrega</source>
        <translation>Tipo de entrega</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Data Pedido</source>
        <translation>Fecha del pedido</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Fecha de expedición</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Data Faturamento</source>
        <translation>Fecha de facturación</translation>
    </message>
    <message>
        <source>Código Cliente</source>
        <translation>Código de cliente</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>CNPJ/CPF Cliente</source>
        <translation>CNPJ/CPF del cliente</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Tipo de origen</translation>
    </message>
    <message>
        <source>Data Origem</source>
        <translation>Fecha de origen</translation>
    </message>
    <message>
        <source>Referência Origem</source>
        <translation>Referencia de origen</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>SIF de origen</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Primeira Entrega</source>
        <translation>Primera entrega</translation>
    </message>
    <message>
        <source>Última Entrega</source>
        <translation>Última entrega</translation>
    </message>
    <message>
        <source>Lote do fornecedor</source>
        <translation>Lote del proveedor</translation>
    </message>
    <message>
        <source>Lote de produção</source>
        <translation>Lote de producción</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Gravando a planilha</source>
        <translation>Grabando la planilla</translation>
    </message>
    <message>
        <source>A pasta %1 não existe</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
    <message>
        <source>Gravando os arquivos</source>
        <translation>Grabando los archivos</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>¡Caja no encontrada!</translation>
    </message>
    <message>
        <source>Caixa sem ordem de produção nem recepção de fornecedor: não há lote a rastrear.</source>
        <translation>Caja sin orden de producción ni recepción de proveedor: no hay lote que rastrear.</translation>
    </message>
    <message>
        <source>%1 - Série: %2 (sem nota de entrada)</source>
        <translation>%1 - Serie: %2 (sin factura de entrada)</translation>
    </message>
    <message>
        <source>Localizando o lote</source>
        <translation>Localizando el lote</translation>
    </message>
    <message>
        <source>Origem do lote</source>
        <translation>Origen del lote</translation>
    </message>
    <message>
        <source>Caixas do lote</source>
        <translation>Cajas del lote</translation>
    </message>
    <message>
        <source>Expedições e faturamento</source>
        <translation>Expediciones y facturación</translation>
    </message>
    <message>
        <source>Montando o PDF</source>
        <translation>Componiendo el PDF</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cargo / Função</source>
        <translation>Cargo / función</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Elaborado por</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>Conferido por</source>
        <translation>Verificado por</translation>
    </message>
    <message>
        <source>Aprovado por</source>
        <translation>Aprobado por</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Produzida na O.P. %1</source>
        <translation>Producida en la O.P. %1</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>(usuário não identificado)</source>
        <translation>(usuario no identificado)</translation>
    </message>
    <message>
        <source>%1 por %2 na estação %3 (login %4)</source>
        <translation>%1 por %2 en la estación %3 (login %4)</translation>
    </message>
    <message>
        <source>Pallet %1</source>
        <translation>Palé %1</translation>
    </message>
    <message>
        <source>Em estoque, sem endereço registrado</source>
        <translation>En stock, sin dirección registrada</translation>
    </message>
    <message>
        <source>Cliente não registrado</source>
        <translation>Cliente no registrado</translation>
    </message>
    <message>
        <source>Cliente %1</source>
        <translation>Cliente %1</translation>
    </message>
    <message>
        <source>Pedido %1</source>
        <translation>Pedido %1</translation>
    </message>
    <message>
        <source>NF %1 de %2</source>
        <translation>Factura %1 del %2</translation>
    </message>
    <message>
        <source>expedida em %1</source>
        <translation>expedida el %1</translation>
    </message>
    <message>
        <source>Armazenagem externa</source>
        <translation>Almacenaje externo</translation>
    </message>
    <message>
        <source>Requisição %1</source>
        <translation>Requisición %1</translation>
    </message>
    <message>
        <source>Consumida na O.P. %1</source>
        <translation>Consumida en la O.P. %1</translation>
    </message>
    <message>
        <source>Cancelada: fora do estoque</source>
        <translation>Cancelada: fuera del stock</translation>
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
        <translation>Tipo de lote</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Nota do fornecedor</source>
        <translation>Factura del proveedor</translation>
    </message>
    <message>
        <source>SIF de origem</source>
        <translation>SIF de origen</translation>
    </message>
    <message>
        <source>Abate na origem</source>
        <translation>Faena en el origen</translation>
    </message>
    <message>
        <source>Produto da caixa de partida</source>
        <translation>Producto de la caja de partida</translation>
    </message>
    <message>
        <source>Ordem de produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>não cadastrado no sistema da planta</source>
        <translation>no registrado en el sistema de la planta</translation>
    </message>
    <message>
        <source>Lotes das etiquetas</source>
        <translation>Lotes de las etiquetas</translation>
    </message>
    <message>
        <source>Dias de produção</source>
        <translation>Días de producción</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establecimiento</translation>
    </message>
    <message>
        <source>Caixa de partida</source>
        <translation>Caja de partida</translation>
    </message>
    <message>
        <source>Emitido em</source>
        <translation>Emitido el</translation>
    </message>
    <message>
        <source>Identificação do lote</source>
        <translation>Identificación del lote</translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote do Fornecedor</source>
        <translation>Trazabilidad - Paquete de retiro del lote del proveedor</translation>
    </message>
    <message>
        <source>Rastreabilidade - Pacote de Recolhimento do Lote</source>
        <translation>Trazabilidad - Paquete de retiro del lote</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1 - Recepção %2 - Fornecedor %3 - %4 - Caixa de partida %5</source>
        <translation>%1 - Recepción %2 - Proveedor %3 - %4 - Caja de partida %5</translation>
    </message>
    <message>
        <source>%1 - O.P. %2 - Produto %3 - Lotes %4 - Caixa de partida %5</source>
        <translation>%1 - O.P. %2 - Producto %3 - Lotes %4 - Caja de partida %5</translation>
    </message>
    <message>
        <source>Emitido em %1</source>
        <translation>Emitido el %1</translation>
    </message>
    <message>
        <source>Aprovação do pacote</source>
        <translation>Aprobación del paquete</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Conferência: as situações somam %1 caixas e %2 kg; produzidas: %3 caixas e %4 kg.</source>
        <translation>Verificación: las situaciones suman %1 cajas y %2 kg; producidas: %3 cajas y %4 kg.</translation>
    </message>
    <message>
        <source>Balanço de massa das caixas recebidas</source>
        <translation>Balance de masa de las cajas recibidas</translation>
    </message>
    <message>
        <source>Balanço de massa das caixas produzidas com o lote</source>
        <translation>Balance de masa de las cajas producidas con el lote</translation>
    </message>
    <message>
        <source>Balanço de massa</source>
        <translation>Balance de masa</translation>
    </message>
    <message>
        <source>Cadeia: origem → abate → lote → pallets → pedidos → clientes</source>
        <translation>Cadena: origen → faena → lote → palés → pedidos → clientes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lote / Recepção / O.P.</source>
        <translation>Lote / Recepción / O.P.</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Qtd.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Origem (um passo atrás)</source>
        <translation>Origen (un paso atrás)</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Cidade / UF</source>
        <translation>Ciudad / estado</translation>
    </message>
    <message>
        <source>Primeira entrega</source>
        <translation>Primera entrega</translation>
    </message>
    <message>
        <source>Última entrega</source>
        <translation>Última entrega</translation>
    </message>
    <message>
        <source>Clientes alcançados (um passo à frente), por quilos</source>
        <translation>Clientes alcanzados (un paso adelante), por kilos</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>Nota fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Expedições e notas fiscais</source>
        <translation>Expediciones y facturas</translation>
    </message>
    <message>
        <source>Peso líq. (kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Última operação</source>
        <translation>Última operación</translation>
    </message>
    <message>
        <source>Onde está agora</source>
        <translation>Dónde está ahora</translation>
    </message>
    <message>
        <source>(O.P. %1)</source>
        <translation>(O.P. %1)</translation>
    </message>
    <message>
        <source>(recebida)</source>
        <translation>(recibida)</translation>
    </message>
    <message>
        <source>Caixas do lote: onde estão agora</source>
        <translation>Cajas del lote: dónde están ahora</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Bloqueada após a expedição</source>
        <translation>Bloqueada después de la expedición</translation>
    </message>
    <message>
        <source>Preparando o pacote de recolhimento...</source>
        <translation>Preparando el paquete de retiro...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>+ %1 outros</source>
        <translation>+ %1 otros</translation>
    </message>
    <message>
        <source>1 caixa</source>
        <translation>1 caja</translation>
    </message>
    <message>
        <source>%1 caixas</source>
        <translation>%1 cajas</translation>
    </message>
    <message>
        <source>Lote de abate %1</source>
        <translation>Lote de faena %1</translation>
    </message>
    <message>
        <source>Sem pallet</source>
        <translation>Sin palé</translation>
    </message>
    <message>
        <source>origens</source>
        <translation>orígenes</translation>
    </message>
    <message>
        <source>lotes</source>
        <translation>lotes</translation>
    </message>
    <message>
        <source>caixas</source>
        <translation>cajas</translation>
    </message>
    <message>
        <source>entregas</source>
        <translation>entregas</translation>
    </message>
</context>
</TS>
