-- KORVA: the host's session table and the error catalogue.

-- Rows that the host writes for the module to read once ("*BDE*" + parameter name).
CREATE TABLE "KORVA.KORVA_SESSION" (
    NAME TEXT NOT NULL,
    C_VALUE TEXT,
    N_VALUE REAL
);

-- User messages by Oracle error code; KORVA.PKG_ERRO.MENSAGEM_ERRO finds the code inside an error's text.
CREATE TABLE "KORVA.ERRO_MENSAGEM" (
    CODIGO TEXT PRIMARY KEY,
    MENSAGEM TEXT NOT NULL
);
