/*
 * Turns the time left until the cheque's day begins into a fraction of days and picks the message
 * by its range.
 */
#include "quor/accounting/proveedores/AvisoDeVencimiento.h"

#include <cmath>

QString AvisoDeVencimiento(const QDate &fechaCheque, const QDateTime &ahora)
{
    const float dias = float(ahora.msecsTo(QDateTime(fechaCheque, QTime(0, 0))) / 86400000.0);
    if (dias < -1)
        return QStringLiteral("Este cheque ya debió ser cobrado.");
    if (dias < 0)
        return QStringLiteral("Hoy vence este cheque. ¡Verificar saldo!");
    // Seen at 15:00, a cheque of tomorrow is 0.375 days away, truncated to 0, so n is 1; one of
    // the day after gives 1.375 and n is 2.
    const int n = int(std::trunc(dias)) + 1;
    if (n == 1)
        return QStringLiteral("Mañana vence este cheque. Recuerde verificar que haya saldo suficiente.");
    if (n == 2)
        return QStringLiteral("Pasado mañana vence este cheque.");
    if (n == 3 && ahora.date().dayOfWeek() == Qt::Friday)
        return QStringLiteral("El lunes vence este cheque. Recuerde verificar que haya saldo suficiente en el banco.");
    return QStringLiteral("Faltan %1 días para el vencimiento.").arg(n);
}
