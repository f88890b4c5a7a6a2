l.id_lote_entrada in (select lr.id_lote_entrada
                             from korva_ven.item_recepcao_produto ir
                             join korva_pcp.lote_entrada lr
                               on lr.id_item_recepcao_produto = ir.id_item_recepcao_produto
                            where ir.id_recepcao_produto = :id_recepcao_produto
                           union all
                           select lo.id_lote_entrada
                             from korva_pcp.lote_entrada lo
                            where lo.id_tabela_pcp in (select o.id_tabela_pcp
                                                         from korva_ven.item_recepcao_produto ir
                                                         join korva_pcp.lote_entrada lq
                                                           on lq.id_item_recepcao_produto = ir.id_item_recepcao_produto
                                                         join korva_pec.pesagem_desossa pd
                                                           on pd.id_lote_entrada = lq.id_lote_entrada
                                                         join korva_pcp.ordem_producao o
                                                           on o.id_ordem_producao = pd.id_ordem_producao
                                                        where ir.id_recepcao_produto = :id_recepcao_produto))
