#pragma once

#include "platform/db/storage/TableLayout.h"

// The numbers that name the office's things, as every table that keeps one declares it: whole and
// never below zero, called as the office calls them, so that a value refused in any of them is told
// in those words ("'-5': el código del rubro no admite valores negativos.") and not by the name of
// the column.
namespace NumerosQueNombran {

constexpr db::Domain Edificio = db::code().called("el código del edificio");
constexpr db::Domain Propietario = db::code().called("el código del propietario");
// Accounts are numbered within a short, as the ledger keeps them.
constexpr db::Domain Cuenta = db::code(32767).called("el número de cuenta");
constexpr db::Domain Rubro = db::code().called("el código del rubro");
constexpr db::Domain Proveedor = db::code().called("el código del proveedor");
constexpr db::Domain Cheque = db::code().called("el número de cheque");

} // namespace NumerosQueNombran
