#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The import report of a collection file: a heading with the file, its date and totals, then the
// fixed-pitch listing of the import list. One of six forms prints it, by the network.

enum class FormularioDeInforme { PagoFacil, RIPSA, Rapipago, BAPRO, Banelco, NetCash };

// The form of the list read in `modo`; none for a mode without report.
std::optional<FormularioDeInforme> FormularioDelModo(int modo);

// What the desk shows of a list read, for its report.
struct ListaLeida {
    int modo = 0;
    QString archivo;                              // the full name of the file read
    QString fecha, registros, total, comision, neto; // the panel's labels
    QString fechaDeCredito;                       // Pago mis cuentas: the first row's credit date
    QString cuentaCobranza;                       // the collection account a BBVA file named
};

// The texts of a form's labels; a label its mode does not fill prints empty.
struct RotulosDelInforme {
    QString QRLabelTitle, QRLabelFooter, QRLabelArchivo, QRLabelFecha, QRLabelQty, QRLabelTotal, QRLabelComision,
        QRLabelNeto, QRLabelFechaCredito, QRLabelComisiones, QRLabelTotalNetoCobrado, QRLabelCtaCobranza;
};
RotulosDelInforme RotulosDeLaLista(const ListaLeida &lista);

// The form of `modo` laid out on A4 portrait with `rotulos`, the headings over the mode's cells,
// its detail band reading the field "Linea".
report::Report Informe(int modo, const RotulosDelInforme &rotulos);

// The pages of the report of `lista`, one listing line per row of `lineas`; none without a form.
std::vector<report::Page> PaginasDelInforme(const ListaLeida &lista, const QStringList &lineas);
