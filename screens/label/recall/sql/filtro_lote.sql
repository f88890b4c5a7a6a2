l.id_tabela_pcp = :id_tabela_pcp
   and l.sequencial_produto = :sequencial_produto
