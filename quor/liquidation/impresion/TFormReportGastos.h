#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/PageSetup.h"
#include "platform/report/model/Report.h"

#include <QColor>

#include <array>
#include <vector>

class TDM1;

// "Liquidación de expensas comunes": the built-in print of an expense sheet over the lines of
// `Planillas` (the current sheet's), with the sheet's totals, the cash statement `Caja_Ed` stands
// on, the building's insurance data and the sheet's notes. Never shown itself: the print sets its
// page and its state and previews its pages. Positions and widths of the state are screen units
// (1/96 inch) from the left edge of the band.
class TFormReportGastos
{
public:
    bool ImprimirPorcentajes = false;   // print the "Incidencia" column
    std::array<int, 10> PosColumna{};   // left edge of amount column n (off the band when unused)
    int PosPorcentaje = 0;              // left edge of "Incidencia", right edge of the amounts
    int AnchoDetalle = 0;               // width of the line's text
    const QColor ColorFilaTitulo{0xE5, 0xE5, 0xE5};

    report::PageSetup Pagina;           // paper, orientation and margins
    double AltoPie = 5;                 // height of the page footer, millimetres
    int AnchoLinea = 0;                 // the detail band's horizontal line `QRLine1`
    int AnchoNotas = 0;                 // the notes `QRDBRichText1`

    // The width of the detail band on `Pagina`, in screen units.
    int AnchoDeBanda() const;

    // The report as it prints now, from the state and the current rows of the data module's
    // `Edificios`, `CtaEdificio` and `Admin`.
    report::Report Reporte(TDM1 &dm) const;
    // Its pages over the lines of `Planillas`; lines that could not all be read give no page:
    // throws FallaDePlanilla (InformeIncompleto).
    std::vector<report::Page> Paginas(TDM1 &dm) const;
};

// Screen units to millimetres.
double Mm(double unidades);
