#pragma once

#include "reclamos/TProblemas.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>

// What the main window filters the claims by.
struct FiltrosDeReclamos {
    int edificio = -1;                   // building code; -1 for every building
    QString estado = QStringLiteral("Todos"); // "Todos", a state or "Fotos"
    QString proveedor = QStringLiteral("Todos"); // a supplier's name, whole
    std::optional<TProblemas> problema; // a problem or a sub-problem; none for all
};

// The filter text of the claims: building, state ("Todos" hides finished claims, "Fotos" shows
// those with a photo in any state), supplier and problem, joined with " and ".
QString FiltroDeReclamos(const FiltrosDeReclamos &filtros);

// The background of the claim number in the grid: red from seven days after the control date (or
// without one), yellow from the control date, none before it; lighter when the row is selected.
std::optional<QColor> FondoDelNumero(const QDate &vencimiento, const QDateTime &ahora, bool seleccionada);
// The colour of the state text in the grid; the text is always bold.
QColor ColorDelEstado(const QString &estado);
