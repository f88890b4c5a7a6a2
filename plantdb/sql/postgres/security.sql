-- Enabling a role by its password (Oracle's SET ROLE r IDENTIFIED BY p). PostgreSQL has no such role, so
-- the server checks the password here and names the role to set. The password never reaches the server:
-- the station asks for a one-time challenge (ora_role_challenge: the verifier's salt and rounds and a
-- fresh nonce, kept for this session where only these functions reach it) and answers with a SCRAM proof
-- (RFC 5802: ClientKey XOR HMAC(StoredKey, nonce)), checked against the verifier in ORA_ROLE, which only the
-- plant's owner reads. A proof read from a server's log is worth nothing: its nonce is gone.
CREATE UNLOGGED TABLE public.ora_role_challenge (
    pid integer PRIMARY KEY,
    role varchar NOT NULL,
    nonce varchar NOT NULL
);
REVOKE ALL ON public.ora_role_challenge FROM PUBLIC;

CREATE FUNCTION public.ora_hmac(p_key bytea, p_message bytea) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    k bytea := p_key;
    inner_key bytea;
    outer_key bytea;
BEGIN
    IF length(k) > 64 THEN
        k := sha256(k);
    END IF;
    k := k || decode(repeat('00', 64 - length(k)), 'hex');
    inner_key := k;
    outer_key := k;
    FOR i IN 0..63 LOOP
        inner_key := set_byte(inner_key, i, get_byte(k, i) # 54);
        outer_key := set_byte(outer_key, i, get_byte(k, i) # 92);
    END LOOP;
    RETURN sha256(outer_key || sha256(inner_key || p_message));
END
$$;
REVOKE ALL ON FUNCTION public.ora_hmac(bytea, bytea) FROM PUBLIC;

CREATE FUNCTION public.ora_role_challenge(p_role varchar) RETURNS varchar
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    v_nonce varchar := replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '');
    v_count varchar;
BEGIN
    SELECT name, password_hash INTO r FROM public.ora_role WHERE upper(name) = upper(p_role);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-01919: role ''%'' does not exist', upper(p_role) USING ERRCODE = '42704';
    END IF;
    IF r.password_hash NOT LIKE 'SCRAM-SHA-256$%' THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', upper(p_role)
            USING ERRCODE = '28P01';
    END IF;
    INSERT INTO public.ora_role_challenge (pid, role, nonce) VALUES (pg_backend_pid(), r.name, v_nonce)
        ON CONFLICT (pid) DO UPDATE SET role = EXCLUDED.role, nonce = EXCLUDED.nonce;
    v_count := split_part(r.password_hash, '$', 2);
    RETURN split_part(v_count, ':', 1) || ':' || split_part(v_count, ':', 2) || ':' || v_nonce;
END
$$;
REVOKE ALL ON FUNCTION public.ora_role_challenge(varchar) FROM PUBLIC;

CREATE FUNCTION public.ora_set_role(p_role varchar, p_proof varchar) RETURNS varchar
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    v_role varchar;
    v_nonce varchar;
    v_stored bytea;
    v_proof bytea;
    v_signature bytea;
    v_key bytea;
BEGIN
    SELECT name, password_hash INTO r FROM public.ora_role WHERE upper(name) = upper(p_role);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-01919: role ''%'' does not exist', upper(p_role) USING ERRCODE = '42704';
    END IF;
    DELETE FROM public.ora_role_challenge WHERE pid = pg_backend_pid() RETURNING role, nonce
        INTO v_role, v_nonce;
    BEGIN
        v_stored := decode(split_part(split_part(r.password_hash, '$', 3), ':', 1), 'base64');
        v_proof := decode(p_proof, 'base64');
    EXCEPTION WHEN OTHERS THEN
        v_proof := NULL;
    END;
    IF v_nonce IS NULL OR upper(v_role) <> upper(r.name) OR v_proof IS NULL OR length(v_proof) <> 32
       OR v_stored IS NULL OR length(v_stored) <> 32 THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', upper(p_role)
            USING ERRCODE = '28P01';
    END IF;
    v_signature := public.ora_hmac(v_stored, convert_to(v_nonce, 'UTF8'));
    v_key := v_proof;
    FOR i IN 0..31 LOOP
        v_key := set_byte(v_key, i, get_byte(v_proof, i) # get_byte(v_signature, i));
    END LOOP;
    IF sha256(v_key) <> v_stored THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', upper(p_role)
            USING ERRCODE = '28P01';
    END IF;
    RETURN lower(r.name);
END
$$;
REVOKE ALL ON FUNCTION public.ora_set_role(varchar, varchar) FROM PUBLIC;
