#include "quor/accounting/consultas/ListasContables.h"

#include "platform/db/sql/Query.h"
#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>

namespace {

// Rows of a statement of two columns, a code and a name; none when the query fails (the
// connection is gone), as an empty list reads to the user.
QList<ItemDeLista> Leer(TDM1 &dm, const char *sql, const QVariantList &valores)
{
    QList<ItemDeLista> items;
    if (!dm.Database1)
        return items;
    db::Query consulta(dm.Database1);
    consulta.setSql(QString::fromLatin1(sql));
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    if (!consulta.open())
        return items;
    for (consulta.first(); !consulta.eof(); consulta.next())
        items.append({consulta.value(0).toInt(), consulta.value(1).toString()});
    return items;
}

} // namespace

QList<ItemDeLista> CuentasContablesDe(TDM1 &dm, int edificio)
{
    return Leer(dm, "SELECT NUMERO, NOMBRE FROM Accounts WHERE EDIFICIO = ? ORDER BY NUMERO", {edificio});
}

QList<int> CuentasBancarias(TDM1 &dm, std::optional<int> edificio)
{
    const QList<ItemDeLista> bancos =
        edificio ? Leer(dm, "SELECT NUMERO, NOMBRE FROM Accounts WHERE CTACTE = 1 AND EDIFICIO = ? ORDER BY NUMERO", {*edificio})
                 : Leer(dm, "SELECT DISTINCT NUMERO, '' FROM Accounts WHERE CTACTE = 1 ORDER BY NUMERO", {});
    QList<int> numeros;
    for (const ItemDeLista &banco : bancos)
        numeros << banco.codigo;
    return numeros;
}

QList<ItemDeLista> PeriodosContablesDe(TDM1 &dm, int edificio)
{
    return Leer(dm, "SELECT Periodo, Descripcion FROM Periodos WHERE Edificio = ? ORDER BY Periodo", {edificio});
}

QList<ItemDeLista> RubrosPorDescripcion(TDM1 &dm)
{
    return Leer(dm, "SELECT CODIGO, DESCRIPCION FROM Rubros ORDER BY DESCRIPCION, CODIGO", {});
}

void LlenarCombo(QComboBox &combo, const QString &primero, const QList<ItemDeLista> &items)
{
    const QSignalBlocker quieto(combo);
    combo.clear();
    combo.addItem(primero);
    for (const ItemDeLista &item : items)
        combo.addItem(item.nombre, item.codigo);
    combo.setCurrentIndex(0);
}

std::optional<int> CodigoElegido(const QComboBox &combo)
{
    const QVariant codigo = combo.currentData();
    return codigo.isValid() ? std::optional<int>(codigo.toInt()) : std::nullopt;
}
