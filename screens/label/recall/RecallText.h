#pragma once

#include "RecallPack.h"

// Texts of the pack that its PDF and its spreadsheet share.
namespace recall {

QString subjectTitle(const Header& h); // "Lote de produção" or "Lote do fornecedor"
QString groupLabel(const Box& b);      // of a supplier's lot: received, or made in which order
QString validity(const Header& h);     // "dd/MM/yyyy", or "de dd/MM/yyyy a dd/MM/yyyy"
QString issuedBy(const Header& h);     // when, who, on which station, with which login

} // namespace recall
