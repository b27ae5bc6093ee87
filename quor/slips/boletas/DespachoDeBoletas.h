#pragma once

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/boletas/SeleccionDeBoletas.h"

#include <QString>

#include <functional>

class QWidget;
class TDM1;

// A row of the table of slip types: the code compared as text with the account's NUMERO, whether
// it needs an agreement number, and what prints it: a built-in layout (window name) or a
// template of the folder "Reportes".
struct TipoDeBoleta {
    QString codigo;
    bool convenio = false;
    QString ventana;
    QString plantilla;
    bool deudaDeNuevo = false; // the layout's debt file is written again by each run
};

// The row of `codigo` (exact text: " 305" is no "305"); any other text gives the generic slip.
TipoDeBoleta ElegirTipoDeBoleta(const QString &codigo);

// The margins from the expense-sheet print options (top, left, bottom, right as typed): each a
// whole number, or top 10 and the others 0 when any of them is not.
MargenesDeBoletas MargenesDesdeOpciones(const QString &superior, const QString &izquierdo,
                                        const QString &inferior, const QString &derecho);

// The tool button "Boletas" of the expense-sheet window: checks the selection and the sheet,
// filters `Liquidacion` to the sheet's chosen rows and previews them with the building's slip
// (a built-in layout or a template). Messages go through Utiles. The filter stays on
// `Liquidacion` after a run, as templates read it.
struct ResultadoDeBoletas {
    QWidget *vista = nullptr;   // the preview, when one was shown
    bool rangoInvalido = false; // "Desde:" or "Hasta:" is no whole number: the focus goes there
};
ResultadoDeBoletas ImprimirBoletas(TDM1 &dm, const SeleccionDeBoletas &seleccion, QWidget *parent = nullptr);

// Prints a template of slips (the account's own or one of the folder "Reportes"); set by the
// template printer. Until then a template is reported missing.
using ImpresorDePlantillas = std::function<QWidget *(TDM1 &dm, const QString &archivo, QWidget *parent)>;
void InstalarImpresorDePlantillas(ImpresorDePlantillas impresor);
