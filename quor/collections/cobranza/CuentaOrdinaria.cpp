/*
 * Looks up the name of a building's account 0, falling back to "Expensas comunes" when the query
 * gives none or null.
 */
#include "quor/collections/cobranza/CuentaOrdinaria.h"

#include "quor/foundation/datos/TDM1.h"

QString NombreDeCuenta0(TDM1 &dm, int edificio)
{
    const std::optional<QVariant> nombre = dm.Database1->scalar(
        QStringLiteral("SELECT NOMBRE FROM Accounts WHERE EDIFICIO = ? AND NUMERO = 0 AND CTACTE = 0"), {edificio});
    return nombre && !nombre->isNull() ? nombre->toString() : QStringLiteral("Expensas comunes");
}
