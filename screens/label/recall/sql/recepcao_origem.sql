select 'Recepção' tipo,
       nvl(rir.data_abate, r.data_recepcao) data_abate,
       r.id_recepcao_produto lote_recepcao,
       e.codigo_entidade || ' - ' || e.nome procedencia,
       rir.sif,
       (select max(ne.especie || ' ' || ne.nota_entrada || ' - Série: ' || ne.serie)
          from korva_mat.fornecedor f
          join korva_mat.nota_entrada ne
            on ne.nota_entrada = r.numero_nota_entrada
           and ne.serie = r.serie
           and ne.codigo_fornecedor = f.codigo_fornecedor
         where f.id_entidade = r.id_entidade) nota_fornecedor,
       count(l.id_lote_entrada) quantidade,
       sum(l.peso) peso
  from korva_ven.recepcao_produto r
  join korva_ven.item_recepcao_produto ir on ir.id_recepcao_produto = r.id_recepcao_produto
  left join korva_pcp.lote_entrada l on l.id_item_recepcao_produto = ir.id_item_recepcao_produto
  left join korva_ven.entidade e on e.id_entidade = r.id_entidade
  left join korva_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = ir.id_recepcao_item_rastreado
 where r.id_recepcao_produto = :id_recepcao_produto
 group by nvl(rir.data_abate, r.data_recepcao), r.id_recepcao_produto, e.codigo_entidade, e.nome, rir.sif,
          r.numero_nota_entrada, r.serie, r.id_entidade
union all
select 'Desossa',
       o.data,
       o.id_ordem_producao,
       'O.P. ' || t.id_tabela_pcp || ' - ' || t.descricao,
       null,
       null,
       count(pd.id_pesagem_desossa),
       sum(pd.peso)
  from korva_ven.item_recepcao_produto ir
  join korva_pcp.lote_entrada lq on lq.id_item_recepcao_produto = ir.id_item_recepcao_produto
  join korva_pec.pesagem_desossa pd on pd.id_lote_entrada = lq.id_lote_entrada
  join korva_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao
  join korva_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp
 where ir.id_recepcao_produto = :id_recepcao_produto
 group by o.data, o.id_ordem_producao, t.id_tabela_pcp, t.descricao
 order by 1, 2 nulls last, 3 nulls last
