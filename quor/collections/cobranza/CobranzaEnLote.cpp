/*
 * Spreads one owner's amount over that owner's balance rows and returns the rows to be written,
 * touching no table itself. Amounts are whole ten-thousandths and turn into pesos when a field is
 * filled. A `Cobrador` serves one plan: three passes lower the balances and the amount left, a
 * last step credits the remainder, and both book through `asentar`, which reads balances already
 * lowered. With no balance rows the plan stays empty.
 */
#include "quor/collections/cobranza/CobranzaEnLote.h"

#include "quor/collections/schema/ClasesDeEntrada.h"

#include "common/Dinero.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Campos = FilaDeCobranza::Campos;
using Dinero::ADiezmilesimos;
constexpr auto Pesos = &Dinero::DeDiezmilesimos;

// One balance row: its balances as the payments planned so far leave them, in ten-thousandths,
// and as the last planned row wrote them, which the row must still hold when it is written.
struct Saldo {
    qint64 e = 0, i = 0, g = 0;
    SaldoDeCuenta escrito;
};

// Which debt of a balance row a pass pays, and how the pass books it.
struct Pasada {
    // Pointers to members let one loop body serve the three debts; `campos` builds the entry
    // fields in which the passes differ.
    qint64 Saldo::*deuda;
    const int RubrosDeCobranza::*rubro;
    const char *prefijoDetalle;
    Campos (*campos)(qint64 pago);
};

class Cobrador
{
public:
    explicit Cobrador(const CobroDeLote &c) : c_(c), resto_(c.monto)
    {
        for (const SaldoDeCuenta &s : c.saldos)
            saldos_ << Saldo{ADiezmilesimos(s.saldoE), ADiezmilesimos(s.saldoI), ADiezmilesimos(s.saldoG), s};
    }

    PlanDeCobranza planificar()
    {
        // The order of this table is the order of payment. With 150.00 for account 0 (interest 10,
        // expenses 100) and account 1 (interest 20, expenses 50), interest takes 20 and 10, then
        // expenses take 50 and the 70 left, so account 0 still owes 30.
        const Pasada pasadas[] = {
            {&Saldo::i, &RubrosDeCobranza::punitorios, "",
             [](qint64 pago) { return Campos{{q("CONCEPTO"), q("Pago de intereses")}, {q("INTERES_PA"), Pesos(pago)}}; }},
            {&Saldo::g, &RubrosDeCobranza::reintegros, "RGP: ",
             [](qint64 pago) {
                 return Campos{{q("CONCEPTO"), QString()}, {q("GASTOS_DES"), q("Pago de gastos part.")},
                               {q("GASTOS_H"), Pesos(pago)}};
             }},
            {&Saldo::e, &RubrosDeCobranza::expensas, "",
             [](qint64 pago) { return Campos{{q("CONCEPTO"), q("Pago de expensas")}, {q("EXPENSA_H"), Pesos(pago)}}; }},
        };
        for (const Pasada &pasada : pasadas)
            for (qsizetype n = saldos_.size() - 1; n >= 0 && resto_ > 0; --n)
                pagar(saldos_[n], pasada);
        anticipo();
        return plan_;
    }

private:
    QString NombreYUnidad() const { return c_.nombre + q(" - ") + c_.unidad; }

    void pagar(Saldo &s, const Pasada &pasada)
    {
        qint64 &deuda = s.*pasada.deuda;
        if (deuda <= 0)
            return;
        // Taking the smaller of the two keeps the amount left from going below zero. Both are
        // lowered before `asentar`, which writes the balances after the payment.
        const qint64 pago = std::min(deuda, resto_);
        deuda -= pago;
        resto_ -= pago;
        asentar(s, c_.rubros.*pasada.rubro, q(pasada.prefijoDetalle) + NombreYUnidad(), pago, pasada.campos(pago));
    }

    // The rest goes to the first account's expenses, as a credit.
    void anticipo()
    {
        if (resto_ <= 0 || saldos_.isEmpty())
            return;
        Saldo &s = saldos_.first();
        // An amount left here means the passes found no more debt to pay, so this balance ends
        // below zero: -50.00 with 30.00 left becomes -80.00.
        s.e -= resto_;
        asentar(s, c_.rubros.expensas, q("Pago a cuenta ") + NombreYUnidad(), resto_,
                {{q("CONCEPTO"), q("Anticipo")}, {q("EXPENSA_H"), Pesos(resto_)}});
        resto_ = 0;
    }

    // The movement, the entry with the balances after it, and the balance row.
    void asentar(Saldo &s, int rubro, const QString &detalle, qint64 pago, const Campos &entrada)
    {
        const int cuenta = s.escrito.cuenta;
        plan_.agregar(FilaDeCobranza::Tabla::Movimientos,
                      {{q("Periodo"), c_.periodo}, {q("Edificio"), c_.edificio}, {q("Fecha"), c_.fecha},
                       {q("Hora"), c_.hora}, {q("Cuenta"), cuenta}, {q("Moneda"), 1}, {q("Ref"), c_.propietario},
                       {q("Columna"), ColumnaDeLote}, {q("Subcuenta"), rubro}, {q("Detalle"), detalle},
                       {q("Haber"), Pesos(pago)}});
        plan_.agregar(FilaDeCobranza::Tabla::CtaCte,
                      Campos{{q("PROPIETARI"), c_.propietario}, {q("CUENTA"), cuenta}, {q("FECHA"), c_.fecha},
                             {q("CLASE"), int(ClaseDeEntrada::CobranzaMasiva)}}
                          + entrada
                          + Campos{{q("EXPENSA_S"), Pesos(s.e)}, {q("INTERES_AC"), Pesos(s.i)}, {q("GASTOS_S"), Pesos(s.g)},
                                   {q("TOTAL"), Pesos(s.e + s.i + s.g)}});
        plan_.editarSaldo({c_.propietario, cuenta}, {s.escrito.saldoE, s.escrito.saldoI, s.escrito.saldoG},
                          {{q("SALDO_E"), Pesos(s.e)}, {q("SALDO_I"), Pesos(s.i)}, {q("SALDO_G"), Pesos(s.g)}});
        // The next payment on this account must expect these balances, or the check made when the
        // row is written would refuse it: once interest of 10.00 is paid in full, the expenses
        // edit expects SALDO_I at 0.
        s.escrito = {cuenta, Pesos(s.e), Pesos(s.i), Pesos(s.g)};
    }

    const CobroDeLote &c_;
    qint64 resto_;
    QList<Saldo> saldos_;
    PlanDeCobranza plan_;
};

} // namespace

PlanDeCobranza PlanificarCobroDeLote(const CobroDeLote &cobro)
{
    return Cobrador(cobro).planificar();
}
