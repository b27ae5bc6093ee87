#pragma once

#include <QString>

#include <functional>

namespace db { class Table; }

// Walks over the movements a reader shows (`Movimientos` as filtered), row by row, running
// `alPaso` between rows so the window stays responsive (the message loop). A row that cannot be
// read throws FallaDePlanilla (NoSePudoLeer "los movimientos"): no sum of part of the view, no
// end of the view where it was not reached.

// The sum of `Subtotal` over the view, first to last, in whole ten-thousandths; with
// `sinTransportes` the rows of subaccounts 1 and 900 (the carried balances) are left out. The
// table is left on its last row.
qint64 SumarSubtotales(db::Table &movimientos, bool sinTransportes, const std::function<void()> &alPaso);

enum class CampoDeBusqueda { Detalle, Importe };

// How a search compares an amount: "Buscar" compares `Subtotal`, "Buscar siguiente" `Debe` and
// `Haber` (either equal is a match); both written with thousands separators and two decimals, as
// the user types them ("1,234.50").
enum class ImporteBuscado { Subtotal, DebeOHaber };

struct Busqueda {
    QString texto;
    CampoDeBusqueda campo = CampoDeBusqueda::Detalle;
    ImporteBuscado importe = ImporteBuscado::Subtotal;
};

enum class FinDeBusqueda { Encontrado, Final, Detenido };

// From the current row on, the first movement whose `Detalle` contains the text (case counts) or
// whose amount reads as the text; the table stays on it. At the end of the view the table stays
// on its last row (Final). `alPaso` runs before each row; when it returns true the walk stops
// where it is (Detenido). `resaltado` gets what the window highlights on the row found: the
// text itself, or the plain text of the amount that matched ("1234.5").
FinDeBusqueda BuscarMovimiento(db::Table &movimientos, const Busqueda &busqueda, const std::function<bool()> &alPaso,
                               QString *resaltado = nullptr);
