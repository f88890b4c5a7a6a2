#pragma once

#include "RecallPack.h"

// How the pack's values read in its files.
namespace recall::format {

QString dateTime(const Date& d);               // "dd/MM/yyyy HH:mm:ss", empty when missing
QString day(const Date& d);                    // "dd/MM/yyyy"
QString moment(const Date& d);                 // the day alone at midnight, else as dateTime
QString days(const std::vector<double>& days); // "dd/MM/yyyy, dd/MM/yyyy"; a run of days as "from a to"
QString kilograms(const Weight& w, QChar decimal = QLatin1Char(',')); // three decimals, no grouping
QString grouped(double kilograms);                                    // "##,###,##0.000" as the screens show

} // namespace recall::format
