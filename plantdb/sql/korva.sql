-- KORVA: the host's session table and the error catalogue.

-- Rows that the host writes for the module to read once ("*BDE*" + parameter name) through the same
-- connection. They carry the host's login password, so they live per connection and never on disk.
INSERT INTO ORA_TEMPORARY_TABLE (NAME, COLUMNS) VALUES
('KORVA.KORVA_SESSION', 'NAME TEXT NOT NULL, C_VALUE TEXT, N_VALUE REAL');

-- User messages by Oracle error code; KORVA.PKG_ERRO.MENSAGEM_ERRO finds the code inside an error's text.
CREATE TABLE "KORVA.ERRO_MENSAGEM" (
    CODIGO TEXT PRIMARY KEY,
    MENSAGEM TEXT NOT NULL
);
