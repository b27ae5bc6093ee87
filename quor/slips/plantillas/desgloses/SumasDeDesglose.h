#pragma once

#include <QtGlobal>

struct BandaDeBoleta;
class LineasDeDesglose;

// The three sums a breakdown gathers from its own lines, in whole ten-thousandths: the part of the
// debt that earns the second-due surcharge, the interest and the particular expenses.
struct SumasDeDesglose {
    qint64 expensas = 0;
    qint64 intereses = 0;
    qint64 gastos = 0;

    qint64 total() const { return expensas + intereses + gastos; }
    void sumar(qint64 e, qint64 i, qint64 g)
    {
        expensas += e;
        intereses += i;
        gastos += g;
    }
    // The expensas raised by `dias` days of the monthly rate `tasa`, rounded once, plus the
    // interest and the particular expenses.
    qint64 conRecargo(int dias, double tasa) const;
};

// The slip's totals worked out anew from a breakdown's sums: Total1 their sum, Total2 with the
// surcharge when the expensas are positive (else Total1), no commission. When the building rounds,
// both are rounded by the unit's rule and a non-zero difference becomes DiferenciaRedondeo and the
// line "Redondeo".
void TotalesDeDesglose(BandaDeBoleta &banda, const SumasDeDesglose &sumas, LineasDeDesglose &lineas);
