(l.id_item_recepcao_produto in (select ir.id_item_recepcao_produto
                                     from korva_ven.item_recepcao_produto ir
                                    where ir.id_recepcao_produto = :id_recepcao_produto)
        or l.id_tabela_pcp in (select o.id_tabela_pcp
                                 from korva_ven.item_recepcao_produto ir
                                 join korva_pcp.lote_entrada lq
                                   on lq.id_item_recepcao_produto = ir.id_item_recepcao_produto
                                 join korva_pec.pesagem_desossa pd on pd.id_lote_entrada = lq.id_lote_entrada
                                 join korva_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao
                                where ir.id_recepcao_produto = :id_recepcao_produto))
