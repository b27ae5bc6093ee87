#pragma once

#include "platform/report/model/Report.h"

#include <QObject>

// "Orden de Trabajo": the work order of the current claim for its supplier, printed over the
// data module's claims narrowed to that claim; the claims' filter and current claim come back
// as they were.
class TFormReportOrden : public QObject
{
    Q_OBJECT
public:
    explicit TFormReportOrden(QObject *parent = nullptr);

    void Imprimir();

private:
    report::Report diseno_;
};

extern TFormReportOrden *FormReportOrden;
