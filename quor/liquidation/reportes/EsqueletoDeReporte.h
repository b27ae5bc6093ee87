#pragma once

#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "platform/report/model/Report.h"

// What every liquidation report starts from: the report with its page set-up, the width of its
// bands in pixels, and its column header (a line under it), its detail band over the table
// "Liquidacion" (`altoDetalle` pixels high) and its summary, to be filled.
struct EsqueletoDeReporte {
    report::Report reporte;
    int ancho = 0;
    report::Band titulos, detalle, resumen;

    // The report with `cabecera` as its page header, the filled bands, and the page footer with
    // the administrator's name.
    report::Report armar(report::Band cabecera, const QString &administrador, double altoPie);
};

EsqueletoDeReporte Esqueleto(const QString &nombre, const QString &titulo, const PaginaDeProrrateo &pagina, double altoDetalle);

// The band width of `pagina` in the reports' pixels.
int AnchoDeBanda(const report::PageSetup &pagina);
