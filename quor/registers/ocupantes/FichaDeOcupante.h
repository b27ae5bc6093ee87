#pragma once

#include <QString>

#include <optional>

class TDM1;

// Puts the data module's `Ocupantes` on the record of the current owner of `Propietarios`,
// creating it when the unit has none yet with what the owner row says: the owner as occupant
// ("PROPIETARIO", DNI for both document types, the owner's name in both name fields), the owner's
// address as the property's address with its province found in any case, the unit number as the
// functional unit, cash as the form of payment, no country, no alternative province, 01/01/1980.
// Throws ErrorRegistros when the new record cannot be posted.
void AbrirFichaDeOcupante(TDM1 &dm);

// The owner's row of the building's last ordinary liquidation (the last sheet of account 0):
// payments and expenses of the period. Nothing when there is no such row; FallaDePlanilla when the
// sheet could not be read, which is not a sheet without the owner's row.
struct PagosDeLiquidacion {
    double pagos = 0;
    double expensas = 0;
};
std::optional<PagosDeLiquidacion> PagosUltimaLiquidacion(TDM1 &dm, double propietario, int edificio);

// A reason why the one-unit export cannot go on, shown as an error or as a warning.
struct Reparo {
    bool esError = false;
    QString mensaje;
};
// The one-unit export's checks, in their order, for the current occupant and owner: the identity
// rule, a total surface given, at least 100 m2 in a building of type 2 (400 in any other), and
// expenses of at least $2000 in the last liquidation. Nothing when every check passes.
std::optional<Reparo> ReparoDeExportacion(TDM1 &dm, const std::optional<PagosDeLiquidacion> &pagos);

// Writes the record of the current unit as the only line of the program folder's "Export/" +
// the owner's name without the characters a file name cannot hold + ".txt" (the folder is created
// when missing; the program folder itself when it cannot be). Returns the file written. Throws
// ErrorRegistros when "Paises.dat" is missing or the file cannot be written.
QString ExportarUnidad(TDM1 &dm, const PagosDeLiquidacion &pagos);
