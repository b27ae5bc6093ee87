#include "quor/collections/importacion/AsientoDeAplicacion.h"

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/sys/Clock.h"

#include <QHash>

#include <cstdlib>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// An amount of the list in ten-thousandths; nothing when it cannot be read.
std::optional<qint64> ImporteListado(const QString &texto)
{
    try {
        return Dinero::ADiezmilesimos(TextoAImporte(texto));
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

// The list's payments as they are recorded, each with its row, for the rows that name an owner.
struct PagosDeLaLista {
    QList<PagoAplicado> pagos;
    QList<const FilaImportada *> filas;
    QHash<int, qsizetype> porLinea; // the line of each row -> its place in both lists
};

PagosDeLaLista PagosListados(const ListaDeCobranza &lista)
{
    PagosDeLaLista listados;
    listados.pagos.reserve(lista.filas.size());
    listados.filas.reserve(lista.filas.size());
    listados.porLinea.reserve(lista.filas.size());
    // A file carries few dates, one after another: each is read once while its rows follow.
    QString textoDeFecha;
    QDate fecha;
    for (const FilaImportada &fila : lista.filas) {
        if (!TienePropietario(fila))
            continue;
        if (fila.fecha != textoDeFecha || listados.pagos.isEmpty()) {
            textoDeFecha = fila.fecha;
            fecha = FechaListada(fila.fecha);
        }
        PagoAplicado pago;
        pago.pago = IdentidadListada(fila);
        pago.propietario = fila.celdas.value(0).trimmed().toInt();
        pago.fecha = fecha;
        // An amount that cannot be read is booked by no one; it is known by its record alone.
        pago.importe = ImporteListado(fila.celdas.value(3)).value_or(0);
        pago.archivo = lista.huella;
        listados.porLinea.insert(fila.linea, listados.pagos.size());
        listados.pagos << pago;
        listados.filas << &fila;
    }
    return listados;
}

// The first and last dates the list's payments carry (the first day of the scale when none does).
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

// Owner, date and amount of a payment, as a like payment is told.
struct Semejanza {
    int propietario = 0;
    qint64 dia = 0;
    qint64 importe = 0;
    explicit Semejanza(const PagoAplicado &p) : propietario(p.propietario), dia(p.fecha.toJulianDay()), importe(p.importe) {}
    friend bool operator==(const Semejanza &, const Semejanza &) = default;
    friend size_t qHash(const Semejanza &s, size_t semilla = 0) { return qHashMulti(semilla, s.propietario, s.dia, s.importe); }
};

QString Dia(const QDateTime &cuando)
{
    return cuando.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Whether what the owner's current accounts collected on the payment's day is the payment: its
// amount, or its amount less the commission taken off it, to the cent.
bool IgualALoCobrado(const PagoAplicado &p, qint64 comision, const CobrosDelDia &cobros)
{
    const qint64 cobrado = cobros.value({p.propietario, p.fecha}, -1);
    const auto igual = [&](qint64 importe) { return cobrado > 0 && std::abs(cobrado - importe) <= 100; };
    return igual(p.importe) || (comision > 0 && igual(p.importe - comision));
}

// A payment whose identity was booked, as its occurrences tell: booked from this very file (one
// of them came from it: the clerk booked it again as a new payment, or the file itself), or only
// from others, and then the record under which it is booked again as a new payment: that of its
// first occurrence that neither the books nor the list use.
struct Ocurrencias {
    const PagoAplicado *deEsteArchivo = nullptr;
    QString registroLibre;
};

Ocurrencias RecorrerOcurrencias(const FilaImportada &fila, const QString &huella,
                                const QHash<QString, const PagoAplicado *> &pagados, const QSet<QString> &tomadas)
{
    const QString registro = fila.registro.section(QLatin1Char('\n'), 0, 0);
    FilaImportada otra = fila;
    Ocurrencias ocurrencias;
    for (int vez = 1;; ++vez) {
        otra.registro = RegistroDeLaVez(registro, vez);
        const QString identidad = IdentidadDePago(otra);
        if (const PagoAplicado *antes = pagados.value(identidad)) {
            if (antes->archivo == huella)
                ocurrencias.deEsteArchivo = antes;
        } else if (!tomadas.contains(identidad)) {
            ocurrencias.registroLibre = otra.registro;
            return ocurrencias;
        }
    }
}

// LeerLineasAplicadas, for the payments `listados` of `lista`.
LineasYaAplicadas LeerLineas(TDM1 &dm, const ListaDeCobranza &lista, const PagosDeLaLista &listados)
{
    db::Database &base = BaseDePlanillas(dm);
    db::Error error;
    LineasYaAplicadas aplicadas;
    // What earlier versions recorded of this very file, by its line.
    for (const ClaseAplicada clase : {ClaseAplicada::Pago, ClaseAplicada::Comision}) {
        const std::optional<QSet<int>> lineas = LineasAplicadas(base, lista.huella, clase, &error);
        if (!lineas)
            throw FallaDePlanilla{error.message};
        if (clase == ClaseAplicada::Comision) {
            aplicadas.comisiones += *lineas;
            continue;
        }
        aplicadas.pagos += *lineas;
        aplicadas.deEsteArchivo += *lineas;
        aplicadas.archivoAplicado = !lineas->isEmpty();
        for (int linea : *lineas)
            aplicadas.origen.insert(linea, q("imputado por una versión anterior del programa desde este mismo archivo"));
    }
    // Read also for a list without payments: the file's bytes may have been applied in another mode.
    const auto [desde, hasta] = Fechas(listados.pagos);
    const std::optional<QList<PagoAplicado>> anteriores = PagosAplicados(base, desde, hasta, lista.huella, &error);
    if (!anteriores)
        throw FallaDePlanilla{error.message};
    const std::optional<CobrosDelDia> cobros = CobrosEnLosLibros(base, desde, hasta, &error);
    if (!cobros)
        throw FallaDePlanilla{error.message};

    QHash<QString, const PagoAplicado *> pagados;
    QHash<Semejanza, const PagoAplicado *> deOtrosArchivos;
    QSet<QString> soportadas, tomadas;
    for (const PagoAplicado &p : *anteriores) {
        if (p.clase == ClaseAplicada::Comision) {
            soportadas.insert(p.pago);
            continue;
        }
        pagados.insert(p.pago, &p);
        tomadas.insert(p.pago);
        if (p.archivo == lista.huella) {
            aplicadas.archivoAplicado = true;
            aplicadas.redesDelArchivo.insert(p.red);
        } else {
            deOtrosArchivos.insert(Semejanza(p), &p);
        }
    }
    for (const PagoAplicado &p : listados.pagos)
        tomadas.insert(p.pago);
    const std::optional<int> celdaDeComision = CeldaDeComision(lista.modo);
    for (qsizetype i = 0; i < listados.pagos.size(); ++i) {
        const PagoAplicado &p = listados.pagos.at(i);
        const FilaImportada &fila = *listados.filas.at(i);
        if (soportadas.contains(p.pago))
            aplicadas.comisiones.insert(fila.linea);
        if (aplicadas.pagos.contains(fila.linea))
            continue;
        if (const PagoAplicado *antes = pagados.value(p.pago)) {
            aplicadas.pagos.insert(fila.linea);
            const Ocurrencias ocurrencias = RecorrerOcurrencias(fila, lista.huella, pagados, tomadas);
            if (ocurrencias.deEsteArchivo) {
                aplicadas.deEsteArchivo.insert(fila.linea);
                aplicadas.origen.insert(fila.linea, q("imputado desde este mismo archivo el ")
                                                        + Dia(ocurrencias.deEsteArchivo->aplicado));
            } else {
                aplicadas.origen.insert(fila.linea, q("imputado desde otro archivo el ") + Dia(antes->aplicado));
                aplicadas.registroLibre.insert(fila.linea, ocurrencias.registroLibre);
            }
        } else if (const PagoAplicado *igual = deOtrosArchivos.value(Semejanza(p))) {
            aplicadas.iguales.insert(fila.linea);
            aplicadas.origen.insert(fila.linea, q("igual en propietario, fecha e importe a un pago imputado desde otro "
                                                  "archivo el ") + Dia(igual->aplicado));
        } else {
            const qint64 comision = celdaDeComision ? ImporteListado(fila.celdas.value(*celdaDeComision)).value_or(0) : 0;
            if (IgualALoCobrado(p, comision, *cobros)) {
                aplicadas.iguales.insert(fila.linea);
                aplicadas.origen.insert(fila.linea, q("igual en propietario, fecha e importe a lo cobrado en su cuenta "
                                                      "corriente ese día"));
            }
        }
    }
    return aplicadas;
}

// RegistrarLineas, for the payments `listados` of its list.
bool Registrar(db::Database &base, int modo, const PagosDeLaLista &listados, ClaseAplicada clase,
               const QList<int> &lineas, const QDateTime &cuando, db::Error *error)
{
    QList<PagoAplicado> pagos;
    pagos.reserve(lineas.size());
    for (int linea : lineas)
        if (const auto i = listados.porLinea.constFind(linea); i != listados.porLinea.cend()) {
            pagos << listados.pagos.at(*i);
            pagos.last().clase = clase;
        }
    return RegistrarPagos(base, RedDelModo(modo), pagos, cuando, error);
}

} // namespace

LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const ListaDeCobranza &lista)
{
    return LeerLineas(dm, lista, PagosListados(lista));
}

QString MarcarYaEnLosLibros(ListaDeCobranza &lista, const LineasYaAplicadas &aplicadas)
{
    QStringList origenes;
    QHash<QString, int> cuantos;
    for (FilaImportada &fila : lista.filas) {
        if (!TienePropietario(fila))
            continue;
        if (aplicadas.pagos.contains(fila.linea))
            fila.enLosLibros = aplicadas.deEsteArchivo.contains(fila.linea) ? YaEnLosLibros::DeEsteArchivo : YaEnLosLibros::Repetido;
        else if (aplicadas.iguales.contains(fila.linea))
            fila.enLosLibros = YaEnLosLibros::Igual;
        else
            continue;
        fila.origen = aplicadas.origen.value(fila.linea);
        fila.marcada = false;
        if (!cuantos.contains(fila.origen))
            origenes << fila.origen;
        ++cuantos[fila.origen];
    }
    if (origenes.isEmpty())
        return {};
    QString aviso = q("Pagos del archivo que ya pueden estar imputados:");
    for (const QString &origen : std::as_const(origenes))
        aviso += q("\r- %1: %2").arg(origen).arg(cuantos.value(origen));
    return aviso + q("\rSe listan sin marcar y resaltados. Si alguno es un pago nuevo, márquelo: se le preguntará antes "
                     "de imputarlo.");
}

void TomarConfirmadas(ListaDeCobranza &lista, LineasYaAplicadas &aplicadas)
{
    for (FilaImportada &fila : lista.filas) {
        if (!fila.confirmada || aplicadas.deEsteArchivo.contains(fila.linea))
            continue;
        if (aplicadas.pagos.remove(fila.linea)) {
            fila.registro = aplicadas.registroLibre.value(fila.linea, fila.registro);
            fila.identidad = IdentidadDePago(fila);
            aplicadas.comisiones.remove(fila.linea);
        }
        aplicadas.iguales.remove(fila.linea);
    }
}

bool RegistrarLineas(db::Database &base, const ListaDeCobranza &lista, ClaseAplicada clase, const QList<int> &lineas,
                     const QDateTime &cuando, db::Error *error)
{
    return Registrar(base, lista.modo, PagosListados(lista), clase, lineas, cuando, error);
}

namespace {

// Inside the operation, before it writes: none of the payments it books was booked meanwhile, nor
// found equal to one booked meanwhile unless the clerk said it is a new payment.
void SiguenLibres(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista, const PagosDeLaLista &listados)
{
    const LineasYaAplicadas ahora = LeerLineas(dm, lista, listados);
    for (int linea : plan.pagos) {
        if (ahora.pagos.contains(linea))
            throw FallaDePlanilla{q("Otro usuario aplicó este archivo mientras tanto; no se imputó nada.")};
        const auto i = listados.porLinea.constFind(linea);
        const bool confirmada = i != listados.porLinea.cend() && listados.filas.at(*i)->confirmada;
        if (ahora.iguales.contains(linea) && !confirmada)
            throw FallaDePlanilla{q("Mientras tanto se imputó un pago igual a uno de esta lista; no se imputó nada. "
                                    "Lea el archivo de nuevo para verlo.")};
    }
}

} // namespace

void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista)
{
    const PagosDeLaLista listados = PagosListados(lista);
    OperacionDePlanilla operacion(dm);
    SiguenLibres(dm, plan, lista, listados);
    EscrituraDeAplicacion(*dm.Database1).escribir(plan.asientos);
    const QDateTime ahora = sys::Clock::now();
    db::Error error;
    if (!Registrar(*dm.Database1, lista.modo, listados, ClaseAplicada::Pago, plan.pagos, ahora, &error)
        || !Registrar(*dm.Database1, lista.modo, listados, ClaseAplicada::Comision, plan.comisiones, ahora, &error))
        throw error.kind == db::ErrorKind::KeyViolation
            ? FallaDePlanilla{q("Otro usuario aplicó este archivo mientras tanto; no se imputó nada.")}
            : NingunPagoAplicado(error.message);
    operacion.confirmar();
    for (db::Table *tabla : {dm.Movimientos, dm.CtaCte, dm.Saldos})
        if (tabla->isOpen())
            tabla->refresh();
}
