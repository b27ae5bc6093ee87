#pragma once

#include "quor/liquidation/planilla/DatosDePlanilla.h"

#include <QDate>
#include <QString>

#include <functional>

class TDM1;

// The first month the ten-year office worked.
inline const QDate InicioDeLaOficina(2016, 1, 1);

// How large an office the generator makes: its buildings, their units all together, and the
// months of work from the first day of `inicio`'s month (ten years since January 2016 unless told).
struct TamanoDeOficina {
    int edificios = 50;
    int unidades = 2500;
    int meses = 120;
    QDate inicio = InicioDeLaOficina;
};

// What the generated folder holds, counted in its tables.
struct ResumenDeOficina {
    int edificios = 0, propietarios = 0, proveedores = 0;
    int planillas = 0, liquidaciones = 0, comprobantes = 0;
    int entradas = 0, recibos = 0, movimientos = 0, periodosCerrados = 0;
};

// The ordinary sheet of month `mes` (its first day) as the office makes it: dated the 27th, due
// the 10th of the next month and, second, the 20th.
DatosDePlanilla PlanillaOrdinaria(const QDate &mes);

// One long RIPSA line: the owner `propietario` (building and unit in the code) paid `centavos` on
// `fecha`.
QByteArray LineaDeLaRed(int propietario, const QDate &fecha, qint64 centavos);

// The units of each building (1 to `edificios`), larger and smaller ones, together `unidades`;
// building 1 is the largest. Fewer than 1,000 each, as an owner's code holds his unit in three
// digits.
QList<int> UnidadesPorEdificio(const TamanoDeOficina &tamano);

// The number (and code) of building `edificio`'s bank account: 999 + the building's code.
constexpr int CuentaBancariaDelEdificio(int edificio)
{
    return 999 + edificio;
}

// Makes, in the open data folder of `dm`, an office that worked `tamano.meses` months through the
// program's own operations, so the folder is what the program would have written: the rubros and
// suppliers; each building with its columns, its accounts 0 and 1, its owners with coefficients
// that make 1 per column and their balance rows; and each month of each building the owners'
// payments of what they owe (at the desk with a receipt, or through a payment network whose list
// of the month is imported and applied, with its deposit in the building's bank account), its
// suppliers' vouchers sent to a new ordinary sheet, which is liquidated and accepted, the vouchers
// paid and the accounting period closed into the next. Owners pay on time, now and then, or
// seldom, so some owe and earn interest. The same size makes the same folder: the numbers come from a fixed seed
// and the program's clock is held at each operation's day. One operation per building.
// `avance` hears a line per building made. Throws FallaDePlanilla when an operation fails.
ResumenDeOficina GenerarOficina(TDM1 &dm, const TamanoDeOficina &tamano,
                                const std::function<void(const QString &)> &avance = {});

// The counts of the data folder's tables that ResumenDeOficina names.
ResumenDeOficina ContarOficina(TDM1 &dm);
