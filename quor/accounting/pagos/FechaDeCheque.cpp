/*
 * Works out a deferred cheque's date and tells whether a cheque is deferred.
 */
#include "quor/accounting/pagos/FechaDeCheque.h"

QDate FechaDiferida(const QDate &hoy, const QString &dias)
{
    bool entero = false;
    const int n = dias.trimmed().toInt(&entero);
    QDate fecha = hoy.addDays(entero ? n : 0);
    if (fecha.dayOfWeek() == Qt::Saturday)
        fecha = fecha.addDays(2);
    // A Saturday moved by 2 is already a Monday here, so just one of the two shifts applies.
    if (fecha.dayOfWeek() == Qt::Sunday)
        fecha = fecha.addDays(1);
    return fecha;
}

bool EsDiferido(const QDate &fechaCheque, const QDate &hoy)
{
    return fechaCheque > hoy;
}
