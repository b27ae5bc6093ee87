#pragma once

#include <QList>
#include <QString>

struct BandaDeBoleta;

// A balance row of the owner's other accounts in the template's `Saldos`, balances in whole
// ten-thousandths.
struct SaldoDePlantilla {
    QString descripcion;
    int edificio = 0;
    int cuenta = 0;
    bool boleta = false;
    qint64 expensas = 0, intereses = 0, gastos = 0;

    qint64 total() const { return expensas + intereses + gastos; }
};

// The owner's balance rows of accounts above 0 marked for the slip, in the table's order, read
// under the filter "(CUENTA > 0) and (BOLETA = True) and (PROPIETARI = <owner>)". Afterwards the
// filter is off (its text emptied too when `vaciarFiltro`) and the table stands on the balance
// row of the slip's own account again, which later elements read. Empty without the table;
// FallaDePlanilla (NoSePudoLeer) when the rows could not be read, which is not an owner without
// other accounts.
// The rows are gathered before anything else reads the table, since the data module's debt
// list positions a table that may be this same one.
QList<SaldoDePlantilla> OtrasCuentasDePlantilla(const BandaDeBoleta &banda, bool vaciarFiltro = false);

// The template's `Saldos` put back on the balance row of (owner, the row's account).
void VolverASaldoPropio(const BandaDeBoleta &banda);
