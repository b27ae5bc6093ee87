#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The invoices selected in the payment window, in the order the user selected them.
struct FacturaElegida {
    int edificio = 0;
    double saldo = 0;
};

// The sum of their balances in whole ten-thousandths; 0 with none.
qint64 TotalSeleccionado(const QList<FacturaElegida> &elegidas);

// "(Edificio = 5) or (Edificio = 6)": one term per invoice (a building repeats when several
// invoices share it); empty with none.
QString FiltroEdificiosSeleccionados(const QList<FacturaElegida> &elegidas);
