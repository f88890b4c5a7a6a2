select l.id_tabela_pcp,
       l.sequencial_produto,
       l.codigo_empresa,
       l.numero_caixa,
       nvl(l.data_abate, l.data_producao) data_producao,
       ir.id_recepcao_produto
  from korva_pcp.lote_entrada l
  left join korva_ven.item_recepcao_produto ir on ir.id_item_recepcao_produto = l.id_item_recepcao_produto
 where l.id_lote_entrada = :id_lote_entrada
union all
select l.id_tabela_pcp,
       l.sequencial_produto,
       l.codigo_empresa,
       l.numero_caixa,
       nvl(l.data_abate, l.data_producao),
       ir.id_recepcao_produto
  from korva_pcp.lote_entrada_estorno l
  left join korva_ven.item_recepcao_produto ir on ir.id_item_recepcao_produto = l.id_item_recepcao_produto
 where l.id_lote_entrada = :id_lote_entrada
