/*
 * Plans a receipt and spreads its amount over the chosen accounts of one owner. `Imputador` keeps
 * the amount left and the balances by account in ten-thousandths; each step takes its share,
 * lowers a balance, and adds a movement, a current-account entry and, where the balance changed,
 * its row. Since the steps draw on the same remainder, their order is the priority of the debts.
 * The receipt's lines are gathered along the way and planned last.
 */
#include "quor/collections/cobranza/ImputacionDeCobranza.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"

#include <QHash>

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Tabla = FilaDeCobranza::Tabla;
using Campos = FilaDeCobranza::Campos;
using Dinero::ADiezmilesimos;

double Pesos(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

// The balance row of an account as the rows planned before it leave it, and how it was read.
struct Saldo {
    // Starts as the balances read and moves on with each planned edit, because it supplies the
    // values the next edit of the row must find.
    SaldoDeCuenta leido;
    qint64 e = 0, i = 0, g = 0;
    bool nuevo = false; // the owner had none: the plan adds it
};

class Imputador
{
public:
    explicit Imputador(const CobranzaImputada &c) : c_(c), resto_(ADiezmilesimos(c.monto))
    {
        for (const SaldoDeCuenta &s : c.saldos)
            saldos_.insert(s.cuenta,
                           Saldo{s, ADiezmilesimos(s.saldoE), ADiezmilesimos(s.saldoI), ADiezmilesimos(s.saldoG)});
    }

    PlanDeCobranza planificar()
    {
        // The receipt has to come first: rows that carry its number take it when they are written,
        // and it is 0 until the receipt is posted.
        plan_.agregar(Tabla::Recibos,
                      {{q("FECHA"), c_.fecha}, {q("EDIFICIO"), c_.edificio}, {q("PROPIETARIO"), c_.propietario},
                       {q("CUENTA"), 0}, {q("TOTAL"), c_.monto}, {q("CANCELADO"), false}});
        // One account's interest comes before the next account's late-payment interest, so a short
        // amount favours the accounts at the head of the list.
        for (const TMyCobranza &cuenta : c_.cuentas) {
            punitorios(cuenta);
            intereses(cuenta);
        }
        for (const TMyCobranza &cuenta : c_.cuentas)
            gastos(cuenta);
        QList<TMyCobranza> expensas = c_.cuentas;
        // Account 0, the ordinary expenses, is paid last.
        const auto orden = [](const TMyCobranza &c) { return std::pair{c.Cuenta == 0, c.Cuenta}; };
        // False sorts before true, so accounts 3, 0, 1 are paid as 1, 3, 0. The sort works on a
        // copy, leaving the clerk's order as it was.
        std::stable_sort(expensas.begin(), expensas.end(),
                         [&](const TMyCobranza &a, const TMyCobranza &b) { return orden(a) < orden(b); });
        for (const TMyCobranza &cuenta : expensas)
            capital(cuenta);
        futurasExpensas();
        for (const auto &[concepto, monto] : lineas_)
            plan_.agregar(Tabla::RecibosD,
                          {{q("CONCEPTO"), concepto}, {q("MONTO"), TextoAImporte(QString::number(Pesos(monto), 'f', 2))}},
                          q("NUMERO"));
        return plan_;
    }

private:
    QString NombreYUnidad() const { return c_.nombre + q(" - ") + c_.unidad; }

    // Whether the amount left pays `importe` whole; then it is taken.
    bool alcanza(qint64 importe)
    {
        // Whole or nothing: with 50.00 left, a debt of 60.00 is passed over and a later one of
        // 40.00 is still paid. A zero or negative debt books nothing.
        if (importe <= 0 || importe > resto_)
            return false;
        resto_ -= importe;
        return true;
    }

    void movimiento(int rubro, int cuenta, const QString &detalle, qint64 importe)
    {
        plan_.agregar(Tabla::Movimientos,
                      {{q("Periodo"), c_.periodo}, {q("Edificio"), c_.edificio}, {q("Fecha"), c_.fecha},
                       {q("Hora"), c_.hora}, {q("Cuenta"), cuenta}, {q("Subcuenta"), rubro}, {q("Detalle"), detalle},
                       {q("Haber"), Pesos(importe)}, {q("Ref"), c_.propietario}},
                      q("Moneda"));
    }

    // A current-account entry with the balances after it and their total.
    void entrada(int cuenta, const Campos &campos, qint64 expensaS, qint64 interesAc, qint64 gastosS)
    {
        plan_.agregar(Tabla::CtaCte,
                      Campos{{q("PROPIETARI"), c_.propietario}, {q("FECHA"), c_.fecha}, {q("CUENTA"), cuenta},
                             {q("CLASE"), int(ClaseDeEntrada::ReciboDeCaja)}}
                          + campos
                          + Campos{{q("EXPENSA_S"), Pesos(expensaS)}, {q("INTERES_AC"), Pesos(interesAc)},
                                   {q("GASTOS_S"), Pesos(gastosS)}, {q("TOTAL"), Pesos(expensaS + interesAc + gastosS)}},
                      q("REF"));
    }

    // The balance row of `cuenta` takes its balances as `s` now holds them.
    void saldo(int cuenta, Saldo &s)
    {
        const Campos saldos = {{q("FECHA"), c_.fecha}, {q("SALDO_E"), Pesos(s.e)}, {q("SALDO_I"), Pesos(s.i)},
                               {q("SALDO_G"), Pesos(s.g)}};
        if (s.nuevo) {
            plan_.agregar(Tabla::Saldos,
                          Campos{{q("PROPIETARI"), c_.propietario}, {q("CUENTA"), cuenta}, {q("EDIFICIO"), c_.edificio},
                                 {q("DESCRIPCIO"), c_.nombreCuenta0}, {q("LEGALES"), false}}
                              + saldos);
            // `leido` is not brought up to date here: a new row comes only from `futurasExpensas`,
            // the last step to book, so this plan does not edit it again.
            s.nuevo = false;
            return;
        }
        plan_.editarSaldo({c_.propietario, cuenta}, {s.leido.saldoE, s.leido.saldoI, s.leido.saldoG}, saldos);
        s.leido = {cuenta, Pesos(s.e), Pesos(s.i), Pesos(s.g)};
    }

    void linea(const QString &concepto, qint64 monto) { lineas_ << std::pair{concepto, monto}; }

    // Charged and paid at once: the balance does not change.
    void punitorios(const TMyCobranza &cuenta)
    {
        const qint64 punitorios = ADiezmilesimos(cuenta.Punitorios);
        if (!alcanza(punitorios))
            return;
        const Saldo &s = saldos_[cuenta.Cuenta];
        movimiento(c_.rubros.punitorios, cuenta.Cuenta,
                   q("(2do.V. ") + QString::number(cuenta.Dias) + q(" días) ") + NombreYUnidad(), punitorios);
        // With 20.00 of interest owed and 5.00 of late-payment interest, this entry shows -5.00
        // and a balance of 25.00, and the next one 5.00 and 20.00. No balance row is planned.
        entrada(cuenta.Cuenta, {{q("CONCEPTO"), q("Punitorios 2do.v.")}, {q("INTERES_PA"), Pesos(-punitorios)}}, s.e,
                s.i + punitorios, s.g);
        entrada(cuenta.Cuenta, {{q("CONCEPTO"), q("Pago punit. 2do.v.")}, {q("INTERES_PA"), Pesos(punitorios)}}, s.e, s.i,
                s.g);
        linea(cuenta.Descripcion + q(": Punitorios pago 2do. venc."), punitorios);
    }

    void intereses(const TMyCobranza &cuenta)
    {
        const qint64 interes = ADiezmilesimos(cuenta.Interes);
        if (!alcanza(interes))
            return;
        Saldo &s = saldos_[cuenta.Cuenta];
        movimiento(c_.rubros.punitorios, cuenta.Cuenta, NombreYUnidad(), interes);
        // Lowered before the entry and the balance row are planned, since both show the balance
        // after the payment.
        s.i -= interes;
        entrada(cuenta.Cuenta, {{q("CONCEPTO"), q("Pago de intereses")}, {q("INTERES_PA"), Pesos(interes)}}, s.e, s.i, s.g);
        saldo(cuenta.Cuenta, s);
        linea(cuenta.Descripcion + q(": Pago de intereses ac."), interes);
    }

    void gastos(const TMyCobranza &cuenta)
    {
        const qint64 gastos = ADiezmilesimos(cuenta.GastosPart);
        // 100 is one cent in ten-thousandths. The size is tested first because `alcanza` takes the
        // money when it succeeds.
        if (gastos < 100 || !alcanza(gastos))
            return;
        Saldo &s = saldos_[cuenta.Cuenta];
        movimiento(c_.rubros.reintegros, cuenta.Cuenta, q("RGP: ") + NombreYUnidad(), gastos);
        s.g -= gastos;
        entrada(cuenta.Cuenta,
                {{q("CONCEPTO"), q("Pago de gastos")}, {q("GASTOS_DES"), q("RGP ") + NombreYUnidad()},
                 {q("GASTOS_H"), Pesos(gastos)}},
                s.e, s.i, s.g);
        saldo(cuenta.Cuenta, s);
        linea(cuenta.Descripcion + q(": Pago de gastos particulares"), gastos);
    }

    // A payment on the expenses of `cuenta`, its entry and its balance.
    void pagoDeExpensas(int cuenta, const QString &concepto, qint64 pago)
    {
        Saldo &s = saldos_[cuenta];
        movimiento(c_.rubros.expensas, cuenta, NombreYUnidad(), pago);
        s.e -= pago;
        entrada(cuenta, {{q("CONCEPTO"), concepto}, {q("EXPENSA_H"), Pesos(pago)}}, s.e, s.i, s.g);
        saldo(cuenta, s);
    }

    void capital(const TMyCobranza &cuenta)
    {
        const qint64 capital = ADiezmilesimos(cuenta.Capital);
        if (resto_ < 100 || capital <= 0)
            return;
        // Past the test above, a refusal can only mean that the debt exceeds what is left, so the
        // rest below is a part payment: 70.00 against 100.00 pays 70.00 and leaves nothing for the
        // accounts after it.
        if (alcanza(capital)) {
            pagoDeExpensas(cuenta.Cuenta, q("Pago de expensas"), capital);
            // Read after the payment. Up to one cent still owed counts as settled; above that the
            // line says the payment was on account.
            const bool saldada = saldos_[cuenta.Cuenta].e <= 100;
            linea(saldada ? cuenta.Descripcion : q("A cuenta de ") + cuenta.Descripcion, capital);
            return;
        }
        const qint64 parte = resto_;
        resto_ = 0;
        pagoDeExpensas(cuenta.Cuenta, q("Pago a cta."), parte);
        linea(q("Pago a cuenta ") + cuenta.Descripcion, parte);
    }

    void futurasExpensas()
    {
        // A remainder under one cent is not booked.
        if (resto_ < 100)
            return;
        // Marked as new, the zero balance makes `saldo` add a row instead of editing one; 30.00
        // left over then gives SALDO_E -30.00, a credit.
        if (!saldos_.contains(0))
            saldos_.insert(0, Saldo{SaldoDeCuenta{}, 0, 0, 0, true});
        const qint64 resto = resto_;
        resto_ = 0;
        pagoDeExpensas(0, q("Pago a cta. futuras expensas"), resto);
        linea(q("Pago a cta. futuras expensas"), resto);
    }

    const CobranzaImputada &c_;
    qint64 resto_;
    QHash<int, Saldo> saldos_;
    // Held back until the payments are planned, so that the receipt's detail rows close the plan.
    QList<std::pair<QString, qint64>> lineas_;
    PlanDeCobranza plan_;
};

} // namespace

PlanDeCobranza PlanificarImputacion(const CobranzaImputada &cobranza)
{
    return Imputador(cobranza).planificar();
}
