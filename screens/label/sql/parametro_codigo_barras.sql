select /*PRG# 6312*/ i.*
  from korva_pcp.item_parametro_codigo_barras i
  join korva_pcp.parametro_codigo_barras p
    on p.id_parametro_codigo_barras = i.id_parametro_codigo_barras
 where p.campo_chave = :campo_chave
   and i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, :coluna_relacionada)
