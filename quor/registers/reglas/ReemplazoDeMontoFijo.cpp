/*
 * Builds a single UPDATE that swaps one fixed charge amount for another and hands it to
 * EjecutarSentencias.
 */
#include "quor/registers/reglas/ReemplazoDeMontoFijo.h"

#include "common/Dinero.h"
#include "quor/registers/reglas/Sentencias.h"

bool ReemplazarMontoFijo(const std::shared_ptr<db::Database> &base, int gasto, double anterior, double nuevo,
                         db::Error &error)
{
    // The number becomes part of a column name, which cannot be a bound value, so it is limited
    // here before it reaches the SQL text.
    if (gasto < 1 || gasto > 4) {
        error = {db::ErrorKind::InvalidOperation, QStringLiteral("El gasto a reemplazar no es válido.")};
        return false;
    }
    const QString campo = QStringLiteral("MONTOFIJO%1").arg(gasto);
    // Values follow the placeholders: the new amount is written first, the old one is compared
    // second.
    return EjecutarSentencias(base,
                              {{QStringLiteral("UPDATE Propieta SET %1 = ? WHERE ROUND(%1, 4) = ?").arg(campo),
                                {Dinero::RedondearDiezmilesimos(nuevo), Dinero::RedondearDiezmilesimos(anterior)},
                                db::WrittenColumns(QStringLiteral("Propieta")).into(campo).compared()}},
                              error);
}
