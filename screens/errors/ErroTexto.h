#pragma once

#include <QString>

// The texts of the error dialog, apart from any screen.
namespace erro {

// Failures of the online accounting posting carry this marker (exact case) in their message.
inline constexpr QStringView marcadorContabil = u"CTB_ONLINE";
bool ehFalhaContabil(const QString& mensagem);

// Hides the password of every "IDENTIFIED BY <password>" in a message, so that it is neither shown nor
// copied: "SET ROLE R IDENTIFIED BY x1" -> "SET ROLE R IDENTIFIED BY ****".
QString mascararSenhas(const QString& texto);

// The Oracle code a failure's text starts with ("ORA-03114: not connected" gives "ORA-03114"); empty
// when it starts with none.
QString codigoOracle(const QString& mensagem);

// A failure's own text as a person can read it: line breaks stay, a tab becomes blanks, and every other
// control character shows as its name in angle brackets (<NUL>, <ESC>, <DEL>...).
QString textoLegivel(const QString& texto);

// What "Copiar informações técnicas" puts on the clipboard: the two headed parts, each line ending in CR LF.
QString informacoesTecnicas(const QString& mensagemExibida, const QString& mensagemTecnica);

} // namespace erro
