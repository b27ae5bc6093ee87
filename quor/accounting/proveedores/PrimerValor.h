#pragma once

#include <QString>
#include <QVariant>

class TDM1;

// The first value of a SELECT over the data folder, its values bound in order; invalid when it
// gives no row. FallaDePlanilla when the statement fails.
QVariant PrimerValor(TDM1 &dm, const QString &sql, const QVariantList &valores);

// The current accounting period of building `edificio`; invalid when there is no such building.
QVariant PeriodoActualDelEdificio(TDM1 &dm, const QVariant &edificio);
