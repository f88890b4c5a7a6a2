select r.id_recepcao_produto,
       r.data_recepcao,
       r.codigo_empresa,
       emp.razao_social empresa,
       emp.cnpj,
       e.codigo_entidade || ' - ' || e.nome fornecedor,
       (select max(ne.especie || ' ' || ne.nota_entrada || ' - Série: ' || ne.serie)
          from korva_mat.fornecedor f
          join korva_mat.nota_entrada ne
            on ne.nota_entrada = r.numero_nota_entrada
           and ne.serie = r.serie
           and ne.codigo_fornecedor = f.codigo_fornecedor
         where f.id_entidade = r.id_entidade) nota_fornecedor,
       (select max(ne.data_entrada)
          from korva_mat.fornecedor f
          join korva_mat.nota_entrada ne
            on ne.nota_entrada = r.numero_nota_entrada
           and ne.serie = r.serie
           and ne.codigo_fornecedor = f.codigo_fornecedor
         where f.id_entidade = r.id_entidade) data_nota_fornecedor,
       r.numero_nota_entrada,
       r.serie,
       p.codigo_produto,
       p.descricao produto,
       p.tipo_classificacao
  from korva_ven.recepcao_produto r
  left join korva_ven.entidade e on e.id_entidade = r.id_entidade
  left join korva_fis.empresa emp on emp.codigo_empresa = r.codigo_empresa
  left join korva_ven.produto p on p.sequencial_produto = :sequencial_produto
 where r.id_recepcao_produto = :id_recepcao_produto
