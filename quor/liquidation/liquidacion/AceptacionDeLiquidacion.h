#pragma once

#include <QString>

#include <functional>

class TDM1;

// What the user chose in the review window before accepting.
struct OpcionesDeAceptacion {
    // Post the rounded amount to pay instead of the exact expensa (only for a building that rounds).
    bool imputarRedondeo = false;
    // The period text of the entries' concept.
    QString periodo;
};

struct ResultadoDeAceptacion {
    // The sheet had no liquidation row: nothing was written.
    bool sinFilas = false;
    int publicados = 0; // lines with amounts (neither titles nor subtotals)
    int liquidados = 0; // vouchers marked, once per line that names one
    // A next installment was prepared (sheet number `cuota`); `fallaCuota` says why it could not
    // be stored, in which case nothing of it was written and the acceptance stands.
    bool cuotaSiguiente = false;
    int cuota = 0;
    QString fallaCuota;
};

// The concept of an owner's expense entry: the sheet's name and the period, with "EXP." in front
// of a name that does not begin with "EXP" (in any case).
QString ConceptoDeExpensa(const QString &nombre, const QString &periodo);

// Accepts the liquidation of the current sheet (`CtaEdificio`, of the building `Edificios` stands
// on), every row of it whatever the review shows: the sheet's vouchers marked as liquidated, the
// building's fixed rows of the account rebuilt from the sheet's fixed lines, one debit entry per
// owner in the current accounts with his new balances and the data of this liquidation kept for
// the next one, the building's last receipt number, the sheet marked as liquidated and, for a sheet
// that is not ordinary, the next installment with the fixed rows as its lines.
//
// One operation: all of it or nothing (FallaDePlanilla), except that a next installment that
// cannot be stored is left out and reported. A balance row that is missing is a FallaDePlanilla.
// `aviso` hears each owner's unit. `CtaEdificio` is left on the next installment when one was made,
// otherwise on the accepted sheet; `Liquidacion` keeps the filter it had.
ResultadoDeAceptacion AceptarLiquidacion(TDM1 &dm, const OpcionesDeAceptacion &opciones,
                                         const std::function<void(const QString &)> &aviso = {});

// For liquidations accepted by versions that did not keep them: each owner of the rows
// `Liquidacion` shows (who still exists) gets this liquidation as the previous period of his
// balance row of the sheet's account, and the building its last receipt number. The current
// accounts are not touched. One operation (FallaDePlanilla).
void EstablecerTotalAnterior(TDM1 &dm);
