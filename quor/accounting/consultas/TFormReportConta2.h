#pragma once

#include "quor/accounting/consultas/PiezasDeInformes.h"

class QWidget;

// The flat ledger report: one line per movement of `Movimientos` as the caller filtered and
// ordered it, with its rubro and its balance ("Haber-Debe", red when negative), and at the end
// the count of movements, the totals out and in and the grand total (red when negative). The
// ungrouped accounting reports and the daily cash preview it.
class TFormReportConta2
{
public:
    OpcionesDeInforme Opciones;

    // Movements that could not all be read give no page: throws FallaDePlanilla (PaginarLibro).
    std::vector<report::Page> Paginas(TDM1 &dm) const;
    // The pages in the preview; a report that could not be laid out whole is told instead.
    void Previsualizar(TDM1 &dm, QWidget *padre) const;
};
