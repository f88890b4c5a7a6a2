#pragma once

#include "db/value.h"

#include <QString>
#include <QVariant>

// Session context of the module: company, server clock and workstation, each read fresh on demand.

// The company's name, upper-cased by the unit's rule; "<Todas>" for codes of zero or less.
QString NomeEmpresa(double empresa);
// The session's current company, a variant holding a 32-bit integer (null reads as 0).
QVariant EmpresaAtual();
// Its statement and how its one row reads, for a caller that sends it beside others.
QString sqlEmpresaAtual();
QVariant empresaDaLinha(const db::Value& empresa);
// The server's date and time as a day count, taken as it is.
double DataHoraServidor();
// The workstation's name: the remote-desktop client's, else the computer's; upper-cased by the unit's rule.
QString NomeEstacao();
// The host's "*BDE*" session rows as a parameter list; the rows are deleted.
QString LerParametrosSessao();

namespace korva {
// Only the 26 unaccented letters change; accented and other letters stay as they are.
QString upperAscii(const QString& text);
// The workstation rule on given inputs, so that it can be tried without touching the environment.
QString chooseStationName(const QString& clientName, const QString& computerName);
// The computer's own (NetBIOS-like) name: at most 15 characters.
QString computerName();
} // namespace korva
