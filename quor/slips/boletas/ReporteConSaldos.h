#pragma once

#include "quor/slips/boletas/HojaDeBoleta.h"

#include "platform/report/model/Report.h"

#include <functional>

// The report of a layout with a balance sub-detail: per slip a header band, one line per
// balance of another account and a footer band (millimetres high), each slip from a new page.
// The builders add each band's elements; the bands are named "Encabezado", "QRSubDetail1" and
// "DetailBand1".
struct AltosDeBoleta {
    double encabezado, linea, pie;
};
report::Report ReporteConSaldos(const QString &nombre, const QString &titulo, report::PaperSize papel,
                                AltosDeBoleta altos, const std::function<void(HojaDeBoleta &)> &encabezado,
                                const std::function<void(HojaDeBoleta &)> &linea,
                                const std::function<void(HojaDeBoleta &)> &pie);
