select ent.numero_caixa,
       ent.id_lote_entrada,
       ent.tipo,
       ent.sequencial_pedido,
       ent.categoria,
       ent.data_pedido,
       ent.data_expedicao,
       ent.peso,
       max(ent.nota_saida) nota_saida,
       max(ent.serie) serie,
       max(ent.data_faturamento) data_faturamento,
       ent.codigo_cliente,
       ent.cliente,
       ent.cnpj_cpf,
       ent.cidade,
       ent.uf
  from (select l.numero_caixa,
               l.id_lote_entrada,
               'Expedição' tipo,
               pe.sequencial_pedido,
               cp.sequencial_categoria_pedido || ' - ' || cp.descricao categoria,
               pe.data_pedido,
               itl.data_movimentacao data_expedicao,
               itl.peso,
               ns.nota_saida,
               ns.serie,
               decode(ns.sequencial_nota_saida, null, null, nvl(nfe.data_criacao, pe.data_faturamento)) data_faturamento,
               nvl(ns.codigo_cliente, pe.codigo_cliente) codigo_cliente,
               cl.razao_social cliente,
               cl.cnpj_cpf,
               ci.nome cidade,
               ci.uf
          from (select l.* from korva_pcp.lote_entrada l where {caixas}) l
          join korva_ven.item_pedido_lote itl
            on itl.id_item_pedido_lote = l.id_item_pedido_lote
          join korva_ven.item_pedido ip on ip.sequencial_item_pedido = itl.sequencial_item_pedido
          join korva_ven.pedido pe on pe.sequencial_pedido = ip.sequencial_pedido
          left join korva_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
          left join korva_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
          left join korva_nfe.nota_fiscal nfe on nfe.id_nota_fiscal = ns.id_nota_fiscal
          left join korva_fin.cliente cl on cl.codigo_cliente = nvl(ns.codigo_cliente, pe.codigo_cliente)
          left join korva_fis.cidade ci on ci.codigo_cidade = cl.codigo_cidade
        union all
        select l.numero_caixa,
               l.id_lote_entrada,
               'Armazenagem' tipo,
               pe.sequencial_pedido,
               cp.sequencial_categoria_pedido || ' - ' || cp.descricao categoria,
               pe.data_pedido,
               itl.data_movimentacao data_expedicao,
               itl.peso,
               ns.nota_saida,
               ns.serie,
               decode(ns.sequencial_nota_saida, null, null, nvl(nfe.data_criacao, pe.data_faturamento)) data_faturamento,
               nvl(ns.codigo_cliente, pe.codigo_cliente) codigo_cliente,
               cl.razao_social cliente,
               cl.cnpj_cpf,
               ci.nome cidade,
               ci.uf
          from (select l.* from korva_pcp.lote_entrada l where {caixas}) l
          join korva_ven.item_pedido_lote itl
            on itl.id_item_pedido_lote = l.item_pedido_lote_armazenagem
          join korva_ven.item_pedido ip on ip.sequencial_item_pedido = itl.sequencial_item_pedido
          join korva_ven.pedido pe on pe.sequencial_pedido = ip.sequencial_pedido
          left join korva_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
          left join korva_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
          left join korva_nfe.nota_fiscal nfe on nfe.id_nota_fiscal = ns.id_nota_fiscal
          left join korva_fin.cliente cl on cl.codigo_cliente = nvl(ns.codigo_cliente, pe.codigo_cliente)
          left join korva_fis.cidade ci on ci.codigo_cidade = cl.codigo_cidade) ent
 group by ent.numero_caixa, ent.id_lote_entrada, ent.tipo, ent.sequencial_pedido, ent.categoria, ent.data_pedido,
          ent.data_expedicao, ent.peso, ent.codigo_cliente, ent.cliente, ent.cnpj_cpf, ent.cidade, ent.uf
 order by ent.codigo_cliente, ent.sequencial_pedido, ent.numero_caixa, ent.id_lote_entrada
