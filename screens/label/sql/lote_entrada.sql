select tmp.*, da.sigla SIGLA
  from (select l.numero_caixa NUMERO_CAIXA,
               nvl(l.data_abate, l.data_producao) DATA_PRODUCAO,
               to_char(nvl(l.Data_Etiqueta, i.data_etiqueta), 'DD/MM/YYYY HH24:MI:SS') DATA_ETIQUETA,
               pl.numero_lote || ' - ' || pl.descricao NUMERO_LOTE,
               l.data_validade DATA_VALIDADE,
               l.quantidade QUANTIDADE,
               l.tara_total TARA_TOTAL,
               substr(p.codigo_produto || ' - ' || p.descricao, 1, 200) DESCRICAO,
               l.peso + l.tara_total PESO_BRUTO,
               l.peso PESO_LIQUIDO,
               decode(l.segunda_via, 1, '2ª VIA', '') SEGUNDA_VIA,
               l.sequencial_produto sequencial_produto,
               m.codigo_almoxarifado codigo_almoxarifado,
               l.id_pallet ID_PALLET,
               e.descricao ENDERECO,
               c.descricao CAMARA,
               l.usuario_cancelamento usuario_cancelamento,
               l.data_cancelamento data_cancelamento,
               r.data_recepcao data_recepcao,
               r.id_recepcao_produto id_recepcao_produto,
               r.numero_nota_entrada nota_recepcao,
               r.serie serie_recepcao,
               ent.codigo_entidade || ' - ' || ent.nome entidade_recepcao,
               null data_faturamento,
               null sequencial_pedido,
               null nota_saida,
               null cliente,
               bo.data data_devolucao,
               bo.id_boletim_ocorrencia_dev id_boletim_ocorrencia_dev,
               ne.nota_entrada nota_entrada,
               null data_estorno,
               '' usuario_estorno,
               '' motivo_estorno,
               L.ID_LOTE_ENTRADA ID_LOTE_ENTRADA,
               decode(pa.situacao, 'I', 'INCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') SITUACAO_PALLET,
               i.id_tabela_pcp ID_TABELA_PCP,
               rpi.usuario usuario_requisicao,
               rp.data_movimento data_requisicao,
               rp.id_requisicao_produto numero_requisicao,
               l.codigo_sif CODIGO_SIF,
               alm.codigo_almoxarifado || ' - ' || alm.nome ALMOXARIFADO,
               nvl(l.procedencia,
                   (select max(nvl(decode(q.banda, 1, r.procedencia_final,
                                          nvl(r.procedencia_final_b, r.procedencia_final)),
                                   la.id_destino_abate))
                      from korva_pcp.quarteio q
                      join korva_pec.registro_abate r on r.id_registro_abate = q.id_registro_abate
                      join korva_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate
                     where q.id_lote_entrada = l.id_lote_entrada
                       and q.data_estorno is null)) id_destino_abate,
               nvl(l.data_abate, l.data_producao) data_abate
          from korva_pcp.lote_entrada l
          join korva_ven.produto p on p.sequencial_produto = l.sequencial_produto
          join korva_mat.material m on m.codigo_material = p.codigo_material
          join korva_mat.almoxarifado alm on alm.codigo_almoxarifado = l.codigo_almoxarifado
          left join korva_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote
          left join korva_pcp.pallet pa on pa.id_pallet = l.id_pallet
          left join korva_pcp.item_tabela_pcp i on i.id_tabela_pcp = l.id_tabela_pcp
          left join korva_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = l.id_endereco_almoxarifado
          left join korva_mat.camara c on c.id_camara = l.id_camara
          left join korva_ven.item_recepcao_produto ir on ir.id_item_recepcao_produto = l.id_item_recepcao_produto
          left join korva_ven.recepcao_produto r on r.id_recepcao_produto = ir.id_recepcao_produto
          left join korva_ven.entidade ent on ent.id_entidade = r.id_entidade
          left join korva_ven.item_lote_devolucao ild on ild.id_item_lote_devolucao = l.id_item_lote_devolucao
          left join korva_ven.boletim_ocorrencia_dev_item boi
            on boi.id_boletim_ocorrencia_dev_item = ild.id_boletim_ocorrencia_dev_item
          left join korva_ven.boletim_ocorrencia_dev bo on bo.id_boletim_ocorrencia_dev = boi.id_boletim_ocorrencia_dev
          left join korva_mat.nota_entrada ne on ne.sequencial_nota_entrada = bo.sequencial_nota_entrada
          left join korva_ven.requisicao_produto_item rpi
            on rpi.id_requisicao_produto_item = l.id_requisicao_produto_item
          left join korva_ven.requisicao_produto rp on rp.id_requisicao_produto = rpi.id_requisicao_produto
         where l.numero_caixa = :numero_caixa
        union all
        select l.numero_caixa,
               nvl(l.data_abate, l.data_producao),
               to_char(nvl(l.Data_Etiqueta, i.data_etiqueta), 'DD/MM/YYYY HH24:MI:SS'),
               pl.numero_lote || ' - ' || pl.descricao,
               l.data_validade,
               l.quantidade,
               l.tara_total,
               substr(p.codigo_produto || ' - ' || p.descricao, 1, 200),
               l.peso + l.tara_total,
               l.peso,
               decode(l.segunda_via, 1, '2ª VIA', ''),
               l.sequencial_produto,
               m.codigo_almoxarifado,
               l.id_pallet,
               e.descricao,
               c.descricao,
               l.usuario_cancelamento,
               l.data_cancelamento,
               r.data_recepcao,
               r.id_recepcao_produto,
               r.numero_nota_entrada,
               r.serie,
               ent.codigo_entidade || ' - ' || ent.nome,
               null,
               null,
               null,
               null,
               null,
               null,
               null,
               trunc(l.data_estorno),
               l.usuario_estorno,
               l.id_motivo_estorno || ' - ' || me.descricao,
               L.ID_LOTE_ENTRADA,
               decode(pa.situacao, 'I', 'INCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO'),
               i.id_tabela_pcp,
               rpi.usuario,
               rp.data_movimento,
               rp.id_requisicao_produto,
               l.codigo_sif,
               alm.codigo_almoxarifado || ' - ' || alm.nome,
               null,
               null
          from korva_pcp.lote_entrada_estorno l
          join korva_ven.produto p on p.sequencial_produto = l.sequencial_produto
          join korva_mat.material m on m.codigo_material = p.codigo_material
          join korva_mat.almoxarifado alm on alm.codigo_almoxarifado = l.codigo_almoxarifado
          left join korva_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote
          left join korva_pcp.pallet pa on pa.id_pallet = l.id_pallet
          left join korva_pcp.item_tabela_pcp i on i.id_tabela_pcp = l.id_tabela_pcp
          left join korva_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = l.id_endereco_almoxarifado
          left join korva_mat.camara c on c.id_camara = l.id_camara
          left join korva_ven.item_recepcao_produto ir on ir.id_item_recepcao_produto = l.id_item_recepcao_produto
          left join korva_ven.recepcao_produto r on r.id_recepcao_produto = ir.id_recepcao_produto
          left join korva_ven.entidade ent on ent.id_entidade = r.id_entidade
          left join korva_ven.requisicao_produto_item rpi
            on rpi.id_requisicao_produto_item = l.id_requisicao_produto_item
          left join korva_ven.requisicao_produto rp on rp.id_requisicao_produto = rpi.id_requisicao_produto
          left join korva_pcp.motivo_estorno_producao me on me.id_motivo_estorno = l.id_motivo_estorno
         where l.numero_caixa = :numero_caixa) tmp
  left join korva_pec.destino_abate da on da.id_destino_abate = tmp.id_destino_abate
 order by tmp.data_etiqueta desc nulls first
