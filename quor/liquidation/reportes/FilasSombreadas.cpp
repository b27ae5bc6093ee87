/*
 * Dresses a detail band before each row, counting rows itself; odd counts are white, even ones
 * grey, and without shading the count stands still.
 */
#include "quor/liquidation/reportes/FilasSombreadas.h"

#include "platform/report/model/Band.h"

void FilasSombreadas::vestir(report::Band &detalle)
{
    detalle.frame.bottom = separacion_;
    if (!resaltar_)
        return;
    detalle.color = contador_ % 2 == 0 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white);
    ++contador_;
}
