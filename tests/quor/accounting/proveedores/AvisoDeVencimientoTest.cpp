/*
 * Checks the wording of the cheque warning against the days left until it is due.
 */
#include "quor/accounting/proveedores/AvisoDeVencimiento.h"

#include <gtest/gtest.h>

// Seen at 15:00 on Friday 2026-12-11 or Thursday 2026-12-10.
TEST(AvisoDeVencimiento, TheWarningFollowsTheDaysLeft)
{
    // Three days from Friday is Monday the 14th, which is named, while three from Thursday is
    // Sunday, which is counted.
    const QDate viernes(2026, 12, 11), jueves(2026, 12, 10);
    const struct {
        QDate hoy;
        int dias;
        const char *aviso;
    } casos[] = {
        {jueves, -1, "Este cheque ya debió ser cobrado."},
        {jueves, -30, "Este cheque ya debió ser cobrado."},
        {jueves, 0, "Hoy vence este cheque. ¡Verificar saldo!"},
        {jueves, 1, "Mañana vence este cheque. Recuerde verificar que haya saldo suficiente."},
        {jueves, 2, "Pasado mañana vence este cheque."},
        {viernes, 3, "El lunes vence este cheque. Recuerde verificar que haya saldo suficiente en el banco."},
        {jueves, 3, "Faltan 3 días para el vencimiento."},
        {viernes, 10, "Faltan 10 días para el vencimiento."},
    };
    // The due date is hoy plus dias, and at 15:00 a cheque due that day must not count as overdue.
    for (const auto &caso : casos)
        EXPECT_EQ(AvisoDeVencimiento(caso.hoy.addDays(caso.dias), QDateTime(caso.hoy, QTime(15, 0))), QString::fromUtf8(caso.aviso))
            << caso.dias;
}
