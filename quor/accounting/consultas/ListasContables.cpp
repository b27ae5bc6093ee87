/*
 * Reads the pick lists of the accounting windows and puts them into combo boxes. Each list
 * function hands its SQL and bound values to Leer, which collects code and name pairs row by row.
 * LlenarCombo takes such a reader as a callback, runs it inside EjecutarOperacion and stores each
 * code as item data, from where CodigoElegido gets it back.
 */
#include "quor/accounting/consultas/ListasContables.h"

#include "common/LecturaFallida.h"
#include "platform/db/sql/Query.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>

namespace {

// Rows of a statement of two columns, a code and a name. A read that fails is no empty list: it
// throws FallaDePlanilla, telling `que` could not be read.
QList<ItemDeLista> Leer(TDM1 &dm, const QString &que, const char *sql, const QVariantList &valores)
{
    QList<ItemDeLista> items;
    // With no database the list is empty and nothing is thrown, unlike a read that fails.
    if (!dm.Database1)
        return items;
    db::Query consulta(dm.Database1);
    consulta.setSql(QString::fromLatin1(sql));
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    RecorrerFilas(consulta, que, [&items](const db::Query &fila) { items.append({fila.value(0).toInt(), fila.value(1).toString()}); });
    return items;
}

} // namespace

QList<ItemDeLista> CuentasContablesDe(TDM1 &dm, int edificio)
{
    return Leer(dm, LaListaDeCuentas(edificio), "SELECT NUMERO, NOMBRE FROM Accounts WHERE EDIFICIO = ? ORDER BY NUMERO",
                {edificio});
}

QList<int> CuentasBancarias(TDM1 &dm, std::optional<int> edificio)
{
    // Leer takes column 1 as the name, so the second statement selects a constant there. Its
    // DISTINCT folds a number that several buildings share into one entry.
    const QList<ItemDeLista> bancos =
        edificio ? Leer(dm, LaListaDeCuentasBancarias(),
                        "SELECT NUMERO, NOMBRE FROM Accounts WHERE CTACTE = 1 AND EDIFICIO = ? ORDER BY NUMERO", {*edificio})
                 : Leer(dm, LaListaDeCuentasBancarias(), "SELECT DISTINCT NUMERO, '' FROM Accounts WHERE CTACTE = 1 ORDER BY NUMERO", {});
    QList<int> numeros;
    for (const ItemDeLista &banco : bancos)
        numeros << banco.codigo;
    return numeros;
}

QList<ItemDeLista> PeriodosContablesDe(TDM1 &dm, int edificio)
{
    return Leer(dm, LaListaDePeriodos(edificio), "SELECT Periodo, Descripcion FROM Periodos WHERE Edificio = ? ORDER BY Periodo",
                {edificio});
}

QList<ItemDeLista> RubrosPorDescripcion(TDM1 &dm)
{
    // CODIGO settles the order of rubros with the same description.
    return Leer(dm, LaListaDeRubros(), "SELECT CODIGO, DESCRIPCION FROM Rubros ORDER BY DESCRIPCION, CODIGO", {});
}

void LlenarCombo(QComboBox &combo, const QString &primero, const std::function<QList<ItemDeLista>()> &leer,
                 const std::function<void(bool otraEleccion)> &alLlenarse)
{
    {
        // Filled anew (another building's accounts, say): nothing chosen in the last list stays.
        const QSignalBlocker quieto(&combo);
        combo.clear();
    }
    // `primero` and `leer` are captured by copy, as a repeated read can run after this call has
    // returned.
    LlenarComboYVolverALeer(combo, *DM1->Database1, [&combo, primero, leer] {
        combo.addItem(primero);
        QList<ItemDeLista> items;
        // When `leer` throws, `items` is still empty: the combo holds `primero` alone and the
        // false returned here reports the failed read.
        const bool leidos = EjecutarOperacion([&] { items = leer(); });
        for (const ItemDeLista &item : std::as_const(items))
            combo.addItem(item.nombre, item.codigo);
        return leidos;
    }, alLlenarse);
}

std::optional<int> CodigoElegido(const QComboBox &combo)
{
    const QVariant codigo = combo.currentData();
    // The first item was added without data, so its QVariant is invalid, as it is for an empty
    // combo. A code of 0 is valid and comes back as 0, not as none.
    return codigo.isValid() ? std::optional<int>(codigo.toInt()) : std::nullopt;
}
