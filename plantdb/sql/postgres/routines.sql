-- The plant's stored routines on PostgreSQL: a package is a schema, a procedure a function returning
-- void. Package variables are settings of the session (set_config ... false), so each connection has its
-- own, as an Oracle session has, and they are gone with it. The same answers as routines.sql.

CREATE SCHEMA pkg_korva;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;
CREATE SCHEMA pkg_lote_abate;

-- The session's date format for TO_CHAR of a date without a mask.
CREATE FUNCTION korva.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('oracle_compat.nls_date_format', 'DD/MM/YYYY', false);
END
$$;

CREATE FUNCTION pkg_korva.set_empresa(p_empresa numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_korva.empresa', coalesce(p_empresa::text, ''), false);
END
$$;

-- NULL until SET_EMPRESA ran on this connection.
CREATE FUNCTION pkg_korva.get_empresa() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('pkg_korva.empresa', true), '')::numeric
$$;

-- The catalogue's message for the first error code found in the text; a general message otherwise.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem varchar) RETURNS varchar LANGUAGE sql STABLE AS $$
    SELECT m.mensagem FROM (
        SELECT e.mensagem, strpos(p_mensagem, e.codigo) AS posicao
          FROM korva.erro_mensagem e
         WHERE strpos(p_mensagem, e.codigo) > 0
        UNION ALL
        SELECT 'Não foi possível concluir a operação. Tente novamente e, se o problema continuar, informe o suporte técnico (clique com o botão direito nesta mensagem e escolha "Copiar informações técnicas").', 999999999
    ) m
    ORDER BY m.posicao, m.mensagem
    LIMIT 1
$$;

-- Copies the open accounting issues of the current company (all companies when none is set) into
-- INCONSISTENCIA_CONTABILIZACAO, each once, and notes when it did so.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_fis.inconsistencia_contabilizacao
        (id_lancamento, codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT p.id_lancamento, p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
      FROM korva_fis.lancamento_contabil_pendente p
     WHERE p.codigo_empresa = coalesce(pkg_korva.get_empresa(), p.codigo_empresa)
       AND NOT EXISTS (SELECT 1 FROM korva_fis.inconsistencia_contabilizacao i
                        WHERE i.id_lancamento = p.id_lancamento);
    PERFORM set_config('pkg_inconsistencia_contabil.data_gravacao',
                       to_char(localtimestamp(0), 'YYYY-MM-DD HH24:MI:SS'), false);
END
$$;

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_inconsistencia_contabil.data_gravacao', '', false);
END
$$;

-- "Farm - Town/UF" of the animals of a slaughter lot; || of Oracle skips NULLs, concat does too.
CREATE FUNCTION pkg_lote_abate.propriedade_rural_lote_cidade(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT nullif(concat(pr.nome, CASE WHEN c.nome IS NOT NULL THEN concat(' - ', c.nome, '/', c.uf) END), '')
      FROM korva_pec.lote_abate la
      JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
      JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
      LEFT JOIN korva_fis.cidade c ON c.codigo_cidade = pr.codigo_cidade
     WHERE la.id_lote_abate = p_id_lote_abate
$$;
