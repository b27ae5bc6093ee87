#pragma once

#include <QString>

class QWidget;
class TDM1;

// What the expense-sheet window hands the slip printing: the range edits "Desde:" and "Hasta:",
// the selection label and the selection window's filter of the chosen owners.
struct SeleccionDeBoletas {
    QString desde, hasta;
    QString etiqueta = QStringLiteral("Todas");
    QString filtro;
};

// The "Seleccionar boletas" of the expense-sheet window: the building's owners ticked as their
// ETIQUETA in the owner-selection window; on OK the ticks are kept, `seleccion` gets the
// chosen owners' filter, the label text and the first and last owner codes. False when the
// window was cancelled (or the building has no owners), and when the owners could not be read
// (told to the user, the window not shown).
bool SeleccionarBoletas(TDM1 &dm, int edificio, SeleccionDeBoletas &seleccion, QWidget *parent = nullptr);
