select t.id_tabela_pcp,
       t.descricao tabela,
       t.data_programacao,
       t.codigo_empresa,
       emp.razao_social empresa,
       emp.cnpj,
       lp.descricao linha,
       p.codigo_produto,
       p.descricao produto,
       p.tipo_classificacao
  from korva_pcp.tabela_pcp t
  left join korva_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao
  left join korva_fis.empresa emp on emp.codigo_empresa = t.codigo_empresa
  join korva_ven.produto p on p.sequencial_produto = :sequencial_produto
 where t.id_tabela_pcp = :id_tabela_pcp
