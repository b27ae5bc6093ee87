#pragma once

#include <QString>
#include <QStringList>

// The receipt templates kept under the program folder's "Reportes": the standard ones
// ("Recibos.QR2" and its copy "RecibosCopia.QR2") and the models of "Reportes/Recibos/", each
// with its copy named "Copia" + the model's file name.

// The original's template: the standard one while `modelo` is empty, else the model's.
QString PlantillaOriginal(const QString &modelo);
// The copy's template, in the same way.
QString PlantillaCopia(const QString &modelo);

// The file names ("Talonario.QR2") of the models in "Reportes/Recibos/", by name.
QStringList ModelosDeRecibo();

// What the status bars say of the chosen model (ModeloRecibo): "Recibo seleccionado: " and its
// name; empty while the standard templates are used.
QString TextoModeloRecibo();
