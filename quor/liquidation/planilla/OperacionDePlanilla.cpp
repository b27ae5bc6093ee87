/*
 * Gives the sheet operations one way to fail: FallaDePlanilla, thrown by the wrappers around table
 * reads, edits and posts. A caller opens an OperacionDePlanilla, writes with Poner and Grabar, and
 * calls confirmar last; an exception on the way skips that call, and the writes do not stay. Reads
 * are checked through ExigirLectura, which keeps a failed read apart from a missing row.
 */
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/DatosDePlanilla.h"

db::Database &BaseDePlanillas(TDM1 &dm)
{
    if (!dm.Database1)
        throw FallaDePlanilla{QStringLiteral("Las tablas no están abiertas.")};
    return *dm.Database1;
}

// BaseDePlanillas runs before the transaction is built, so closed tables give their own message
// instead of a null dereference.
OperacionDePlanilla::OperacionDePlanilla(TDM1 &dm) : transaccion_(BaseDePlanillas(dm))
{
    if (!transaccion_.isActive())
        throw FallaDePlanilla{transaccion_.error().message};
}

void OperacionDePlanilla::confirmar()
{
    if (!transaccion_.commit())
        throw FallaDePlanilla{transaccion_.error().message};
}

void OperacionDePlanilla::enviarFilasSinEsperar(bool enviar)
{
    transaccion_.sendNewRowsAhead(enviar);
}

FallaDePlanilla DetenidaEnPropietario(const FallaDePlanilla &falla, int hechos, double propietario)
{
    // A read that failed says no data changed, which holds for the read but not for the run: what
    // the owners before it (and the rows of the one it stopped at) had written stays.
    QString mensaje = falla.mensaje;
    // Swapped only where that sentence occurs. With 3 owners done and a stop at 12, the message
    // ends in "Propietarios completados: 3. Se detuvo en el propietario 12."
    mensaje.replace(NingunDatoCambiado(), QString::fromUtf8("Lo hecho hasta allí quedó guardado."));
    const QString donde = QString::fromUtf8("Propietarios completados: %1. Se detuvo en el propietario %2.")
                              .arg(hechos)
                              .arg(qint64(propietario));
    return {mensaje.isEmpty() ? donde : mensaje + QLatin1Char('\r') + donde};
}

QString LasLineasDeLaPlanilla()
{
    return QString::fromUtf8("las líneas de la planilla");
}

void ExigirLectura(bool leida, const db::Table &tabla, const QString &que)
{
    if (!leida)
        throw FallaDePlanilla{NoSePudoLeer(que, tabla.lastError().message)};
}

bool BuscarClave(db::Table &tabla, const QVariantList &clave, const QString &que)
{
    if (tabla.findKey(clave))
        return true;
    // findKey answers false both for a missing row and for a failed read; lastError tells them
    // apart.
    ExigirLectura(!tabla.lastError().isError(), tabla, que);
    return false;
}

QVariant BuscarValor(db::Table &tabla, const QString &claves, const QVariantList &valores, const QString &campo,
                     const QString &que)
{
    const QVariant valor = tabla.lookup(claves, valores, campo);
    // A null value alone cannot show whether the row is missing or the read failed.
    ExigirLectura(!tabla.lastError().isError(), tabla, que);
    return valor;
}

// The index name is taken at construction, so the guard has to exist before the index is changed.
IndiceGuardado::IndiceGuardado(db::Table &tabla) : tabla_(tabla), indice_(tabla.indexName()) {}

IndiceGuardado::~IndiceGuardado()
{
    tabla_.setIndexName(indice_);
}

void Grabar(db::Table &tabla)
{
    if (tabla.post())
        return;
    // Copied first, so that the cancel below cannot disturb the reason that is thrown.
    const db::Error error = tabla.lastError();
    if (tabla.state() == db::Table::State::Edit || tabla.state() == db::Table::State::Insert)
        tabla.cancel();
    // A rule's refusal carries its own words (a closed period, a period that could not be read),
    // which the user must read; a silent one carries none.
    throw FallaDePlanilla{error.message};
}

void Poner(db::Table &tabla, const char *campo, const QVariant &valor)
{
    if (!tabla.fieldByName(QString::fromLatin1(campo))->setValue(valor))
        throw FallaDePlanilla{tabla.lastError().message};
}

QVariant Valor(const db::Table &tabla, const char *campo)
{
    return tabla.fieldByName(QString::fromLatin1(campo))->value();
}

double Importe(const db::Table &tabla, const char *campo)
{
    return tabla.fieldByName(QString::fromLatin1(campo))->asFloat();
}

void Filtrar(db::Table &tabla, const QString &filtro)
{
    if (!tabla.setFilter(filtro) || !tabla.setFiltered(true))
        throw FallaDePlanilla{tabla.lastError().message};
}

// The row is left unposted for the caller's Grabar. PERIODO takes the member of `datos` and
// PERIODO_ID the argument, so the caller must keep the two in step.
void EscribirDatos(db::Table &hoja, const DatosDePlanilla &datos, int periodo)
{
    Poner(hoja, "TIPO", datos.tipo);
    Poner(hoja, "FECHA", datos.fecha);
    Poner(hoja, "NOMBRE", datos.nombre);
    Poner(hoja, "DESCRIPCIO", datos.descripcion);
    Poner(hoja, "PERIODO", datos.periodo);
    Poner(hoja, "VENCE", datos.vence);
    Poner(hoja, "VENCE2", datos.vence2);
    Poner(hoja, "PRORRATEOFIJO", datos.prorrateoFijo);
    Poner(hoja, "PORCENTUALES", datos.porcentuales);
    Poner(hoja, "BOLETA", datos.boleta);
    Poner(hoja, "PERIODO_ID", periodo);
}
