#include "quor/collections/importacion/AsientoDeAplicacion.h"

#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/sys/Clock.h"

#include <QHash>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A listed payment as it is recorded; nothing for a row that names no owner.
std::optional<PagoAplicado> ComoAplicado(const FilaImportada &fila, const QString &archivo)
{
    if (!TienePropietario(fila))
        return std::nullopt;
    PagoAplicado pago;
    pago.pago = IdentidadDePago(fila);
    pago.propietario = fila.celdas.value(0).trimmed().toInt();
    pago.fecha = FechaListada(fila.fecha);
    try {
        pago.importe = Dinero::ADiezmilesimos(TextoAImporte(fila.celdas.value(3)));
    } catch (const ErrorConversion &) {
        // An amount that cannot be read is booked by no one; it is known by its record alone.
    }
    pago.archivo = archivo;
    return pago;
}

// The first and last dates the list's payments carry (a date the first day of the scale and a
// far one when none does).
std::pair<QDate, QDate> Fechas(const QList<PagoAplicado> &pagos)
{
    QDate desde, hasta;
    for (const PagoAplicado &p : pagos)
        if (p.fecha.isValid()) {
            desde = desde.isValid() ? std::min(desde, p.fecha) : p.fecha;
            hasta = hasta.isValid() ? std::max(hasta, p.fecha) : p.fecha;
        }
    return {desde.isValid() ? desde : QDate(1899, 12, 30), hasta.isValid() ? hasta : QDate(1899, 12, 30)};
}

} // namespace

LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const ListaDeCobranza &lista)
{
    db::Database &base = BaseDePlanillas(dm);
    db::Error error;
    LineasYaAplicadas aplicadas;
    // What earlier versions recorded of this very file, by its line.
    for (const ClaseAplicada clase : {ClaseAplicada::Pago, ClaseAplicada::Comision}) {
        const std::optional<QSet<int>> lineas = LineasAplicadas(base, lista.huella, clase, &error);
        if (!lineas)
            throw FallaDePlanilla{error.message};
        (clase == ClaseAplicada::Pago ? aplicadas.pagos : aplicadas.comisiones) += *lineas;
    }
    QList<PagoAplicado> listados;
    QList<int> lineas;
    for (const FilaImportada &fila : lista.filas)
        if (const std::optional<PagoAplicado> pago = ComoAplicado(fila, lista.huella)) {
            listados << *pago;
            lineas << fila.linea;
        }
    if (listados.isEmpty())
        return aplicadas;
    const auto [desde, hasta] = Fechas(listados);
    const std::optional<QList<PagoAplicado>> anteriores = PagosAplicados(base, RedDelModo(lista.modo), desde, hasta, &error);
    if (!anteriores)
        throw FallaDePlanilla{error.message};
    // Owner, date and amount of a payment, as a like payment is told.
    const auto semejanza = [](const PagoAplicado &p) {
        return QStringLiteral("%1|%2|%3").arg(p.propietario).arg(p.fecha.toString(Qt::ISODate)).arg(p.importe);
    };
    QSet<QString> pagados, soportadas, deOtrosArchivos;
    for (const PagoAplicado &p : *anteriores) {
        (p.clase == ClaseAplicada::Pago ? pagados : soportadas).insert(p.pago);
        if (p.clase == ClaseAplicada::Pago && p.archivo != lista.huella)
            deOtrosArchivos.insert(semejanza(p));
    }
    for (qsizetype i = 0; i < listados.size(); ++i) {
        const PagoAplicado &p = listados.at(i);
        if (pagados.contains(p.pago))
            aplicadas.pagos.insert(lineas.at(i));
        else if (deOtrosArchivos.contains(semejanza(p)))
            aplicadas.iguales.insert(lineas.at(i));
        if (soportadas.contains(p.pago))
            aplicadas.comisiones.insert(lineas.at(i));
    }
    return aplicadas;
}

int MarcarIgualesAAplicados(ListaDeCobranza &lista, const LineasYaAplicadas &aplicadas)
{
    int iguales = 0;
    for (FilaImportada &fila : lista.filas)
        if (TienePropietario(fila) && aplicadas.iguales.contains(fila.linea)) {
            fila.igualAOtroAplicado = true;
            fila.marcada = false;
            ++iguales;
        }
    return iguales;
}

bool RegistrarLineas(db::Database &base, const ListaDeCobranza &lista, ClaseAplicada clase, const QList<int> &lineas,
                     const QDateTime &cuando, db::Error *error)
{
    QHash<int, const FilaImportada *> porLinea;
    for (const FilaImportada &fila : lista.filas)
        porLinea.insert(fila.linea, &fila);
    QList<PagoAplicado> pagos;
    for (int linea : lineas)
        if (const FilaImportada *fila = porLinea.value(linea))
            if (std::optional<PagoAplicado> pago = ComoAplicado(*fila, lista.huella)) {
                pago->clase = clase;
                pagos << *pago;
            }
    return RegistrarPagos(base, RedDelModo(lista.modo), pagos, cuando, error);
}

void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista)
{
    OperacionDePlanilla operacion(dm);
    EscrituraDeAplicacion escritura(*dm.Database1);
    for (const FilaDeCobranza &fila : plan.asientos.filas)
        escritura.escribir(fila);
    const QDateTime ahora = sys::Clock::now();
    db::Error error;
    if (!RegistrarLineas(*dm.Database1, lista, ClaseAplicada::Pago, plan.pagos, ahora, &error)
        || !RegistrarLineas(*dm.Database1, lista, ClaseAplicada::Comision, plan.comisiones, ahora, &error))
        throw error.kind == db::ErrorKind::KeyViolation
            ? FallaDePlanilla{q("Otro usuario aplicó este archivo mientras tanto; no se imputó nada.")}
            : NingunPagoAplicado(error.message);
    operacion.confirmar();
    for (db::Table *tabla : {dm.Movimientos, dm.CtaCte, dm.Saldos})
        if (tabla->isOpen())
            tabla->refresh();
}
