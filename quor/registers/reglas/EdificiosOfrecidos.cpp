#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

QStringList EdificiosOfrecidos(db::Table &edificios)
{
    ListaEdificios.clear();
    QStringList nombres;
    CursorPropio propio(edificios.database(), edificios.tableName(), QString());
    RecorrerFilasOAvisar(propio, LaListaDeEdificios(), [&nombres](db::Table &fila) {
        const int codigo = fila.fieldByName(QStringLiteral("COD"))->asInteger();
        const QString nombre = fila.fieldByName(QStringLiteral("NOMBRE"))->asString();
        if (codigo == 0 || nombre.startsWith(QLatin1Char('@')))
            return;
        nombres << nombre;
        ListaEdificios << QString::number(codigo);
    });
    return nombres;
}
