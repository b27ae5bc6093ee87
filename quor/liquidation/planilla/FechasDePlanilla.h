#pragma once

#include <QDate>
#include <QString>

// The dates a new expense sheet proposes.
struct FechasDePlanilla {
    QString descripcion; // month name and year of the period ("Marzo 2026")
    QString periodo;     // first and last day, "dd/mm/yyyy al dd/mm/yyyy"
    QDate fecha;         // imputation date: the first day of the next month
    QDate vence, vence2;
};

// For the month of `hoy`: the imputation on the 1st of the next month, the first due date ten
// days later, the second a week after it (or the same day with a single due date).
FechasDePlanilla FechasDelMes(const QDate &hoy, bool unSoloVencimiento);

// For a period chosen from `desde` to `hasta`: its month's description, the range as the period,
// the imputation on the 1st of the next month, and the due dates on the days of month of
// `venceAnterior` and `vence2Anterior` (the last ordinary sheet's) in that next month, the 10th
// and the 17th when those days do not exist there (or there is no previous sheet).
FechasDePlanilla FechasDelPeriodo(const QDate &desde, const QDate &hasta, const QDate &venceAnterior,
                                  const QDate &vence2Anterior);
