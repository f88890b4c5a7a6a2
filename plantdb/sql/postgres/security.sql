-- Enabling a role by its password (Oracle's SET ROLE r IDENTIFIED BY p). PostgreSQL has no such role, so
-- the server checks the password here, against the salted hash in ORA_ROLE that only the plant's owner
-- reads, and names the role to set. The caller never sees the hash.
CREATE FUNCTION public.ora_set_role(p_role varchar, p_password varchar) RETURNS varchar
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
BEGIN
    SELECT name, salt, password_hash INTO r FROM public.ora_role WHERE upper(name) = upper(p_role);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-01919: role ''%'' does not exist', upper(p_role) USING ERRCODE = '42704';
    END IF;
    IF p_password IS NULL
       OR encode(sha256(convert_to(r.salt || p_password, 'UTF8')), 'hex') <> lower(r.password_hash) THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', upper(p_role)
            USING ERRCODE = '28P01';
    END IF;
    RETURN lower(r.name);
END
$$;
REVOKE ALL ON FUNCTION public.ora_set_role(varchar, varchar) FROM PUBLIC;
