#pragma once

#include "quor/foundation/datos/Redondeo.h"

#include <QList>
#include <QStringList>

// What the detail of a reprinted receipt is made of: the owner's liquidation row of the sheet
// the receipt falls in, and the building's column titles, monthly rate and rounding.
struct LiquidacionDeRecibo {
    double saldoAnte = 0, totalExpe = 0, intereses = 0, gastosExt = 0;
    QStringList titulos;     // the building's COL1 to COL10
    QList<double> columnas;  // the row's TOTAL_COL1 to TOTAL_COL10
    int dias = 0;            // from the sheet's first due date to its second
    double tasa = 0;         // the building's INTXEXP, percent a month
    ReglaDeRedondeo redondeo; // the building's; `redondear` says whether it rounds at all
};

// The detail memos' lines, one text and one amount ("1,234.50") a line, and the totals to pay by
// the first and by the second due date, in ten-thousandths.
struct DetalleDeRecibo {
    QStringList textos, montos;
    qint64 total1 = 0, total2 = 0;
};

// The lines: the previous balance ("Deuda", or "Saldo a favor" with its sign), "Intereses", each
// column with a title and an amount, "Gastos particulares", and "Redondeo" when the building's
// rounding moved the first total. Totals: A = previous balance + expensa, then T1 = A + interest +
// particular charges, T2 the same with A raised by the rate over the days between the due dates,
// both rounded when the building rounds.
DetalleDeRecibo CalcularDetalleDeRecibo(const LiquidacionDeRecibo &liquidacion);
