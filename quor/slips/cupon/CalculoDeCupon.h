#pragma once

#include "quor/foundation/datos/Redondeo.h"

#include <QDate>
#include <QList>
#include <QString>

// One row of the coupon's list: what is owed for one item, split into its capital and its
// interest, in whole ten-thousandths.
struct ItemDeCupon {
    QString detalle;
    qint64 importe = 0, capital = 0, interes = 0;
    bool marcado = false;
};

// A row the user adds or corrects by hand: an amount whose text speaks of interest ("Interés
// abril") is all interest, any other all capital.
ItemDeCupon ItemAgregado(const QString &detalle, qint64 importe);

// An item counts as expenses (capital) when its text is shorter than four characters, begins
// with "EXP" or holds "EXPENSAS" (letter case aside); otherwise as a particular expense.
bool EsCapital(const QString &detalle);

// The building's monthly rate as the coupon uses it: cut to two decimals, in hundredths of a per
// cent (2.987 % gives 298).
qint64 TasaDeCupon(double intxexp);

// What the coupon is computed from.
struct DatosDeCupon {
    QList<ItemDeCupon> items;
    QDate publicado;         // the due date of the last liquidated ordinary sheet; none without one
    QDate nuevo;             // the new due date
    QDate hoy;
    qint64 tasa = 0;         // TasaDeCupon
    bool recargo = false;    // "Recargo:"
    bool redondeo = false;   // "Redondeo:"
    bool legales = false;    // the balance is under legal action or agreement
    int unidad = 0;          // the owner's number within the building
    ReglaDeRedondeo regla;
};

// The coupon's amounts, in whole ten-thousandths.
struct Cupon {
    bool emitible = false; // "Generar Cupón" may be used
    int dias = 0;
    qint64 capital = 0, interes = 0, gastos = 0, recargo = 0, redondeo = 0, total = 0;
    qint64 primerImporte = 0; // payable up to the published due date: total less the surcharge
};

// The computation run after every change of the list, the date or the options: the ticked rows
// add up to capital, interest and particular expenses; the surcharge is the capital at the
// monthly rate for the days from the published to the new due date (never negative), rounded
// to four decimals; the total may be rounded by the building's rule, the difference kept as
// the rounding. The coupon may be issued when the new due date is neither past nor before the
// published one and the balance is not under legal action.
Cupon CalcularCupon(const DatosDeCupon &datos);

// The surcharge's texts for `dias` days: the receipt line and the current-account entry
// ("Recargo por 1 día", "Recargo por 15 días"), the band label ("Recargo 1 dia.", "Recargo 15
// dias.") and the detail line ("Recargo 1 dia", "Recargo 15 dias.").
QString RecargoEnRecibo(int dias);
QString RecargoEnBanda(int dias);
QString RecargoEnDetalle(int dias);
