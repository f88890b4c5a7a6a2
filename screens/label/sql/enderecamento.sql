select e.data data_entrada,
       e.data_saida data_saida,
       nvl( c.descricao, ce.descricao ) descricao_camara,
       nvl(ea.descricao, el.descricao ) descricao_endereco,
       e.usuario usuario
  from korva_pcp.enderecamento_caixa e
  left join korva_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = e.id_enderecamento_caixa
  left join korva_mat.camara ce on ce.id_camara = ea.id_camara
  left join korva_mat.camara c on c.id_camara = e.id_camara
  join korva_pcp.lote_entrada l on l.id_lote_entrada = e.id_lote_entrada
  left join korva_mat.endereco_almoxarifado el on el.id_endereco_almoxarifado = l.id_endereco_almoxarifado
 where e.id_lote_entrada = :id_lote_entrada
 order by e.data
