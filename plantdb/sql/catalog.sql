-- What the development driver keeps about the database itself: stored routines, roles and logins.
-- Routine names are upper-case dotted names (SCHEMA.PACKAGE.ROUTINE or SCHEMA.ROUTINE); a FUNCTION body is
-- one SELECT returning one value, a PROCEDURE body is statements separated by ';'. Both are Oracle dialect.
CREATE TABLE ORA_ROUTINE (
    NAME TEXT PRIMARY KEY,
    KIND TEXT NOT NULL CHECK (KIND IN ('FUNCTION', 'PROCEDURE')),
    PARAMS TEXT NOT NULL DEFAULT '',
    BODY TEXT NOT NULL
);

-- Passwords are kept as SCRAM-SHA-256 verifiers in PASSWORD_HASH (PBKDF2-HMAC-SHA-256 with a random salt
-- of their own); files made before keep a lower-case hex SHA-256 of SALT || password, still read.
CREATE TABLE ORA_ROLE (
    NAME TEXT PRIMARY KEY,
    SALT TEXT NOT NULL,
    PASSWORD_HASH TEXT NOT NULL
);

CREATE TABLE ORA_USER (
    NAME TEXT PRIMARY KEY,
    SALT TEXT NOT NULL,
    PASSWORD_HASH TEXT NOT NULL
);

-- Oracle's global temporary tables: the definition (a column list) is the database's, the rows are each
-- connection's own, kept in memory and never written to the file.
CREATE TABLE ORA_TEMPORARY_TABLE (
    NAME TEXT PRIMARY KEY,
    COLUMNS TEXT NOT NULL
);

-- Settings of the database as a whole, by Oracle's parameter names. COMMIT_WAIT: WAIT makes every commit
-- durable on disk before it returns; NOWAIT leaves the writing to the operating system (a program that
-- dies loses nothing it committed, a power cut may lose the last commits). Read when a connection opens.
CREATE TABLE ORA_PARAMETER (
    NAME TEXT PRIMARY KEY,
    VALUE TEXT NOT NULL,
    CHECK (upper(NAME) <> 'COMMIT_WAIT' OR upper(VALUE) IN ('WAIT', 'NOWAIT'))
);
INSERT INTO ORA_PARAMETER (NAME, VALUE) VALUES ('COMMIT_WAIT', 'WAIT');
