#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The filters of the receipts list's searches. A typed owner code or receipt number is read as a
// whole number and compared as a value: no typed text ever reaches a filter.

// The whole number `texto` holds (blanks around it allowed); nothing for any other text.
std::optional<qint64> NumeroTecleado(const QString &texto);

// The receipts of the owner whose code is typed; for a text that is no code, a filter that no
// receipt passes.
QString FiltroPorPropietario(const QString &texto);

// The receipts of one day.
QString FiltroPorFecha(const QDate &fecha);

// The receipts of building `edificio` dated within the period that `periodo` describes
// ("Marzo 2026"; see InicioPeriodo and FinPeriodo).
QString FiltroPorPeriodo(int edificio, const QString &periodo);
