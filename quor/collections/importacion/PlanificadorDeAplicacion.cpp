/*
 * Turns the rows of an import list into a plan of what to book: payments, ledger entries,
 * deposits, commissions and the rows left out. A whole-list check comes first and throws when
 * nothing may be booked; then each marked row with an owner is read, netted of its commission if
 * asked, checked against owner and building, and spread over the owner's accounts. The rows share
 * one plan, which the entry builder fills as they go, and the running balances, so an earlier row
 * changes what a later one of the same owner finds owing. The per-row flags set in fila hold until
 * registrar has recorded that row.
 */
#include "quor/collections/importacion/PlanificadorDeAplicacion.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The first day of the date scale, which a missing due date counts as.
const QDate DiaCero(1899, 12, 30);

// With an invalid date QDate::daysTo returns 0, so a missing due date is replaced before any days
// are counted.
QDate OCero(const QDate &fecha)
{
    return fecha.isValid() ? fecha : DiaCero;
}

// A bank account text the ledger's account field can hold (bank accounts run from 1000).
std::optional<int> CuentaDelLibro(const QString &texto)
{
    bool numero = false;
    const int cuenta = texto.trimmed().toInt(&numero);
    // toInt leaves the flag false for empty, non-numeric or overflowing text. " 1010 " gives 1010,
    // while "999" and "40000" give nothing.
    if (!numero || cuenta < 1000 || cuenta > 32767)
        return std::nullopt;
    return cuenta;
}

} // namespace

PlanificadorDeAplicacion::PlanificadorDeAplicacion(const OpcionesDeAplicacion &opciones,
                                                   const LineasYaAplicadas &aplicadas, ConsultasDeAplicacion &consultas,
                                                   const DialogoDeAplicacion &dialogo)
    : o_(opciones), aplicadas_(aplicadas), consultas_(consultas), dialogo_(dialogo),
      asientos_(plan_, opciones, consultas)
{
    asientos_.conLog(!opciones.porCuenta);
}

PlanDeAplicacion PlanificadorDeAplicacion::planificar(const QList<FilaImportada> &filas)
{
    const QString otraRed = ArchivoAplicadoEnOtraRed(o_.modo, aplicadas_);
    if (!otraRed.isEmpty())
        throw FallaDePlanilla{otraRed};
    // Rows without an owner are neither paid nor pending here, so a list whose owner rows are all
    // booked is refused even when it also carries summary rows. At least one paid row is required,
    // or a list of summaries alone would be refused too.
    const auto pagada = [&](const FilaImportada &f) { return TienePropietario(f) && aplicadas_.pagos.contains(f.linea); };
    if (std::any_of(filas.begin(), filas.end(), pagada)
        && std::all_of(filas.begin(), filas.end(), [&](const FilaImportada &f) { return pagada(f) || !TienePropietario(f); }))
        throw FallaDePlanilla{aplicadas_.archivoAplicado
                                  ? q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")
                                  : q("Todos los pagos de este archivo ya fueron imputados desde otro archivo; no se "
                                      "imputó nada.")};
    plan_.completa = true;
    plan_.libros = aplicadas_.libros;
    plan_.asientos.red = RedDelModo(o_.modo);
    // A payment over two accounts books four movements and four entries when it pays the interest
    // and the expenses of both and leaves a rest: room for them at once spares moving the plan as
    // it grows.
    plan_.asientos.movimientos.reserve(filas.size() * 4);
    plan_.asientos.entradas.reserve(filas.size() * 4);
    plan_.pagos.reserve(filas.size());
    plan_.entradasDeLosPagos.reserve(filas.size());
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const FilaImportada &f = filas.at(i);
        if (TienePropietario(f)) {
            ++plan_.pagosListados;
            if (pagada(f))
                ++plan_.yaAplicadas;
        }
        // An unmarked row books nothing, but one not yet paid keeps the file from counting as
        // complete.
        if (!f.marcada) {
            plan_.completa = plan_.completa && pagada(f);
            if (TienePropietario(f) && !pagada(f))
                ++plan_.sinMarcar;
            continue;
        }
        ++plan_.marcadas;
        if (TienePropietario(f)) {
            // Found equal to a payment booked since the file was read: the clerk has not said
            // it is a new one.
            if (aplicadas_.iguales.contains(f.linea)) {
                ++plan_.igualesOmitidas;
                plan_.completa = false;
            } else {
                fila(f, int(i) + 1);
            }
        }
        // Runs for each marked row, also one held back or without an owner; unmarked rows have
        // already gone on to the next turn.
        dialogo_.despuesDeCadaFila();
    }
    asientos_.terminar();
    plan_.imputados = int(plan_.pagos.size());
    // The plan is moved out, so a planner serves for one list only.
    return std::move(plan_);
}

// Payment and commission are tracked apart, so a line can be skipped, booked whole, or booked for
// its commission alone. With an amount of 1,000,000 and a commission of 20,000 to take off,
// 980,000 goes on to the accounts.
void PlanificadorDeAplicacion::fila(const FilaImportada &f, int renglon)
{
    pagar_ = !aplicadas_.pagos.contains(f.linea);
    primeraEntrada_ = plan_.asientos.entradas.size();
    const bool soportada = aplicadas_.comisiones.contains(f.linea);
    cobrarComision_ = o_.imputarComision && !soportada;
    if (!pagar_ && !cobrarComision_)
        return;
    PagoImportado p = LeerPago(f, renglon, o_);
    // A commission charged before as a particular expense is not taken off the payment again.
    descontarComision_ = pagar_ && o_.descontarComision && !soportada && p.comision > 0;
    if (descontarComision_)
        p.importe -= p.comision;
    // A payment booked before may still owe its commission, and books nothing else.
    if (!pagar_)
        p.importe = p.recargo = 0;
    if (o_.porCuenta)
        porCuenta(p, f);
    else
        todasLasCuentas(p, f);
}

// The order matters: days and surcharge are settled before the payment is noted, and the deposit
// is made before the passes use up p.importe. Interest is paid on all accounts first, then
// expenses, then particulars, and what is left goes to the first balance.
void PlanificadorDeAplicacion::todasLasCuentas(PagoImportado &p, const FilaImportada &fila)
{
    if (o_.modo == 13 || o_.modo == 15) {
        const auto [vence, vence2] = vencimientos(p.edificio, 0);
        // The row's own date decides lateness even when another date was chosen for booking, so an
        // unreadable one throws here in both cases.
        const QDate delArchivo = FechaDelArchivo(fila, p.renglon);
        // With due dates of the 10th and 20th and a payment on the 12th, mode 13 counts 10 days
        // and mode 15 counts 2. A payment on the due date itself counts 0.
        p.dias = delArchivo > vence ? int(vence.daysTo(o_.modo == 13 ? vence2 : delArchivo)) : 0;
        if (edificio(p.edificio)) {
            qint64 deuda = 0;
            for (const SaldoEnCurso &s : asientos_.saldos(p.propietario))
                deuda += s.e + s.i + s.g;
            p.recargo = excedente(p, deuda);
        }
    }
    const std::optional<EdificioDeAplicacion> delPago = aplicable(p, fila);
    if (!delPago)
        return;
    deposito(p, *delPago);
    // An owner with no balances gets one for account 0, since the surcharge, the rest and the
    // commission below all use saldos.first().
    if (asientos_.saldos(p.propietario).isEmpty())
        asientos_.agregarSaldo(p, 0, consultas_.cuenta(p.edificio, 0).value_or(QString()));
    QList<SaldoEnCurso> &saldos = asientos_.saldos(p.propietario);
    if (p.recargo != 0 && p.importe > 0)
        asientos_.recargo(p, saldos.first(), 0);
    // Each pass runs over the accounts in order, or from the last one back, while money is left.
    // Called as it is, not through a wrapper made anew for each pass of each row.
    const auto pasada = [&](const auto &pagar) {
        const qsizetype n = saldos.size();
        for (qsizetype k = 0; k < n && p.importe > 0; ++k)
            if (!pagar(saldos[o_.ordinariasPrimero ? k : n - 1 - k]))
                return;
    };
    using Pago = AsientosDeAplicacion::Pago;
    pasada([&](SaldoEnCurso &s) { asientos_.intereses(p, s); return true; });
    // A result of Parte ends this pass at that account; the next pass still starts if any money is
    // left.
    pasada([&](SaldoEnCurso &s) { return asientos_.expensas(p, s) != Pago::Parte; });
    pasada([&](SaldoEnCurso &s) { return asientos_.particulares(p, s) != Pago::Parte; });
    asientos_.resto(p, saldos.first(), 0);
    const bool comision = cobrarComision_ && p.comision > 0;
    if (comision)
        asientos_.comision(p, saldos.first(), 0);
    registrar(p, comision);
}

// A code below 1000 gives building 0 and is turned away without a query. An omitted row never
// reaches registrar, so its line is not recorded as paid.
std::optional<EdificioDeAplicacion> PlanificadorDeAplicacion::aplicable(const PagoImportado &p, const FilaImportada &fila)
{
    const std::optional<PropietarioDeCobranza> propietario =
        p.edificio >= 1 ? consultas_.propietario(p.propietario) : std::nullopt;
    const std::optional<EdificioDeAplicacion> delPago = propietario ? edificio(p.edificio) : std::nullopt;
    if (!delPago) {
        omitir(p, fila);
        return std::nullopt;
    }
    asientos_.pago(p, *propietario, *delPago);
    return delPago;
}

// Keeps the answer for each building, including that it does not exist, so many rows of one
// building cost one query. The reference points into the cache, which a later lookup may grow: use
// or copy it before asking for another building.
const std::optional<EdificioDeAplicacion> &PlanificadorDeAplicacion::edificio(int codigo)
{
    auto leido = edificios_.find(codigo);
    if (leido == edificios_.end())
        leido = edificios_.insert(codigo, consultas_.edificioDeAplicacion(codigo));
    return *leido;
}

void PlanificadorDeAplicacion::omitir(const PagoImportado &p, const FilaImportada &fila)
{
    plan_.omitidas << p.codigo + q(": ") + fila.celdas.value(3);
}

// Both dates are DiaCero when no sheet has been settled, so callers need no separate case.
std::pair<QDate, QDate> PlanificadorDeAplicacion::vencimientos(int edificio, int cuenta)
{
    const std::optional<HojaDeCobranza> hoja = consultas_.ultimaHojaLiquidada(edificio, cuenta);
    return hoja ? std::pair{OCero(hoja->vence), OCero(hoja->vence2)} : std::pair{DiaCero, DiaCero};
}

// What was paid over the debt, with less than a cent dropped as rounding: against a debt of
// 1,000,000, a payment of 1,050,000 gives 50,000 and one of 1,000,050 gives 0.
qint64 PlanificadorDeAplicacion::excedente(const PagoImportado &p, qint64 deuda) const
{
    const qint64 excedente = p.importe > deuda ? p.importe - deuda : 0;
    return excedente < 100 ? 0 : excedente;
}

void PlanificadorDeAplicacion::deposito(const PagoImportado &p, const EdificioDeAplicacion &edificio)
{
    // A row that only owes its commission arrives with amount 0 and so makes no deposit.
    if (o_.rubros.depositosRipsa.isEmpty() || p.importe <= 0)
        return;
    if (const std::optional<int> cuenta = CuentaDelLibro(edificio.cuentaBancaria)) {
        asientos_.deposito(p, *cuenta);
        return;
    }
    // An account text that cannot be used does not stop the payment; it is reported once for each
    // building and text, however many rows share it.
    const QString cuenta = q("edificio %1, cuenta \"%2\"").arg(p.edificio).arg(edificio.cuentaBancaria);
    if (!plan_.sinDeposito.contains(cuenta))
        plan_.sinDeposito << cuenta;
}

void PlanificadorDeAplicacion::registrar(const PagoImportado &p, bool comisionCobrada)
{
    if (pagar_) {
        plan_.pagos << p.linea;
        // Stays in step with plan_.pagos, index by index. The pair is half-open: 12 and 15 mean
        // entries 12, 13 and 14.
        plan_.entradasDeLosPagos << std::pair{primeraEntrada_, plan_.asientos.entradas.size()};
    }
    // A commission taken off the payment is recorded just like one charged, so that a later run
    // finds the line in aplicadas_.comisiones and does neither again.
    if (comisionCobrada || descontarComision_)
        plan_.comisiones << p.linea;
}

PlanDeAplicacion PlanificarAplicacion(const QList<FilaImportada> &filas, const OpcionesDeAplicacion &opciones,
                                      const LineasYaAplicadas &aplicadas, ConsultasDeAplicacion &consultas,
                                      const DialogoDeAplicacion &dialogo)
{
    return PlanificadorDeAplicacion(opciones, aplicadas, consultas, dialogo).planificar(filas);
}

// Compares recorded networks, not desk modes: a file recorded under 16 may be opened in mode 16 or
// 17, but in mode 2 it gives the message. Empty text means there is no conflict.
QString ArchivoAplicadoEnOtraRed(int modo, const LineasYaAplicadas &aplicadas)
{
    for (int red : aplicadas.redesDelArchivo)
        if (red != RedDelModo(modo))
            return q("Este archivo ya fue aplicado como archivo de %1: sus pagos no se imputarán de nuevo en otro modo.")
                .arg(NombreDeRed(red));
    return {};
}

QString Omitidas(const QStringList &omitidas)
{
    return omitidas.isEmpty() ? QString()
                              : q("\r\rNo se imputaron por no existir el propietario o el edificio:\r") + omitidas.join(q("\r"));
}

// Makes the same checks as aplicable, but queries directly and leaves no trace in a plan.
bool PropietarioAplicable(ConsultasDeAplicacion &consultas, int propietario)
{
    return propietario / 1000 >= 1 && consultas.propietario(propietario) && consultas.edificioDeAplicacion(propietario / 1000);
}
