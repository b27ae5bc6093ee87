#pragma once

#include "quor/slips/boletas/ReglasDeBoleta.h"

#include <QString>

#include <optional>

struct ContextoDeBoletas;

// The figures of the own slip layouts with two due dates, the detailed statement and the Banelco
// layouts.

// The second amount of a Banelco slip: the capital surcharge (RecargoSobreCapital) over `sumas`,
// or `primerImporte` without a later second date; with `noMenorQueElPrimero` a result below
// `primerImporte` becomes `primerImporte`. Whatever came out is rounded by the building's kind of
// rounding when the building rounds its expensas.
SegundoVencimiento SegundoImporteBanelco(const SumasDeBoleta &sumas, double primerImporte, bool noMenorQueElPrimero,
                                         const ContextoDeBoletas &contexto);

// The line of an expense column on the detailed statement: the column's description and, for a
// column the building marks fixed, " (" + coefficient × 100 with three decimals + "% de $ " +
// the amount prorated + ")": "Expensas A (2.500% de $ 10,000.00)".
QString TextoColumnaDetallada(const QString &descripcion, bool fija, double coeficiente, double prorrateado);

// A number read as a whole number: "12" and "12.0" give 12, blanks around allowed; "", "12.5"
// and "12a" give nothing.
std::optional<qint64> NumeroEntero(const QString &texto);

