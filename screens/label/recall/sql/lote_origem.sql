select 'Recepção' tipo,
       rec.data_abate,
       rec.id_recepcao_produto lote_recepcao,
       rec.procedencia,
       rec.sif,
       (select max(ne.especie || ' ' || ne.nota_entrada || ' - Série: ' || ne.serie)
          from korva_ven.recepcao_produto r2
          join korva_mat.fornecedor f on f.id_entidade = r2.id_entidade
          join korva_mat.nota_entrada ne
            on ne.nota_entrada = r2.numero_nota_entrada
           and ne.serie = r2.serie
           and ne.codigo_fornecedor = f.codigo_fornecedor
         where r2.id_recepcao_produto = rec.id_recepcao_produto) nota_fornecedor,
       count(*) quantidade,
       sum(rec.peso) peso
  from (select lq.data_abate,
               r.id_recepcao_produto,
               e.codigo_entidade || ' - ' || e.nome procedencia,
               rir.sif,
               pd.peso
          from korva_pcp.tabela_pcp t
          join korva_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp
          join korva_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao
          join korva_pcp.lote_entrada lq on lq.id_lote_entrada = pd.id_lote_entrada
          join korva_ven.item_recepcao_produto ir on ir.id_item_recepcao_produto = lq.id_item_recepcao_produto
          join korva_ven.recepcao_produto r on r.id_recepcao_produto = ir.id_recepcao_produto
          join korva_ven.entidade e on e.id_entidade = r.id_entidade
          left join korva_pcp.recepcao_item_rastreado rir
            on rir.id_recepcao_item_rastreado = ir.id_recepcao_item_rastreado
         where t.id_tabela_pcp = :id_tabela_pcp) rec
 group by rec.data_abate, rec.id_recepcao_produto, rec.procedencia, rec.sif
union all
select 'Abate',
       lotes.data,
       lotes.sequencia,
       lotes.procedencia,
       null,
       null,
       count(*),
       sum(lotes.peso)
  from (select la.data,
               la.sequencia,
               korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(la.id_lote_abate) procedencia,
               nvl(pd.peso, q.peso) peso
          from korva_pcp.lote_entrada l
          join korva_ven.produto p on p.sequencial_produto = l.sequencial_produto
          join korva_pcp.quarteio q on q.id_lote_entrada = l.id_lote_entrada and q.id_tabela_pcp = l.id_tabela_pcp
          join korva_pec.registro_abate r on r.id_registro_abate = q.id_registro_abate
          join korva_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate
          left join korva_pec.pesagem_desossa pd on pd.id_lote_entrada = l.id_lote_entrada
         where l.id_tabela_pcp = :id_tabela_pcp
           and l.sequencial_produto = :sequencial_produto
           and p.tipo_classificacao = 'CCO'
        union all
        select la.data,
               la.sequencia,
               korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(la.id_lote_abate),
               nvl(pd.peso, q.peso)
          from korva_pcp.ordem_producao o
          join korva_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao
          join korva_pcp.quarteio q on q.id_lote_entrada = pd.id_lote_entrada
          join korva_pec.registro_abate r on r.id_registro_abate = q.id_registro_abate
          join korva_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate
         where o.id_tabela_pcp = :id_tabela_pcp
           and not exists (select 1 from korva_pcp.quarteio qc where qc.id_lote_entrada = :id_lote_entrada)
        union all
        select la.data,
               la.sequencia,
               korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(la.id_lote_abate),
               nvl(pd.peso, q.peso)
          from korva_pcp.lote_entrada l
          join korva_pcp.tabela_pcp t on t.id_tabela_pcp = l.id_tabela_pcp
          join korva_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp
          join korva_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao
          join korva_pcp.quarteio q on q.id_lote_entrada = pd.id_lote_entrada
          join korva_pec.registro_abate r on r.id_registro_abate = q.id_registro_abate
          join korva_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate
         where l.data_impressa = :data_abate
           and not exists (select 1 from korva_pcp.quarteio qc where qc.id_lote_entrada = l.id_lote_entrada)
           and not exists (select 1
                             from korva_pcp.ordem_producao oc
                             join korva_pec.pesagem_desossa pdc on pdc.id_ordem_producao = oc.id_ordem_producao
                             join korva_pcp.quarteio qq on qq.id_lote_entrada = pdc.id_lote_entrada
                             join korva_pec.registro_abate rc on rc.id_registro_abate = qq.id_registro_abate
                             join korva_pec.lote_abate lac on lac.id_lote_abate = rc.id_lote_abate
                            where oc.id_tabela_pcp = :id_tabela_pcp)
           and not exists (select 1 from korva_pcp.quarteio qs where qs.id_lote_entrada = :id_lote_entrada)
        union all
        select la.data,
               la.sequencia,
               korva_pec.pkg_lote_abate.propriedade_rural_lote_cidade(la.id_lote_abate),
               null
          from korva_pcp.tabela_pcp t
          join korva_ven.produto p on p.sequencial_produto = :sequencial_produto
          join korva_pec.lote_abate la on la.data = t.data_programacao
          join korva_pec.ordem_compra_gado ocg
            on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado and ocg.codigo_empresa = t.codigo_empresa
         where t.id_tabela_pcp = :id_tabela_pcp
           and p.tipo_classificacao = 'MIU'
           and exists (select 1 from korva_pec.carcaca_pesagem cp where cp.id_lote_abate = la.id_lote_abate)) lotes
 group by lotes.data, lotes.sequencia, lotes.procedencia
union all
select 'Desossa',
       o.data,
       o.id_ordem_producao,
       'O.P. ' || t.id_tabela_pcp || ' - ' || t.descricao,
       null,
       null,
       count(pd.id_pesagem_desossa),
       sum(pd.peso)
  from korva_pcp.tabela_pcp t
  join korva_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp
  left join korva_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao
 where t.id_tabela_pcp = :id_tabela_pcp
 group by o.data, o.id_ordem_producao, t.id_tabela_pcp, t.descricao
 order by 1, 2 nulls last, 3 nulls last
