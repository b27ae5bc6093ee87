/*
 * Fills a balance row field by field, by name, on the row the table object currently stands on.
 */
#include "quor/foundation/datos/SaldoNuevo.h"

#include "platform/db/Table.h"

QString NombreDeCuentaInicial(int cuenta)
{
    // Every account other than 0 gets the extraordinary name, not just 1.
    return cuenta == 0 ? QStringLiteral("Expensas comunes") : QStringLiteral("Expensas extraordinarias");
}

void LlenarSaldoNuevo(db::Table &saldos, const SaldoNuevo &saldo)
{
    const auto poner = [&](const char *campo, const QVariant &valor) {
        saldos.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    };
    poner("PROPIETARI", saldo.propietario);
    poner("CUENTA", saldo.cuenta);
    poner("EDIFICIO", saldo.edificio);
    poner("DESCRIPCIO", saldo.descripcion);
    // The same three fields that the rules of `Saldos` round before a post and add up as Total.
    for (const char *campo : {"SALDO_E", "SALDO_I", "SALDO_G"})
        poner(campo, 0.0);
    poner("FECHA", saldo.fecha);
    poner("LEGALES", false);
}
