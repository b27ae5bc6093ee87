#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM1;

// How often an owner's old unpaid periods fell due.
enum class Frecuencia { Semanal, Mensual, Bimestral, Trimestral, Cuatrimestral };

// One old period, as the list shows it and the current account gets it.
struct PeriodoAnterior {
    QDate fecha;
    QString concepto;
    QString importe; // the amount text as typed, in the program's notation
};

// The periods from `inicio` to `fin` of one amount: weekly from the start while the end is after
// the day, or every one to four months from the start's month while the end is after the end's
// day in that month (the month's last day when it has no such day). A monthly period is dated the
// start's day in its month (likewise the last day when the month is shorter).
QList<PeriodoAnterior> PeriodosAnteriores(const QDate &inicio, const QDate &fin, Frecuencia frecuencia,
                                          const QString &importe);

// What is wrong with the entry, as the user reads it: an amount not written as the program writes
// amounts ("1,500.50"), or with more than two decimals, is told by the amount rule's message
// naming it; "Verifique el importe." for an amount of 0; one below 0 or past the books' range is
// no debit, told naming "Importe:"; "Verifique el período ingresado." for a start after the end;
// empty when nothing is.
QString ErrorDePeriodos(const QDate &inicio, const QDate &fin, const QString &importe);

// Appends one expense debit per period (FECHA, CONCEPTO, EXPENSA_D) to the current account of the
// owner `Propietarios` stands on, in the account its insert rule gives (the one the current-account
// window shows); the balances are left to that window's recalculation. One operation, every
// period or none (FallaDePlanilla, also when an amount is no debit). Returns the rows written.
int IngresarPeriodos(TDM1 &dm, const QList<PeriodoAnterior> &periodos);
