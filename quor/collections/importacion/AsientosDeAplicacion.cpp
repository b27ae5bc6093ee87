/*
 * Turns imported payments into rows of a plan held in memory: ledger movements, current-account
 * entries, log lines and changed balances. The caller sets the context with pago(), then calls the
 * booking steps in the order the money is to be spent, and p.importe carries what is left from one
 * step to the next. Balances are loaded on first use and kept, so a later payment of the same
 * owner meets them as the earlier one left them. terminar() closes the work by copying the touched
 * rows to the plan. Amounts are integers in ten-thousandths: 100 is one cent.
 */
#include "quor/collections/importacion/AsientosDeAplicacion.h"

#include "common/Dinero.h"

#include <algorithm>

namespace {

// Every payment of a list repeats these texts: as literals (u"..."_s) they cost no allocation.
using namespace Qt::Literals::StringLiterals;

using Clase = EntradaDeAplicacion::Clase;
using Dinero::ADiezmilesimos;

} // namespace

QList<SaldoEnCurso> &AsientosDeAplicacion::saldos(int propietario)
{
    const auto leidos = saldos_.find(propietario);
    if (leidos != saldos_.end())
        return leidos->second;
    // An owner without rows is kept as an empty list, so the query is not repeated for it.
    const QList<SaldoDeCuenta> cuentas = consultas_.saldos(propietario);
    QList<SaldoEnCurso> filas;
    filas.reserve(cuentas.size());
    for (const SaldoDeCuenta &s : cuentas) {
        SaldoEnCurso leido;
        leido.propietario = propietario;
        // The owner's code carries the building: 12034 belongs to building 12.
        leido.edificio = propietario / 1000;
        leido.numeroDeCuenta = s.cuenta;
        // The leido values stay as read while e, i and g move with the bookings, so the row still
        // tells what it held before.
        leido.e = leido.leidoE = ADiezmilesimos(s.saldoE);
        leido.i = leido.leidoI = ADiezmilesimos(s.saldoI);
        leido.g = leido.leidoG = ADiezmilesimos(s.saldoG);
        filas << leido;
    }
    orden_ << propietario;
    return saldos_.emplace(propietario, filas).first->second;
}

SaldoEnCurso *AsientosDeAplicacion::saldo(int propietario, int cuenta)
{
    for (SaldoEnCurso &s : saldos(propietario))
        if (s.cuenta() == cuenta)
            return &s;
    return nullptr;
}

// Does not look for a row of `cuenta` already there: ask saldo() first, or the owner gets two.
// Being marked new, the row reaches the plan even if nothing is booked on it.
SaldoEnCurso &AsientosDeAplicacion::agregarSaldo(const PagoImportado &p, int cuenta, const QString &descripcion)
{
    QList<SaldoEnCurso> &filas = saldos(p.propietario);
    SaldoEnCurso nuevo;
    nuevo.propietario = p.propietario;
    nuevo.edificio = p.edificio;
    nuevo.numeroDeCuenta = cuenta;
    nuevo.descripcion = descripcion;
    nuevo.nuevo = true;
    nuevo.fecha = p.fecha;
    // Keeps the rows in account order: account 1 added to 0 and 2 goes in at index 1.
    qsizetype lugar = 0;
    while (lugar < filas.size() && filas.at(lugar).cuenta() < cuenta)
        ++lugar;
    filas.insert(lugar, nuevo);
    return filas[lugar];
}

void AsientosDeAplicacion::pago(const PagoImportado &p, const PropietarioDeCobranza &propietario,
                                const EdificioDeAplicacion &edificio)
{
    // Must run before the booking steps of a payment: they take these texts from here, and
    // conceptos_ is null until the first call.
    nombreYUnidad_ = propietario.nombre + u" - "_s + propietario.unidad;
    detalle_ = u"("_s + p.etiqueta + u") "_s + nombreYUnidad_;
    conceptos_ = &textos_.conceptos(p.etiqueta);
    edificio_ = edificio;
}

void AsientosDeAplicacion::registrar(const QString &linea)
{
    if (log_)
        plan_.log << linea;
}

void AsientosDeAplicacion::movimiento(const PagoImportado &p, int cuenta, const QString &rubro, const QString &detalle,
                                      qint64 importe)
{
    plan_.asientos.movimientos.append(
        {edificio_.periodo, p.edificio, p.fecha, cuenta, rubro, detalle, importe, p.propietario, o_.columna});
}

void AsientosDeAplicacion::entrada(const PagoImportado &p, int cuenta, Clase clase, const QString &concepto,
                                   qint64 importe, const SaldoEnCurso &s, const QString &gastos)
{
    // The balances are copied as they stand now, so callers change `s` first.
    plan_.asientos.entradas.append({clase, p.propietario, cuenta, p.fecha, concepto, gastos, importe, s.e, s.i, s.g});
}

void AsientosDeAplicacion::cambio(const PagoImportado &p, SaldoEnCurso &s)
{
    s.cambiado = true;
    s.fecha = p.fecha;
}

// The bank side names the network whose file it came in.
void AsientosDeAplicacion::deposito(const PagoImportado &p, int cuentaBancaria)
{
    // Books p.importe as it stands and takes nothing from it; after a step that spends, the
    // deposit would fall short of the payment.
    movimiento(p, cuentaBancaria, o_.rubros.depositosRipsa,
               u"Cobranza "_s + NombreDeRed(o_.columna) + u" ("_s + o_.archivo + u") "_s + nombreYUnidad_, p.importe);
}

// The surcharge is charged to the interest of `s` and paid at once.
void AsientosDeAplicacion::recargo(PagoImportado &p, const SaldoEnCurso &s, int cuenta)
{
    const qint64 recargo = p.recargo;
    movimiento(p, cuenta, o_.rubros.punitorios,
               u"(2do.V. "_s + QString::number(p.dias) + u" días) "_s + p.etiqueta + u" "_s + nombreYUnidad_, recargo);
    p.importe -= recargo;
    registrar(textos_.lineas(s.cuenta()).recargo);
    // The charge is shown on a copy, as the row ends where it began. With interest of 20000 and a
    // surcharge of 50000, the first entry is -50000 with interest at 70000, the second 50000 with
    // interest at 20000.
    SaldoEnCurso cargado = s;
    cargado.i += recargo;
    entrada(p, cuenta, Clase::PagoDeIntereses, conceptos_->recargo, -recargo, cargado);
    registrar(textos_.lineas(s.cuenta()).pagoDelRecargo);
    entrada(p, cuenta, Clase::PagoDeIntereses, conceptos_->pagoDelRecargo, recargo, s);
}

// Interest is paid whole or not at all.
void AsientosDeAplicacion::intereses(PagoImportado &p, SaldoEnCurso &s)
{
    const qint64 interes = s.i;
    // Interest under one cent is left owing. With 150000 owed and 149999 left, nothing is paid and
    // the money stays for the next step.
    if (interes < 100 || p.importe < interes)
        return;
    movimiento(p, s.cuenta(), o_.rubros.punitorios, detalle_, interes);
    p.importe -= interes;
    registrar(textos_.lineas(s.cuenta()).intereses);
    s.i -= interes;
    entrada(p, s.cuenta(), Clase::PagoDeIntereses, conceptos_->intereses, interes, s);
    cambio(p, s);
}

AsientosDeAplicacion::Pago AsientosDeAplicacion::saldar(PagoImportado &p, SaldoEnCurso &s, qint64 &deuda, bool entera,
                                                       const std::function<void(qint64)> &asentar)
{
    const qint64 pago = entera ? deuda : p.importe;
    p.importe -= pago;
    // `deuda` is a field of `s`, so the entry written by `asentar` shows the reduced balance.
    deuda -= pago;
    asentar(pago);
    cambio(p, s);
    if (entera)
        return Pago::Entero;
    p.importe = 0;
    return Pago::Parte;
}

// Expenses one cent short are paid whole; a smaller amount pays what it can.
AsientosDeAplicacion::Pago AsientosDeAplicacion::expensas(PagoImportado &p, SaldoEnCurso &s)
{
    // With 1000000 owed and 999900 left, the debt is cleared and p.importe ends at -100, which the
    // later steps take as nothing to spend.
    const bool entera = s.e > 0 && p.importe >= s.e - 100;
    // A part payment needs more than one cent; exactly one cent is left for resto().
    if (!entera && !(s.e > p.importe && p.importe > 100))
        return Pago::Nada;
    return saldar(p, s, s.e, entera, [&](qint64 pago) {
        movimiento(p, s.cuenta(), o_.rubros.expensas, detalle_, pago);
        registrar(textos_.lineas(s.cuenta()).expensas);
        entrada(p, s.cuenta(), Clase::PagoDeExpensas, entera ? conceptos_->expensas : conceptos_->aCuenta, pago, s);
    });
}

AsientosDeAplicacion::Pago AsientosDeAplicacion::particulares(PagoImportado &p, SaldoEnCurso &s)
{
    // No cent is forgiven here, unlike expenses: one short makes it a part payment.
    const bool entero = s.g >= 100 && p.importe >= s.g;
    if (!entero && !(s.g > p.importe && p.importe > 100))
        return Pago::Nada;
    return saldar(p, s, s.g, entero, [&](qint64 pago) {
        movimiento(p, s.cuenta(), o_.rubros.reintegros, u"RGP "_s + p.etiqueta + u": "_s + nombreYUnidad_, pago);
        registrar(textos_.lineas(s.cuenta()).gastos);
        const QString &concepto = entero ? conceptos_->gastos : conceptos_->gastosACuenta;
        entrada(p, s.cuenta(), Clase::PagoDeGastos, concepto, pago, s, entero ? conceptos_->reintegro : concepto);
    });
}

// Under one cent nothing is left to book.
void AsientosDeAplicacion::resto(PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    if (p.importe < 100)
        return;
    const qint64 resto = p.importe;
    movimiento(p, cuenta, o_.rubros.expensas, detalle_, resto);
    p.importe = 0;
    registrar(u"Imputación del saldo restante a cuenta de expensas en cta. 0"_s);
    // May take the balance below zero, which leaves a credit: from 0, a rest of 25000 gives
    // -25000.
    s.e -= resto;
    entrada(p, cuenta, Clase::PagoDeExpensas, conceptos_->aCuenta, resto, s);
    cambio(p, s);
}

// The charge has no concept; its description names the network and the day.
void AsientosDeAplicacion::comision(const PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    registrar(u"Imputación de comisión como gasto particular en cta. 0"_s);
    // Raises the debt without touching p.importe or the ledger; the payment does not settle it
    // unless particulares() runs afterwards.
    s.g += p.comision;
    entrada(p, cuenta, Clase::CargoDeGastos, QString(), p.comision, s, textos_.comision(p.etiqueta, p.fecha));
    cambio(p, s);
}

// Call it once, after the last booking: a second call would append the same rows again, and later
// changes would not reach the plan.
void AsientosDeAplicacion::terminar()
{
    // A large list changes a hundred thousand rows: counted first, they are copied once into room
    // taken at once.
    qsizetype cambiados = 0;
    for (const auto &[propietario, filas] : saldos_)
        cambiados += std::count_if(filas.cbegin(), filas.cend(), [](const SaldoEnCurso &s) { return s.nuevo || s.cambiado; });
    plan_.asientos.saldos.reserve(plan_.asientos.saldos.size() + cambiados);
    // Follows the order of first reading, since the map would give the owners by number.
    for (int propietario : std::as_const(orden_))
        for (const SaldoEnCurso &s : std::as_const(saldos_.at(propietario)))
            if (s.nuevo || s.cambiado)
                plan_.asientos.saldos.append(s);
}
