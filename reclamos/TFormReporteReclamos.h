#pragma once

#include "platform/report/model/Report.h"

#include <QObject>

// "Reporte de reclamos": the claims of the main window's view, a group per building, with the
// administrator's name and the time it was printed.
class TFormReporteReclamos : public QObject
{
    Q_OBJECT
public:
    explicit TFormReporteReclamos(QObject *parent = nullptr);

    // Previews the claims in the order and under the filter they have now.
    void Imprimir();

private:
    report::Report diseno_;
};

extern TFormReporteReclamos *FormReporteReclamos;
