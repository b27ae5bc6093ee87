#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

QStringList EdificiosOfrecidos(db::Table &edificios)
{
    ListaEdificios.clear();
    QStringList nombres;
    CursorPropio propio(edificios.database(), edificios.tableName(), QString());
    if (!propio.abierto())
        return nombres;
    for (db::Table &fila = propio.tabla(); !fila.eof(); fila.next()) {
        const int codigo = fila.fieldByName(QStringLiteral("COD"))->asInteger();
        const QString nombre = fila.fieldByName(QStringLiteral("NOMBRE"))->asString();
        if (codigo == 0 || nombre.startsWith(QLatin1Char('@')))
            continue;
        nombres << nombre;
        ListaEdificios << QString::number(codigo);
    }
    return nombres;
}
