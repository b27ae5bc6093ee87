#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"
#include "platform/report/render/ReportRunner.h"

#include <vector>

class TDM1;

// What the two ledger layouts share: an A4 page over `Movimientos` with the administrator's
// letterhead (when asked for), "CONTABLE", the title and the page number on every page, the
// column heads, and the date and time of printing at the foot.
struct OpcionesDeInforme {
    QString titulo;              // as printed (the reports window upper-cases its own)
    bool membrete = false;       // "Incluir membrete en informes"; the page number prints empty with it
    bool edificio = false;       // each movement's building, in a column of its own before the detail
};

// Column places, in screen pixels of the layouts.
namespace ColumnaDeInforme {
constexpr double Num = 0, Cuenta = 45, Fecha = 100, Subcuenta = 170, Detalle = 275, Ingresos = 490, Egresos = 565,
                 Subtotal = 640, Fin = 718;
// Where the detail begins when the building takes the first part of its room.
constexpr double DetalleTrasEdificio = 385;
}

report::Report InformeDelLibro(const char *nombre, const OpcionesDeInforme &opciones, TDM1 &dm);

// A detail band over `Movimientos` with the movement's date, number, description (whole, on as
// many lines as it takes), amounts out and in ("#0.00") and account; with `opciones.edificio`,
// the building's name too, whole.
report::Band DetalleDelLibro(const OpcionesDeInforme &opciones);

// A computed value ("SUM(Haber) - SUM(Debe)") at a column, right aligned, "#0.00".
report::Element SumaEn(const QString &nombre, const QString &expresion, double x, double ancho, bool negrita = false);

// Lays `informe` out over `dm.Movimientos` as it stands (filter and order), keeping its current
// row. `alImprimir` runs before each band, while the table stands on the band's row. Movements
// that could not all be read give no page: it throws FallaDePlanilla (PaginarTabla).
std::vector<report::Page> PaginarLibro(report::Report &informe, TDM1 &dm, report::ReportRunner::BandHandler alImprimir);
