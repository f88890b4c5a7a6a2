-- Functions that give the driver's translated statements Oracle's meaning on PostgreSQL. They live in a
-- schema of their own; every statement here may run again (it replaces what an older version made).
-- One transaction: two connections installing at once wait for each other.
SELECT pg_advisory_xact_lock(7140031);
CREATE SCHEMA IF NOT EXISTS oracle_compat;
GRANT USAGE ON SCHEMA oracle_compat TO PUBLIC;

-- The session's date format for dates written as text (TO_CHAR without a mask, ||); a plant's routine
-- sets it with set_config('oracle_compat.nls_date_format', 'DD/MM/YYYY', false).
CREATE OR REPLACE FUNCTION oracle_compat.nls_date_format() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT coalesce(nullif(current_setting('oracle_compat.nls_date_format', true), ''), 'DD/MM/RR') $$;

-- An Oracle date mask as PostgreSQL's: FM toggles for the rest of the mask in Oracle but marks one element
-- in PostgreSQL; RR and RRRR are YY and YYYY when writing. Quoted text is kept.
CREATE OR REPLACE FUNCTION oracle_compat.date_mask(mask text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  out text := '';
  i int := 1;
  n int := length(mask);
  fill boolean := false;
  rest text;
  element text;
  elements text[] := ARRAY['SSSSS','HH24','HH12','YYYY','RRRR','YYY','DDD','YY','RR','MM','DD','HH','MI','SS','Y'];
BEGIN
  WHILE i <= n LOOP
    rest := substr(mask, i);
    IF substr(rest, 1, 1) = '"' THEN
      element := substr(rest, 1, coalesce(nullif(position('"' IN substr(rest, 2)), 0), length(rest)) + 1);
      out := out || element;
      i := i + length(element);
      CONTINUE;
    END IF;
    IF upper(substr(rest, 1, 2)) = 'FM' THEN
      fill := NOT fill;
      i := i + 2;
      CONTINUE;
    END IF;
    IF upper(substr(rest, 1, 2)) = 'FX' THEN
      i := i + 2;
      CONTINUE;
    END IF;
    element := NULL;
    FOREACH element IN ARRAY elements LOOP
      EXIT WHEN upper(substr(rest, 1, length(element))) = element;
      element := NULL;
    END LOOP;
    IF element IS NULL THEN
      out := out || substr(rest, 1, 1);
      i := i + 1;
      CONTINUE;
    END IF;
    i := i + length(element);
    IF element = 'RRRR' THEN element := 'YYYY'; ELSIF element = 'RR' THEN element := 'YY'; END IF;
    out := out || CASE WHEN fill THEN 'FM' ELSE '' END || element;
  END LOOP;
  RETURN out;
END $$;

-- A number as Oracle writes it without a mask: no trailing zeros, no zero before the point.
CREATE OR REPLACE FUNCTION oracle_compat.txt(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.') $$;
CREATE OR REPLACE FUNCTION oracle_compat.txt(n double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT oracle_compat.txt(n::numeric) $$;
CREATE OR REPLACE FUNCTION oracle_compat.txt(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT t $$;
CREATE OR REPLACE FUNCTION oracle_compat.txt(d timestamp) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT pg_catalog.to_char(d, oracle_compat.date_mask(oracle_compat.nls_date_format())) $$;

-- TO_CHAR: dates and numbers with Oracle's masks; a number too wide for its mask is all '#', one more
-- than the mask's width. A one-expression SQL function is inlined into the statement only when it is
-- declared no less volatile than its body (PostgreSQL's to_char is STABLE): one that is not inlined
-- is planned afresh on every run of the statement, tens of microseconds a call site. What cannot be
-- one expression is PL/pgSQL, whose plans last the session.
CREATE OR REPLACE FUNCTION oracle_compat.to_char(d timestamp) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT oracle_compat.txt(d) $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_char(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT oracle_compat.txt(n) $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_char(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT t $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_char(d timestamp, mask text) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT nullif(pg_catalog.to_char(d, oracle_compat.date_mask(mask)), '') $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_char(n numeric, mask text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE r text := pg_catalog.to_char(n, mask);
BEGIN
  IF position('#' IN r) > 0 THEN RETURN repeat('#', length(regexp_replace(mask, '[Ff][Mm]', '', 'g')) + 1); END IF;
  RETURN nullif(r, '');
END $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_char(t text, mask text) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT oracle_compat.to_char(trim(t)::numeric, mask) $$;

-- || and CONCAT: NULL is empty text, an empty result is NULL. STABLE as array_to_string is, so that it
-- is inlined.
CREATE OR REPLACE FUNCTION oracle_compat.concat(VARIADIC parts text[]) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT nullif(array_to_string(parts, ''), '') $$;

-- Date arithmetic in days, to the second; numbers as decimals; real division.
CREATE OR REPLACE FUNCTION oracle_compat.add(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION oracle_compat.add(a timestamp, b numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT (a + b * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION oracle_compat.add(a numeric, b timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT (b + a * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION oracle_compat.add(a text, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim(a)::numeric + b $$;
CREATE OR REPLACE FUNCTION oracle_compat.add(a numeric, b text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT a + trim(b)::numeric $$;
CREATE OR REPLACE FUNCTION oracle_compat.add(a timestamp, b timestamp) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS
$$ BEGIN RAISE EXCEPTION 'ORA-00975: date + date not allowed'; END $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a timestamp, b numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT (a - b * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(extract(epoch FROM a - b) / 86400) $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a text, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim(a)::numeric - b $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a numeric, b text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT a - trim(b)::numeric $$;
CREATE OR REPLACE FUNCTION oracle_compat.sub(a numeric, b timestamp) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS
$$ BEGIN RAISE EXCEPTION 'ORA-00932: inconsistent datatypes: expected NUMBER got DATE'; END $$;
CREATE OR REPLACE FUNCTION oracle_compat.div(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(a / b) $$;

-- TRUNC and ROUND of dates (by Oracle's format) and of numbers.
CREATE OR REPLACE FUNCTION oracle_compat.date_unit(fmt text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE upper(fmt)
    WHEN 'DD' THEN 'day' WHEN 'DDD' THEN 'day' WHEN 'J' THEN 'day'
    WHEN 'MM' THEN 'month' WHEN 'MON' THEN 'month' WHEN 'MONTH' THEN 'month' WHEN 'RM' THEN 'month'
    WHEN 'YYYY' THEN 'year' WHEN 'YYY' THEN 'year' WHEN 'YY' THEN 'year' WHEN 'Y' THEN 'year'
    WHEN 'YEAR' THEN 'year' WHEN 'SYYYY' THEN 'year' WHEN 'RRRR' THEN 'year' WHEN 'RR' THEN 'year'
    WHEN 'HH' THEN 'hour' WHEN 'HH12' THEN 'hour' WHEN 'HH24' THEN 'hour' WHEN 'MI' THEN 'minute'
    WHEN 'Q' THEN 'quarter' END $$;
CREATE OR REPLACE FUNCTION oracle_compat.trunc(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT date_trunc('day', d) $$;
CREATE OR REPLACE FUNCTION oracle_compat.trunc(d timestamp, fmt text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE unit text := oracle_compat.date_unit(fmt);
BEGIN
  IF unit IS NULL THEN RAISE EXCEPTION 'ORA-01898: too many precision specifiers (%)', fmt; END IF;
  RETURN date_trunc(unit, d);
END $$;
CREATE OR REPLACE FUNCTION oracle_compat.trunc(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT pg_catalog.trunc(n) $$;
CREATE OR REPLACE FUNCTION oracle_compat.trunc(n numeric, places numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(pg_catalog.trunc(n, places::int)) $$;
CREATE OR REPLACE FUNCTION oracle_compat.round(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT date_trunc('day', d + interval '12 hours') $$;
CREATE OR REPLACE FUNCTION oracle_compat.round(d timestamp, fmt text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE unit text := oracle_compat.date_unit(fmt);
BEGIN
  IF unit IS NULL THEN RAISE EXCEPTION 'ORA-01898: too many precision specifiers (%)', fmt; END IF;
  IF unit = 'day' THEN RETURN date_trunc('day', d + interval '12 hours'); END IF;
  IF unit = 'hour' THEN RETURN date_trunc('hour', d + interval '30 minutes'); END IF;
  IF unit = 'minute' THEN RETURN date_trunc('minute', d + interval '30 seconds'); END IF;
  IF unit = 'month' THEN
    RETURN date_trunc('month', d) + CASE WHEN extract(day FROM d) >= 16 THEN interval '1 month' ELSE interval '0' END;
  END IF;
  IF unit = 'year' THEN RETURN date_trunc('year', d + CASE WHEN extract(month FROM d) >= 7
                                                            THEN interval '6 months' ELSE interval '0' END); END IF;
  RETURN date_trunc(unit, d);
END $$;
CREATE OR REPLACE FUNCTION oracle_compat.round(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT pg_catalog.round(n) $$;
CREATE OR REPLACE FUNCTION oracle_compat.round(n numeric, places numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(pg_catalog.round(n, places::int)) $$;

-- TO_DATE and TO_NUMBER.
CREATE OR REPLACE FUNCTION oracle_compat.to_date(t text, mask text) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT pg_catalog.to_timestamp(t, oracle_compat.date_mask(mask))::timestamp(0) $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_date(t text) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT oracle_compat.to_date(t, oracle_compat.nls_date_format()) $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_date(d timestamp, mask text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT d $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_number(t text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim(t)::numeric $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_number(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT n $$;
CREATE OR REPLACE FUNCTION oracle_compat.to_number(t text, mask text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT trim_scale(pg_catalog.to_number(t, mask)) $$;

-- Text functions with Oracle's positions; an empty result is NULL, and so is an explicit NULL length, so
-- the two-argument form is a function of its own (version 2 had one with a default length: dropped).
DROP FUNCTION IF EXISTS oracle_compat.substr(text, numeric, numeric);
DROP FUNCTION IF EXISTS oracle_compat.substr(numeric, numeric, numeric);
CREATE FUNCTION oracle_compat.substr(s text, pos numeric, len numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE start int;
BEGIN
  IF pos IS NULL OR len IS NULL OR NOT coalesce(pos >= 0 OR -pos <= length(s), false) THEN RETURN NULL; END IF;
  IF len < 1 THEN RETURN NULL; END IF;
  start := CASE WHEN pos = 0 THEN 1 WHEN pos < 0 THEN length(s) + pos::int + 1 ELSE pos::int END;
  RETURN nullif(pg_catalog.substr(s, start, len::int), '');
END $$;
CREATE OR REPLACE FUNCTION oracle_compat.substr(s text, pos numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN oracle_compat.substr(s, pos, length(s) + 1);
END $$;
CREATE FUNCTION oracle_compat.substr(n numeric, pos numeric, len numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle_compat.substr(oracle_compat.txt(n), pos, len) $$;
CREATE OR REPLACE FUNCTION oracle_compat.substr(n numeric, pos numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle_compat.substr(oracle_compat.txt(n), pos) $$;
CREATE OR REPLACE FUNCTION oracle_compat.instr(s text, sub text, start numeric DEFAULT 1, nth numeric DEFAULT 1)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE i int; found int := 0; n int := length(s); m int := length(sub);
BEGIN
  IF s IS NULL OR sub IS NULL OR start IS NULL OR nth IS NULL THEN RETURN NULL; END IF;
  IF nth < 1 THEN RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', nth; END IF;
  IF start = 0 THEN RETURN 0; END IF;
  IF start > 0 THEN
    i := start::int;
    WHILE i + m - 1 <= n LOOP
      IF substring(s FROM i FOR m) = sub THEN found := found + 1; IF found = nth THEN RETURN i; END IF; END IF;
      i := i + 1;
    END LOOP;
  ELSE
    i := n + start::int + 1;
    IF i + m - 1 > n THEN i := n - m + 1; END IF;
    WHILE i >= 1 LOOP
      IF substring(s FROM i FOR m) = sub THEN found := found + 1; IF found = nth THEN RETURN i; END IF; END IF;
      i := i - 1;
    END LOOP;
  END IF;
  RETURN 0;
END $$;

-- Months and days.
CREATE OR REPLACE FUNCTION oracle_compat.add_months(d timestamp, months numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN d::date = (date_trunc('month', d) + interval '1 month' - interval '1 day')::date
            THEN (date_trunc('month', d + months::int * interval '1 month') + interval '1 month' - interval '1 day')
                 + (d - date_trunc('day', d))
            ELSE d + months::int * interval '1 month' END $$;
CREATE OR REPLACE FUNCTION oracle_compat.last_day(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT date_trunc('month', d) + interval '1 month' - interval '1 day' + (d - date_trunc('day', d)) $$;
CREATE OR REPLACE FUNCTION oracle_compat.mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN b = 0 THEN a ELSE pg_catalog.mod(a, b) END $$;

-- Last: the version the driver looks for.
CREATE OR REPLACE FUNCTION oracle_compat.version() RETURNS int LANGUAGE sql IMMUTABLE AS $$ SELECT 3 $$;
