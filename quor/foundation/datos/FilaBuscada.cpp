/*
 * Searches for rows and keeps "not there" apart from "could not be read". BuscarFila does the
 * search, and the other functions build on it, differing in what they do with a failure: show it,
 * throw it, or carry it in their result.
 */
#include "quor/foundation/datos/FilaBuscada.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

FilaBuscada BuscarFila(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que)
{
    if (tabla.locate(campos, valores))
        return {true, {}, {}};
    // locate() gives false both for no match and for a failed read; the table's last error tells
    // them apart.
    const db::Error &error = tabla.lastError();
    if (!error.isError())
        return {};
    return {false, NoSePudoLeer(que, error.message), error.message};
}

bool BuscarFilaOAvisar(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que)
{
    const FilaBuscada fila = BuscarFila(tabla, campos, valores, que);
    if (!fila.falla.isEmpty())
        MensajeError(fila.falla);
    return fila.hallada;
}

bool BuscarFilaOLanzar(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que)
{
    const FilaBuscada fila = BuscarFila(tabla, campos, valores, que);
    if (!fila.falla.isEmpty())
        throw FallaDePlanilla{fila.falla};
    return fila.hallada;
}

PropietarioYEdificio BuscarPropietarioYEdificio(TDM1 &dm, const QVariant &propietario, const QVariant &edificio)
{
    PropietarioYEdificio buscados;
    const QString cod = QStringLiteral("COD");
    buscados.propietario = BuscarFila(*dm.Propietarios, cod, {propietario}, ElPropietario(propietario));
    // Only a failure stops here: an owner that is merely missing leaves `falla` empty, so the
    // building is still sought.
    if (!buscados.propietario.falla.isEmpty()) {
        buscados.falla = buscados.propietario.falla;
        return buscados;
    }
    buscados.edificio = BuscarFila(*dm.Edificios, cod, {edificio}, ElEdificio(edificio));
    buscados.falla = buscados.edificio.falla;
    return buscados;
}
