#pragma once

#include <QDate>
#include <QString>

// Period texts. A period is a month name and a year ("Marzo 2024") or a numbered bimester,
// trimester or four-month period ("3 bim 2024", "2 trim 2024", "2do cuatrimestre 2024").

// The month period moved by `pasos` months ("Enero 2024", -1 -> "Diciembre 2023"). The month name
// must match exactly, case included; otherwise the result is empty. Callers move by one month.
QString CorrerPeriodo(const QString &periodo, int pasos);

// "Marzo 2024" -> "202403"; empty for an unknown month name.
QString PeriodoAAAAMM(const QString &periodo);

// "Marzo 2024" -> "2403"; empty for an unknown month name.
QString PeriodoAAMM(const QString &periodo);

// First and last day of a period description. The year is the description's last four
// characters (the current year when they are no year); the period's number is the first of its
// digits found in the first word. A description that cannot be read gives the current month.
QDate InicioPeriodo(const QString &descripcion);
QDate FinPeriodo(const QString &descripcion);
