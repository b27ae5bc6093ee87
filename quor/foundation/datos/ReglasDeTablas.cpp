#include "quor/foundation/datos/TDM1.h"

#include "common/Dinero.h"
#include "platform/db/Abort.h"
#include "platform/sys/Clock.h"
#include "common/Numeracion.h"
#include "quor/foundation/datos/EntradasConRegistro.h"
#include "quor/foundation/datos/MovimientoCerrado.h"
#include "quor/foundation/datos/PeriodoEnCurso.h"
#include "quor/foundation/datos/RegistroDePagos.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TotalesDeCaja.h"

namespace {

using Tabla = db::Table;
const auto q = [](const char *texto) { return QString::fromLatin1(texto); };

double Valor(Tabla &t, const char *campo)
{
    return t.fieldByName(q(campo))->asFloat();
}

// The sum of `campos`, an amount; empty while one of them holds a text the row could not take
// (SumaDeCampos).
QVariant Suma(Tabla &t, const QStringList &campos)
{
    const std::optional<qint64> suma = SumaDeCampos(t, campos);
    return suma ? QVariant(Dinero::DeDiezmilesimos(*suma)) : QVariant();
}

// `minuendo` - `sustraendo`, amounts of the row, as an amount.
double Diferencia(Tabla &t, const char *minuendo, const char *sustraendo)
{
    return Dinero::DeDiezmilesimos(Dinero::ADiezmilesimos(Valor(t, minuendo)) - Dinero::ADiezmilesimos(Valor(t, sustraendo)));
}

// The balances of a row, kept in cents (half-cents go to the even cent).
const QStringList CamposSaldo = {q("SALDO_E"), q("SALDO_I"), q("SALDO_G")};

// The scope named by the row's own fields once they are filled; before that, the view the table
// object stands on (its filter, when one is on).
Numeracion::Alcance PorCampos(QStringList campos)
{
    return [campos](Tabla &t) {
        QVariantList valores;
        for (const QString &campo : campos)
            valores << t.fieldByName(campo)->value();
        const QString alcance = FiltroDeAlcance(campos, valores);
        if (!alcance.isEmpty())
            return alcance;
        return t.isFiltered() ? t.filter() : QString();
    };
}

// The engine's save-changes call after a post, so the row is on disk for the other workstations
// before the next statement; a failure reaches the window that posted, the row itself posted.
void EscribirEnDisco(Tabla &t)
{
    if (!t.flushBuffers())
        throw db::Abort{t.lastError().message};
}

} // namespace

QString ComprobanteST(const db::Table &t)
{
    QString texto;
    const db::Field *letra = t.fieldByName(q("LETRA"));
    const db::Field *pv = t.fieldByName(q("PV"));
    const db::Field *numero = t.fieldByName(q("NUMERO"));
    if (!letra->asString().isEmpty())
        texto += letra->asString().toUpper() + q(" ");
    if (!pv->isNull())
        texto += QString::number(pv->asInteger()).rightJustified(4, QLatin1Char('0')) + q("-");
    if (!numero->isNull())
        texto += QString::number(numero->asInteger()).rightJustified(8, QLatin1Char('0'));
    return texto;
}

void TDM1::declararCalculados()
{
    using enum db::FieldType;
    Saldos->addCalculatedField(q("Total"), Float);
    Saldos->events.onCalcFields = [](Tabla &t) {
        t.fieldByName(q("Total"))->setValue(Suma(t, CamposSaldo));
    };

    Movimientos->addCalculatedField(q("Subtotal"), Currency)->setDisplayFormat(q("#0.00"));
    Movimientos->events.onCalcFields = [](Tabla &t) {
        t.fieldByName(q("Subtotal"))->setValue(Diferencia(t, "Haber", "Debe"));
    };

    // Only a cheque pays the tax on cheques; other rows show neither figure.
    Caja->addCalculatedField(q("Impuesto"), Float)->setDisplayFormat(q("#,##0.00"));
    Caja->addCalculatedField(q("TotalCheque"), Float)->setDisplayFormat(q("#,##0.00"));
    Caja->events.onCalcFields = [](Tabla &t) {
        if (!t.fieldByName(q("CHEQUE"))->asBoolean())
            return;
        const double impuesto = Valor(t, "MONTO_IN") * 0.006;
        t.fieldByName(q("Impuesto"))->setValue(impuesto);
        t.fieldByName(q("TotalCheque"))->setValue(
            Dinero::DeDiezmilesimos(Dinero::ADiezmilesimos(Valor(t, "MONTO_IN")) - Dinero::ADiezmilesimos(impuesto)));
    };

    for (const TotalDeCaja &total : TotalesDeCaja())
        Caja_Ed->addCalculatedField(total.campo, Float);
    Caja_Ed->events.onCalcFields = [](Tabla &t) {
        for (const TotalDeCaja &total : TotalesDeCaja())
            t.fieldByName(total.campo)->setValue(Suma(t, total.sumandos));
    };

    Gastos->addCalculatedField(q("ComprobanteST"), String, 15);
    Gastos->events.onCalcFields = [](Tabla &t) { t.fieldByName(q("ComprobanteST"))->setValue(ComprobanteST(t)); };
}

void TDM1::instalarReglas()
{
    instalarNumeracion();

    Saldos->events.beforePost = [](Tabla &t) { RedondearACentavos(t, CamposSaldo); };
    // A statement is printed with its totals: one whose total no amount can show is not stored,
    // whoever writes it.
    Caja_Ed->events.beforePost = [](Tabla &t) {
        if (const QString fuera = TotalDeCajaFueraDeRango(t); !fuera.isEmpty())
            throw db::Abort{fuera};
    };
    for (Tabla *t : {Bancos, Movimientos, CtaCte, Resumen, Saldos, Liquidacion, Planillas, CtaEdificio, CtaProveedores, Caja,
                     Gastos, Caja_Ed, Proveedores, Recibos, RecibosD, Encargados})
        t->events.afterPost = EscribirEnDisco;

    Propietarios->events.afterScroll = [this](Tabla &) { PropietariosAfterScroll(); };
    Recibos->events.afterScroll = [this](Tabla &) { RecibosAfterScroll(); };
}

// Numbers of new rows. Each runs over the rows its rule means, whatever view the object shows:
// the ledger over every building, a current account within its owner and account, a supplier's
// account within the supplier, an expense sheet within its building and account, an owner within
// its building, the rest over the whole table.
void TDM1::instalarNumeracion()
{
    for (const auto &[tabla, campo] : std::initializer_list<std::pair<Tabla *, const char *>>{
             {Intimaciones, "Codigo"}, {Diferidos, "NroOp"}, {Rubros, "CODIGO"}, {Cuentas, "CODIGO"},
             {Divisas, "CODIGO"}, {Encargados, "CODIGO"}})
        Numeracion(q(campo)).instalar(*tabla);
    // Bank accounts are numbered from 1000 on, as their codes: a new account follows the highest
    // of the others.
    const Numeracion numeroDeCuenta(q("NUMERO"), [](Tabla &) { return q("NUMERO < 1000"); });
    numeroDeCuenta.instalar(*Accounts);
    numeroDeCuenta.instalar(*AccountsLookup);
    // Archived vouchers and sheets keep their numbers: new ones are numbered above them.
    Numeracion(q("REF"), {}, {}, q("GastosOld.db")).instalar(*Gastos);
    Numeracion(q("COD"), {}, [](Tabla &) { return 100.0; }).instalar(*Proveedores);
    Numeracion(q("NROOP"), PorCampos({q("PROVEEDOR")})).instalar(*CtaProveedores);

    const Numeracion edificio(q("COD"));
    edificio.instalar(*Edificios);
    Edificios->events.afterInsert = [edificio](Tabla &t) {
        edificio.numerar(t);
        for (const QString &fijo : NombresNumerados("COL", 1, 10))
            t.fieldByName(fijo + q("_FIJO"))->setValue(false);
    };

    const Numeracion propietario(q("COD"), PorCampos({q("EDIFICIO")}),
                                 [](Tabla &t) { return t.fieldByName(q("EDIFICIO"))->asFloat() * 1000; });
    propietario.instalar(*Propietarios);
    Propietarios->events.afterInsert = [this, propietario](Tabla &t) {
        t.fieldByName(q("EDIFICIO"))->setValue(Edificios->fieldByName(q("COD"))->value());
        propietario.numerar(t);
    };

    const Numeracion planilla(q("PLANILLA"), [this](Tabla &t) {
        const QString alcance = alcanceDeHoja();
        return alcance.isEmpty() ? PorCampos({q("EDIFICIO"), q("CUENTA")})(t) : alcance;
    }, {}, q("CtaEdificioOld.db"));
    planilla.instalar(*CtaEdificio);

    // Ledger movements and cash rows are never booked into a closed period: one closed since
    // their window read the building gives way, as they are written, to the current one.
    const Numeracion caja(q("REF"));
    caja.instalar(*Caja);
    Caja->events.onWrite = [caja](Tabla &t) {
        caja.confirmar(t);
        PonerPeriodoEnCurso(t, q("EDIFICIO"), q("PERIODO"));
    };
    const Numeracion movimiento(q("NroOp"));
    movimiento.instalar(*Movimientos);
    // A closed period's movements are changed by no writer: only the ledger query, while its
    // user has switched its editing on, reaches them. A movement deleted leaves the record of
    // what the vouchers' payments booked, as a payment's row of the supplier's account does.
    const auto cerradosEditables = [this] { return Ventanas.consultaModificaCerrados && Ventanas.consultaModificaCerrados(); };
    Movimientos->events.onWrite = [movimiento, cerradosEditables](Tabla &t) {
        movimiento.confirmar(t);
        if (t.state() != Tabla::State::Edit || !cerradosEditables())
            PonerPeriodoEnCurso(t, q("Edificio"), q("Periodo"));
        if (t.state() == Tabla::State::Edit && !cerradosEditables())
            ExigirMovimientoAbierto(t, false);
    };
    Movimientos->events.onDelete = [cerradosEditables](Tabla &t) {
        if (!cerradosEditables())
            ExigirMovimientoAbierto(t, true);
        OlvidarMovimiento(*t.database(), t.fieldByName(q("NroOp"))->value());
    };
    CtaProveedores->events.onDelete = [](Tabla &t) {
        OlvidarPago(*t.database(), {Valor(t, "PROVEEDOR"), Valor(t, "NROOP")});
    };
    Movimientos->events.afterInsert = [this, movimiento](Tabla &t) {
        movimiento.numerar(t);
        t.fieldByName(q("Moneda"))->setValue(1);
        t.fieldByName(q("Fecha"))->setValue(sys::Clock::today());
        t.fieldByName(q("Hora"))->setValue(sys::Clock::now().time());
        t.fieldByName(q("Cerrada"))->setValue(false);
        if (Ventanas.movimientoInsertado)
            Ventanas.movimientoInsertado();
    };

    // A current-account entry belongs to the current owner and to the account of the entry the
    // view stands on, or, in an empty view, to the account the current-account window selects;
    // a writer that names another owner or account gets that account's number. What the records
    // of booked payments say of an entry stays true as it is written or deleted.
    const Numeracion entrada = Numeracion(q("NROOP"), PorCampos({q("PROPIETARI"), q("CUENTA")})).seguirAlcance();
    CtaCte->events.onWrite = [entrada](Tabla &t) {
        entrada.confirmar(t);
        ConservarEntradaNombrada(t);
    };
    CtaCte->events.onDelete = OlvidarEntradaBorrada;
    auto cuenta = std::make_shared<QVariant>();
    CtaCte->events.beforeInsert = [this, cuenta](Tabla &t) {
        if (Ventanas.cuentaCtaCte && t.isEmpty())
            *cuenta = Ventanas.cuentaCtaCte().value_or(0);
        else
            *cuenta = t.fieldByName(q("CUENTA"))->value();
    };
    CtaCte->events.afterInsert = [this, cuenta, entrada](Tabla &t) {
        t.fieldByName(q("PROPIETARI"))->setValue(Propietarios->fieldByName(q("COD"))->value());
        t.fieldByName(q("CUENTA"))->setValue(*cuenta);
        entrada.numerar(t);
    };
    CtaCte->events.afterScroll = [this](Tabla &t) {
        if (Ventanas.reciboCtaCte)
            Ventanas.reciboCtaCte(t.fieldByName(q("REF"))->asFloat() > 0);
    };

    CtaProveedores->events.beforeInsert = [this](Tabla &t) {
        UltimoSaldoProveedor = 0;
        if (t.last())
            UltimoSaldoProveedor = t.fieldByName(q("SALDO"))->asFloat();
    };
}
