select l.id_tabela_pcp,
       l.sequencial_produto,
       l.codigo_empresa,
       l.numero_caixa,
       nvl(l.data_abate, l.data_producao) data_producao
  from korva_pcp.lote_entrada l
 where l.id_lote_entrada = :id_lote_entrada
union all
select l.id_tabela_pcp,
       l.sequencial_produto,
       l.codigo_empresa,
       l.numero_caixa,
       nvl(l.data_abate, l.data_producao)
  from korva_pcp.lote_entrada_estorno l
 where l.id_lote_entrada = :id_lote_entrada
