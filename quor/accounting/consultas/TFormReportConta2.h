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

    std::vector<report::Page> Paginas(TDM1 &dm) const;
    void Previsualizar(TDM1 &dm, QWidget *padre) const;
};
