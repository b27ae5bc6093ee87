#pragma once

#include <QString>
#include <QVariant>

class TDM1;

// The first value of a SELECT over the data folder, its values bound in order; invalid when it
// gives no row. FallaDePlanilla when the statement fails.
QVariant PrimerValor(TDM1 &dm, const QString &sql, const QVariantList &valores);

// PrimerValor of a SELECT over building `edificio` alone (its one value bound); FallaDePlanilla
// ("No se pudo leer el edificio ...") when the statement fails.
QVariant ValorDelEdificio(TDM1 &dm, const QString &sql, const QVariant &edificio);

// The current accounting period of building `edificio`; invalid when there is no such building.
// FallaDePlanilla ("No se pudo leer el edificio ...") when its row could not be read.
QVariant PeriodoActualDelEdificio(TDM1 &dm, const QVariant &edificio);
