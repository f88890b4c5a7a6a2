select 'A' origem,
       l.id_lote_entrada,
       l.numero_caixa,
       l.id_tabela_pcp,
       p.codigo_produto || ' - ' || p.descricao produto,
       l.id_item_recepcao_produto,
       l.codigo_sif,
       l.data_validade,
       a.codigo_almoxarifado || ' - ' || a.nome almoxarifado,
       l.peso,
       l.quantidade,
       nvl(l.data_abate, l.data_producao) data_producao,
       l.data_etiqueta,
       pl.numero_lote || ' - ' || pl.descricao lote,
       c.descricao camara,
       e.descricao endereco,
       l.id_pallet,
       decode(pa.situacao, 'I', 'INCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') situacao_pallet,
       l.cancelado,
       l.data_cancelamento,
       l.id_item_pedido_lote,
       itl.data_movimentacao data_expedicao,
       (select max(nvl(nfe.data_criacao, pe.data_faturamento))
          from korva_ven.item_pedido ip
          join korva_ven.pedido pe on pe.sequencial_pedido = ip.sequencial_pedido
          join korva_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
          left join korva_nfe.nota_fiscal nfe on nfe.id_nota_fiscal = ns.id_nota_fiscal
         where ip.sequencial_item_pedido = itl.sequencial_item_pedido) data_faturamento,
       l.item_pedido_lote_armazenagem,
       itla.data_movimentacao data_armazenagem,
       l.id_requisicao_produto_item,
       rp.id_requisicao_produto,
       rp.data_movimento data_requisicao,
       (select max(pd.data_movimento)
          from korva_pec.pesagem_desossa pd
         where pd.id_lote_entrada = l.id_lote_entrada) data_consumo,
       (select max(o.id_tabela_pcp)
          from korva_pec.pesagem_desossa pd
          join korva_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao
         where pd.id_lote_entrada = l.id_lote_entrada) op_consumo,
       (select max(h.data_operacao)
          from korva_pcp.hist_bloqueio_lote_entrada h
         where h.id_lote_entrada = l.id_lote_entrada
           and h.bloqueado = 1) data_bloqueio,
       (select max(h.data_operacao)
          from korva_pcp.hist_bloqueio_lote_entrada h
         where h.id_lote_entrada = l.id_lote_entrada
           and h.bloqueado = 0) data_desbloqueio,
       l.id_item_lote_devolucao,
       bo.id_boletim_ocorrencia_dev,
       null motivo_estorno,
       null data_estorno
  -- the lot's boxes first, so that a server's planner starts from the few it has
  from (select l.* from korva_pcp.lote_entrada l where {caixas}) l
  left join korva_ven.produto p on p.sequencial_produto = l.sequencial_produto
  left join korva_mat.almoxarifado a on a.codigo_almoxarifado = l.codigo_almoxarifado
  left join korva_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote
  left join korva_mat.camara c on c.id_camara = l.id_camara
  left join korva_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = l.id_endereco_almoxarifado
  left join korva_pcp.pallet pa on pa.id_pallet = l.id_pallet
  left join korva_ven.item_pedido_lote itl on itl.id_item_pedido_lote = l.id_item_pedido_lote
  left join korva_ven.item_pedido_lote itla on itla.id_item_pedido_lote = l.item_pedido_lote_armazenagem
  left join korva_ven.requisicao_produto_item rpi on rpi.id_requisicao_produto_item = l.id_requisicao_produto_item
  left join korva_ven.requisicao_produto rp on rp.id_requisicao_produto = rpi.id_requisicao_produto
  left join korva_ven.item_lote_devolucao ild on ild.id_item_lote_devolucao = l.id_item_lote_devolucao
  left join korva_ven.boletim_ocorrencia_dev_item boi
    on boi.id_boletim_ocorrencia_dev_item = ild.id_boletim_ocorrencia_dev_item
  left join korva_ven.boletim_ocorrencia_dev bo on bo.id_boletim_ocorrencia_dev = boi.id_boletim_ocorrencia_dev
union all
select 'E',
       l.id_lote_entrada,
       l.numero_caixa,
       l.id_tabela_pcp,
       p.codigo_produto || ' - ' || p.descricao,
       l.id_item_recepcao_produto,
       l.codigo_sif,
       l.data_validade,
       a.codigo_almoxarifado || ' - ' || a.nome,
       l.peso,
       l.quantidade,
       nvl(l.data_abate, l.data_producao),
       l.data_etiqueta,
       pl.numero_lote || ' - ' || pl.descricao,
       c.descricao,
       e.descricao,
       l.id_pallet,
       decode(pa.situacao, 'I', 'INCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO'),
       l.cancelado,
       l.data_cancelamento,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       null,
       decode(l.id_boletim_ocorrencia_dev, null,
              decode(l.id_recepcao_produto, null,
                     'Estorno Produção' || decode(me.id_motivo_estorno, null, '', ': ' || me.descricao),
                     'Excluída - Recepção de Produtos'),
              'Excluída - Devolução Física'),
       l.data_estorno
  from korva_pcp.lote_entrada_estorno l
  left join korva_ven.produto p on p.sequencial_produto = l.sequencial_produto
  left join korva_mat.almoxarifado a on a.codigo_almoxarifado = l.codigo_almoxarifado
  left join korva_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote
  left join korva_mat.camara c on c.id_camara = l.id_camara
  left join korva_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = l.id_endereco_almoxarifado
  left join korva_pcp.pallet pa on pa.id_pallet = l.id_pallet
  left join korva_pcp.motivo_estorno_producao me on me.id_motivo_estorno = l.id_motivo_estorno
 where {estornos}
 order by 3, 1, 2
