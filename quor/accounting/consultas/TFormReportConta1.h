#pragma once

#include "quor/accounting/consultas/PiezasDeInformes.h"

class QWidget;

// The grouped ledger report: `Movimientos` as the caller filtered it, grouped by building, by
// account code and by rubro, each group closed by its totals, and the grand total. The report
// reads the rows in the order of those groups, whatever order the caller had them in (and leaves
// them in it): a group whose rows came apart would print twice, each time with part of its total.
// Amounts of 0.00 print blank. The query's print, the balance and the grouped accounting reports
// preview it.
class TFormReportConta1
{
public:
    OpcionesDeInforme Opciones;
    // The layout prints a balance: the rubro headers print only in the detailed format.
    bool DesdeBalance = false;
    // For a balance: the movements print ("Formato detallado") or only the totals ("Formato resumido").
    bool FormatoDetallado = true;

    // Movements that could not all be read give no page: throws FallaDePlanilla (PaginarLibro).
    std::vector<report::Page> Paginas(TDM1 &dm) const;
    // The pages in the preview; a report that could not be laid out whole is told instead.
    void Previsualizar(TDM1 &dm, QWidget *padre) const;
};
