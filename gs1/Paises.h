#pragma once

#include <QStringView>

// The ISO code lists GS1's checks look values up in.
namespace gs1 {

bool paisNumerico(QStringView codigo);  // ISO 3166-1 numeric, three digits
bool paisAlfa2(QStringView codigo);     // ISO 3166-1 alpha-2
bool moedaNumerica(QStringView codigo); // ISO 4217 numeric

} // namespace gs1
