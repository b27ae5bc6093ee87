#include "quor/collections/importacion/AsientoDeAplicacion.h"

#include "quor/collections/importacion/ComisionDeLaRed.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/collections/importacion/LibrosDeLaLista.h"
#include "quor/collections/importacion/OcurrenciasDelRegistro.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/collections/importacion/PagosSemejantes.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"

#include "platform/sys/Clock.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A listed payment as the books know it: its identity, owner, date and amount.
struct PagoDeLaLista {
    QString pago;
    int propietario = 0;
    QDate fecha;
    qint64 importe = 0;
};

// `fila`, the `renglon`-th row of its list, as the books know it; FallaDePlanilla naming the row
// when it names an owner but carries no reading (LoLeido).
PagoDeLaLista PagoDeLaFila(const FilaImportada &fila, int renglon)
{
    const PagoLeido &leido = LoLeido(fila, renglon);
    return {IdentidadListada(fila), leido.propietario, leido.fecha, leido.importe};
}

// The list's payments, each with its row as it was listed, for the rows that name an owner.
struct PagosDeLaLista {
    QList<PagoDeLaLista> pagos;
    QList<const FilaImportada *> filas;
    // The rows a confirmed repeat moved to another occurrence, as they were listed.
    std::deque<FilaImportada> comoSeListaron;
};

PagosDeLaLista PagosListados(const ListaDeCobranza &lista)
{
    PagosDeLaLista listados;
    listados.pagos.reserve(lista.filas.size());
    listados.filas.reserve(lista.filas.size());
    for (qsizetype i = 0; i < lista.filas.size(); ++i) {
        const FilaImportada *fila = &lista.filas.at(i);
        if (!TienePropietario(*fila))
            continue;
        if (const auto listado = lista.registrosListados.constFind(fila->linea); listado != lista.registrosListados.cend()) {
            FilaImportada &listada = listados.comoSeListaron.emplace_back(*fila);
            listada.registro = *listado;
            listada.identidad = IdentidadDePago(listada);
            fila = &listada;
        }
        listados.pagos << PagoDeLaFila(*fila, int(i) + 1);
        listados.filas << fila;
    }
    return listados;
}

// What each payment an earlier version booked with its commission borne, and no record of its
// entries, had its network charge: taken off, its entries add up to its amount less it.
QHash<const PagoAplicado *, qint64> ComisionesSinEntradas(TDM1 &dm, const QList<PagoAplicado> &aplicados,
                                                          const QSet<QString> &soportadas)
{
    ConsultasDeTablas consultas(dm);
    QHash<const PagoAplicado *, qint64> comisiones;
    for (const PagoAplicado &p : aplicados)
        if (p.clase == ClaseAplicada::Pago && !p.conEntradas && soportadas.contains(p.pago))
            if (const std::optional<qint64> comision = ComisionListadaDeLaRed(p.red, p.propietario, p.importe, consultas))
                comisiones.insert(&p, *comision);
    return comisiones;
}

int Cuantos(const std::map<std::tuple<int, qint64, qint64>, int> &veces, const std::tuple<int, qint64, qint64> &clave)
{
    const auto v = veces.find(clave);
    return v == veces.end() ? 0 : v->second;
}

// LeerLineasAplicadas, for the payments `listados` of `lista`.
LineasYaAplicadas LeerLineas(TDM1 &dm, const ListaDeCobranza &lista, const PagosDeLaLista &listados,
                             const std::function<void()> &antesDeCadaLectura)
{
    db::Database &base = BaseDePlanillas(dm);
    db::Error error;
    LineasYaAplicadas aplicadas;
    // Asked before anything is read: a write committed while the books are read moves it.
    aplicadas.libros = LibrosLeidos{base.dataVersion(), lista.huella};
    // What earlier versions recorded of this very file, by its line.
    for (const ClaseAplicada clase : {ClaseAplicada::Pago, ClaseAplicada::Comision}) {
        antesDeCadaLectura();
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
    // Read also for a list without payments: the file's bytes may have been applied in another
    // mode.
    QList<PagoPorLeer> porLeer;
    porLeer.reserve(listados.pagos.size());
    for (const PagoDeLaLista &p : listados.pagos)
        porLeer.append({p.propietario, p.fecha});
    const std::optional<LibrosDeLaLista> libros = LeerLibrosDeLaLista(base, lista.huella, porLeer, antesDeCadaLectura, &error);
    if (!libros)
        throw FallaDePlanilla{error.message};
    const QList<PagoAplicado> &anteriores = libros->aplicados;

    QHash<QString, const PagoAplicado *> pagados;
    QSet<QString> soportadas;
    std::map<std::tuple<int, qint64, qint64>, int> iguales; // booked payments by owner, date and amount
    for (const PagoAplicado &p : anteriores) {
        if (p.clase == ClaseAplicada::Comision) {
            soportadas.insert(p.pago);
            continue;
        }
        pagados.insert(p.pago, &p);
        ++iguales[{p.propietario, p.fecha.toJulianDay(), p.importe}];
        if (p.archivo == lista.huella) {
            aplicadas.archivoAplicado = true;
            aplicadas.redesDelArchivo.insert(p.red);
        }
    }
    // The identities first: the rows of each record of which a row's own occurrence was booked.
    // A row that is not the first occurrence of its record is known by the first's identity.
    QHash<qsizetype, QString> claves;
    const auto clave = [&](qsizetype i) {
        const FilaImportada &fila = *listados.filas.at(i);
        const auto [registro, vez] = RegistroYVez(fila.registro);
        if (vez == 1)
            return listados.pagos.at(i).pago;
        FilaImportada primera = fila;
        primera.registro = registro;
        return IdentidadDePago(primera);
    };
    for (qsizetype i = 0; i < listados.pagos.size(); ++i)
        if (soportadas.contains(listados.pagos.at(i).pago))
            aplicadas.comisiones.insert(listados.filas.at(i)->linea);
    QSet<QString> conAlgunaImputada;
    if (!pagados.isEmpty())
        for (qsizetype i = 0; i < listados.pagos.size(); ++i)
            if (pagados.contains(listados.pagos.at(i).pago))
                conAlgunaImputada.insert(claves[i] = clave(i));
    QHash<QString, std::pair<qsizetype, OcurrenciasDelRegistro>> registros; // a row of each, and its rows
    QList<QString> enOrden;
    // Every row of such a record holds its own occurrence, booked or not: a free one is none of them.
    for (qsizetype i = 0; !conAlgunaImputada.isEmpty() && i < listados.pagos.size(); ++i) {
        const FilaImportada &fila = *listados.filas.at(i);
        const auto [registro, vez] = RegistroYVez(fila.registro);
        if (aplicadas.pagos.contains(fila.linea))
            continue;
        const QString k = claves.contains(i) ? claves.value(i) : clave(i);
        if (!conAlgunaImputada.contains(k))
            continue;
        auto grupo = registros.find(k);
        if (grupo == registros.end()) {
            FilaImportada primera = fila;
            primera.registro = registro;
            grupo = registros.insert(k, {i, OcurrenciasDelRegistro(primera)});
            enOrden.append(k);
        }
        grupo->second.agregar(fila.linea, vez, listados.pagos.at(i).pago);
    }
    QHash<int, const PagoAplicado *> esDeLaFila;
    for (const QString &k : std::as_const(enOrden)) {
        auto &[fila, ocurrencias] = *registros.find(k);
        const PagoDeLaLista &p = listados.pagos.at(fila);
        ocurrencias.clasificar(lista.huella, pagados, soportadas, Cuantos(iguales, {p.propietario, p.fecha.toJulianDay(), p.importe}),
                               aplicadas, esDeLaFila);
    }
    // Then the likeness, of the whole list at once.
    QList<PagoListado> semejanza;
    semejanza.reserve(listados.pagos.size());
    for (qsizetype i = 0; i < listados.pagos.size(); ++i) {
        const PagoDeLaLista &p = listados.pagos.at(i);
        const FilaImportada &fila = *listados.filas.at(i);
        const bool registradoAntes = aplicadas.pagos.contains(fila.linea) && !esDeLaFila.contains(fila.linea);
        const PagoLeido &leido = *fila.leido;
        semejanza.append({p.propietario, p.fecha, p.importe, leido.comision, leido.recargo, leido.dias, leido.cuenta,
                          fila.registro, esDeLaFila.value(fila.linea), registradoAntes});
    }
    antesDeCadaLectura();
    const QList<std::optional<PagoSemejante>> semejantes =
        BuscarSemejantes(anteriores, libros->cobros, semejanza, ComisionesSinEntradas(dm, anteriores, soportadas));
    for (qsizetype i = 0; i < listados.pagos.size(); ++i) {
        const std::optional<PagoSemejante> &igual = semejantes.at(i);
        if (!igual)
            continue;
        const int linea = listados.filas.at(i)->linea;
        aplicadas.iguales.insert(linea);
        if (igual->aplicado)
            aplicadas.origen.insert(linea, q("igual en propietario, fecha e importe a un pago imputado desde %1 el %2")
                                               .arg(igual->aplicado->archivo == lista.huella ? q("este mismo archivo")
                                                                                            : q("otro archivo"),
                                                    DiaDeAplicacion(igual->aplicado->aplicado)));
        else if (igual->dia == listados.pagos.at(i).fecha)
            aplicadas.origen.insert(linea, q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día"));
        else
            aplicadas.origen.insert(linea, q("igual en propietario e importe a lo cobrado en su cuenta corriente el ")
                                               + igual->dia.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return aplicadas;
}

// The place in `lista` of the row of each line, of the rows that name an owner.
QHash<int, qsizetype> FilaDeCadaLinea(const ListaDeCobranza &lista)
{
    QHash<int, qsizetype> filas;
    filas.reserve(lista.filas.size());
    for (qsizetype i = 0; i < lista.filas.size(); ++i)
        if (TienePropietario(lista.filas.at(i)))
            filas.insert(lista.filas.at(i).linea, i);
    return filas;
}

// The payment of the `i`-th row of `lista`, in class `clase`, as it is recorded.
PagoAplicado PagoDeLaFilaAplicado(const ListaDeCobranza &lista, qsizetype i, ClaseAplicada clase)
{
    const PagoDeLaLista listado = PagoDeLaFila(lista.filas.at(i), int(i) + 1);
    PagoAplicado pago;
    pago.pago = listado.pago;
    pago.clase = clase;
    pago.propietario = listado.propietario;
    pago.fecha = listado.fecha;
    pago.importe = listado.importe;
    pago.archivo = lista.huella;
    return pago;
}

// The payments of the rows of `lista` at `lineas` (found by `filaDe`, FilaDeCadaLinea), in class
// `clase`, as they are recorded.
QList<PagoAplicado> PagosDeLasLineas(const ListaDeCobranza &lista, const QHash<int, qsizetype> &filaDe,
                                     ClaseAplicada clase, const QList<int> &lineas)
{
    QList<PagoAplicado> pagos;
    pagos.reserve(lineas.size());
    for (int linea : lineas)
        if (const auto i = filaDe.constFind(linea); i != filaDe.cend())
            pagos << PagoDeLaFilaAplicado(lista, *i, clase);
    return pagos;
}

} // namespace

LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const ListaDeCobranza &lista,
                                      const std::function<void()> &antesDeCadaLectura)
{
    return LeerLineas(dm, lista, PagosListados(lista), antesDeCadaLectura);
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

namespace {

// Keeps the record `fila` was listed with, before it first moves to another occurrence.
void ComoSeListo(ListaDeCobranza &lista, const FilaImportada &fila)
{
    if (!lista.registrosListados.contains(fila.linea))
        lista.registrosListados.insert(fila.linea, fila.registro);
}

} // namespace

void TomarConfirmadas(ListaDeCobranza &lista, LineasYaAplicadas &aplicadas)
{
    QHash<qsizetype, qsizetype> tomadas; // of each record's free occurrences
    for (FilaImportada &fila : lista.filas) {
        // A row this file booked under another occurrence of its record is that booking.
        if (aplicadas.deEsteArchivo.contains(fila.linea)) {
            if (const auto reservado = aplicadas.registroReservado.constFind(fila.linea);
                reservado != aplicadas.registroReservado.cend()) {
                ComoSeListo(lista, fila);
                fila.registro = *reservado;
                fila.identidad = IdentidadDePago(fila);
            }
            continue;
        }
        if (!fila.confirmada)
            continue;
        if (aplicadas.pagos.remove(fila.linea)) {
            const qsizetype registro = aplicadas.libres.value(fila.linea, -1);
            const OcurrenciaLibre libre = registro < 0 ? OcurrenciaLibre{fila.registro, false}
                                                       : aplicadas.ocurrenciasLibres.at(registro).at(tomadas[registro]++);
            ComoSeListo(lista, fila);
            fila.registro = libre.registro;
            fila.identidad = IdentidadDePago(fila);
            aplicadas.comisiones.remove(fila.linea);
            if (libre.comision)
                aplicadas.comisiones.insert(fila.linea);
        }
        aplicadas.iguales.remove(fila.linea);
    }
}

bool RegistrarLineas(db::Database &base, const ListaDeCobranza &lista, ClaseAplicada clase, const QList<int> &lineas,
                     const QDateTime &cuando, db::Error *error)
{
    return RegistrarPagos(base, RedDelModo(lista.modo), PagosDeLasLineas(lista, FilaDeCadaLinea(lista), clase, lineas),
                          cuando, error);
}

namespace {

// "del propietario 5001 por 1,000.00 del 14/04/2012 (renglón 2)": a listed payment, for a message.
QString ElPago(const FilaImportada &fila, int renglon)
{
    const PagoLeido &p = LoLeido(fila, renglon);
    return q("del propietario %1 por %2 del %3 (renglón %4)")
        .arg(p.propietario)
        .arg(FormatearImporte(Dinero::DeDiezmilesimos(p.importe)), p.fecha.toString(q("dd/MM/yyyy")))
        .arg(renglon);
}

// Inside the operation, before it writes, the books are read as the list was read, its rows as
// they were listed, and asked the same: a payment the plan books that the clerk did not confirm
// as new is neither booked nor found like a booked one, or the books changed since the reading
// and the whole booking is refused, naming what changed. A confirmed one is booked under its
// own free occurrence, which the table's key keeps from being booked twice. The books still at
// the version the plan was worked out on (no program wrote since) are not read again: they would
// tell what the plan already left out, and a large list's reading is dear. The place of each
// line's row (FilaDeCadaLinea), for the booking that follows.
QHash<int, qsizetype> SiguenLibres(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista,
                                   const std::function<void()> &antesDeCadaLectura)
{
    const QHash<int, qsizetype> filaDe = FilaDeCadaLinea(lista);
    if (plan.libros && plan.libros->huella == lista.huella && plan.libros->version == BaseDePlanillas(dm).dataVersion())
        return filaDe;
    const LineasYaAplicadas ahora = LeerLineas(dm, lista, PagosListados(lista), antesDeCadaLectura);
    for (int linea : plan.pagos) {
        const auto i = filaDe.constFind(linea);
        if (i == filaDe.cend() || lista.filas.at(*i).confirmada)
            continue;
        // The payment is named only when the booking is refused: a large list's names cost more
        // than its check.
        if (ahora.pagos.contains(linea))
            throw FallaDePlanilla{q("Mientras tanto otro usuario imputó el pago %1; no se imputó nada.")
                                      .arg(ElPago(lista.filas.at(*i), int(*i) + 1))};
        if (ahora.iguales.contains(linea))
            throw FallaDePlanilla{q("Mientras tanto se imputó un pago igual al %1 (%2); no se imputó nada. Lea el "
                                    "archivo de nuevo para verlo.")
                                      .arg(ElPago(lista.filas.at(*i), int(*i) + 1), ahora.origen.value(linea))};
    }
    return filaDe;
}

// A payment the plan books: its place among the plan's payments and its row in the list.
struct PagoDelPlan {
    qsizetype pago = 0, fila = 0;
};

// The payments of `plan`, in the order of their identities (OrdenDeIdentidades), in which both
// records of a booked payment are written. Each is booked under its own identity, so that a key
// the books refuse is one another program booked: NingunPagoAplicado when a payment names no row
// or two share an identity.
std::vector<PagoDelPlan> PagosEnOrden(const PlanDeAplicacion &plan, const ListaDeCobranza &lista,
                                      const QHash<int, qsizetype> &filaDe)
{
    std::vector<PagoDelPlan> pagos;
    pagos.reserve(size_t(plan.pagos.size()));
    for (qsizetype k = 0; k < plan.pagos.size(); ++k)
        if (const auto i = filaDe.constFind(plan.pagos.at(k)); i != filaDe.cend())
            pagos.push_back({k, *i});
    const auto identidad = [&](qsizetype k) { return IdentidadListada(lista.filas.at(pagos[size_t(k)].fila)); };
    const std::vector<qsizetype> orden = OrdenDeIdentidades(qsizetype(pagos.size()), identidad);
    const auto repetida = std::adjacent_find(orden.begin(), orden.end(),
                                             [&](qsizetype a, qsizetype b) { return identidad(a) == identidad(b); });
    if (pagos.size() != size_t(plan.pagos.size()) || repetida != orden.end())
        throw NingunPagoAplicado(q("Dos pagos de la lista se registrarían con la misma identidad."));
    std::vector<PagoDelPlan> enOrden;
    enOrden.reserve(pagos.size());
    for (qsizetype k : orden)
        enOrden.push_back(pagos[size_t(k)]);
    return enOrden;
}

// `registrar(desde, cuantos)` over `pagos` payments in their order, FilasEntreDibujos at a time,
// with `dibujar` run between: false as soon as one fails.
bool EnTandas(qsizetype pagos, const std::function<void()> &dibujar,
              const std::function<bool(qsizetype desde, qsizetype cuantos)> &registrar)
{
    for (qsizetype desde = 0; desde < pagos; desde += FilasEntreDibujos) {
        if (desde > 0)
            dibujar();
        if (!registrar(desde, std::min(FilasEntreDibujos, pagos - desde)))
            return false;
    }
    return true;
}

// What `pago` wrote: its entries' numbers (`numeros`, as the write gave them), account by
// account, under the identity it is recorded with.
EntradasDeUnPago EntradasDelPago(const PlanDeAplicacion &plan, const ListaDeCobranza &lista, const PagoDelPlan &pago,
                                 const QList<qint64> &numeros)
{
    EntradasDeUnPago entradas;
    entradas.pago = IdentidadListada(lista.filas.at(pago.fila));
    entradas.propietario = LoLeido(lista.filas.at(pago.fila), int(pago.fila) + 1).propietario;
    const auto [desde, hasta] = plan.entradasDeLosPagos.at(pago.pago);
    for (qsizetype e = desde; e < hasta; ++e) {
        const EntradaDeAplicacion &entrada = plan.asientos.entradas.at(e);
        entradas.fecha = entrada.fecha;
        QList<EntradasDeUnaCuenta> &cuentas = entradas.cuentas;
        if (!cuentas.isEmpty() && cuentas.last().cuenta == entrada.cuenta && cuentas.last().hasta + 1 == numeros.at(e))
            cuentas.last().hasta = numeros.at(e);
        else
            cuentas.append({entrada.cuenta, numeros.at(e), numeros.at(e)});
    }
    return entradas;
}

} // namespace

void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista,
                       const std::function<void()> &dibujar)
{
    OperacionDePlanilla operacion(dm);
    const QHash<int, qsizetype> filaDe = SiguenLibres(dm, plan, lista, dibujar);
    // The write's own lookups go with it before the records are made: only the numbers its
    // entries took are kept.
    const QList<qint64> numeros = EscrituraDeAplicacion(*dm.Database1).escribir(plan.asientos, dibujar);
    const std::vector<PagoDelPlan> pagos = PagosEnOrden(plan, lista, filaDe);
    const QDateTime ahora = sys::Clock::now();
    const int red = RedDelModo(lista.modo);
    db::Error error;
    // Each payment's records made as it is written: a large booking holds no second copy of its list.
    const auto pago = [&](qsizetype k) { return PagoDeLaFilaAplicado(lista, pagos[size_t(k)].fila, ClaseAplicada::Pago); };
    const auto entradas = [&](qsizetype k) { return EntradasDelPago(plan, lista, pagos[size_t(k)], numeros); };
    const auto registrarPagos = [&](qsizetype desde, qsizetype cuantos) {
        return RegistrarPagos(*dm.Database1, red, cuantos, [&](qsizetype k) { return pago(desde + k); }, ahora, &error);
    };
    const auto registrarEntradas = [&](qsizetype desde, qsizetype cuantos) {
        return RegistrarEntradas(*dm.Database1, red, cuantos, [&](qsizetype k) { return entradas(desde + k); }, &error);
    };
    if (!EnTandas(qsizetype(pagos.size()), dibujar, registrarPagos)
        || !RegistrarPagos(*dm.Database1, red, PagosDeLasLineas(lista, filaDe, ClaseAplicada::Comision, plan.comisiones),
                           ahora, &error)
        || !EnTandas(qsizetype(pagos.size()), dibujar, registrarEntradas))
        throw error.kind == db::ErrorKind::KeyViolation
            ? FallaDePlanilla{q("Otro usuario aplicó este archivo mientras tanto; no se imputó nada.")}
            : NingunPagoAplicado(error.message);
    operacion.confirmar();
    for (db::Table *tabla : {dm.Movimientos, dm.CtaCte, dm.Saldos})
        if (tabla->isOpen())
            tabla->refresh();
}
