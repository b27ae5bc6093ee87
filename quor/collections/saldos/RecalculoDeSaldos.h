#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM1;
namespace db { class Table; }

// What a building says about late-payment interest: its monthly rate in percent, kept in single
// precision as the building's table holds it, and the expense balance up to which nothing
// accrues.
struct InteresDelEdificio {
    float tasa = 0;
    double minimo = 0;
};

// The settings of the building row `edificio` stands on. The minimum is the building's
// "Monto mínimo" (1.00, or 10.00 for REDONDEOMINIMO 1) only when it rounds its amounts
// (REDONDEO) downwards or to the nearest (REDONDEOTIPO 1 or 2): a balance its rounding can leave
// behind bears no interest. Otherwise 0.
InteresDelEdificio InteresDe(const db::Table &edificio);

// One current-account entry as the recompute reads and rewrites it.
struct EntradaRecalculada {
    QDate fecha;
    QString concepto;
    double expensaD = 0, expensaH = 0, expensaS = 0;
    double interesAc = 0, interesPa = 0;
    double gastosD = 0, gastosH = 0, gastosS = 0;
    double total = 0;
};

// The entries rewritten and the balances the owner's balance row takes (those of the last entry,
// a balance between 0 and a cent taken as 0).
struct CuentaRecalculada {
    QList<EntradaRecalculada> entradas;
    double saldoE = 0, saldoI = 0, saldoG = 0;
    QDate fecha;
};

// Rebuilds the running balances of entries of one account. The first entry is the one the
// balances start from, kept as it is but for its total; each following one takes the previous
// balances plus its debits less its credits. Interest accrues only on a liquidation debit or a
// monthly update (a concept beginning "EX" or "AC"), on the previous expense balance when that
// is above the building's minimum, and never for a unit under legal action (`legales`). A
// balance between 0 and a cent becomes 0; interest never goes below 0, while an expense or
// charge credit stays. An empty list gives an empty result with zero balances.
CuentaRecalculada RecalcularCuenta(QList<EntradaRecalculada> entradas, bool legales, const InteresDelEdificio &interes);

// The recompute of the current-account window: the view of `CtaCte` (one owner's account) from
// the entry before the one it stands on (the first entry itself when it stands there) to its
// last entry, rewritten by RecalcularCuenta with the LEGALES of the owner's balance row in
// `Saldos`, which takes the resulting balances and the date of the last entry. A pending edit of
// `CtaCte` is posted first. One operation: everything or nothing (FallaDePlanilla, "El registro
// fue modificado por otro usuario" when another program changed a row meanwhile). The table is
// left on its last entry.
void RecalcularSaldos(TDM1 &dm, const InteresDelEdificio &interes);
