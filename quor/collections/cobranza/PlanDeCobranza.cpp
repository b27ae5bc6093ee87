/*
 * Builds the plan of a collection whose amounts the clerk entered by hand, and the row operations
 * that the planners share. `Planificador` lays out the receipt, then the cash or bank value and
 * the foreign currency, then the current-account entries with their balance edits, and finally the
 * receipt's lines. It carries three running balances and a text prefix from step to step, so the
 * calls in `planificar` depend on their order. Nothing is written here: a plan is a list of rows
 * in the order they are to be posted, each with its names, values and, for an edit, the key and
 * the balances expected.
 */
#include "quor/collections/cobranza/PlanDeCobranza.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Tabla = FilaDeCobranza::Tabla;
using Campos = FilaDeCobranza::Campos;

// Signs and sizes are compared in whole ten-thousandths, so that binary noise in a double cannot
// make a zero amount look like a debt.
qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

// A balance after a payment, without the binary noise of the subtraction.
double Resta(double saldo, double pago)
{
    return Dinero::RedondearDiezmilesimos(saldo - pago);
}

// Lays the rows out while it keeps the balance row as the rows before have left it.
class Planificador
{
public:
    // `gastosSinComponer_` is the part of G the composition has not booked: 80.00 with 50.00
    // composed leaves 30.00. `copiada_` tells that the receipt already starts with the
    // composition's lines, so the steps below leave out their own lines for expensas and
    // accumulated interest.
    explicit Planificador(const CobranzaManual &c)
        : c_(c), saldoE_(c.saldoE), saldoI_(c.saldoI), saldoG_(c.saldoG),
          gastosSinComponer_(Resta(c.G, c.gastosCompuestos)),
          copiada_(!c.conceptosComposicion.isEmpty())
    {
        plan_.movimientosCompuestos = c.movimientosCompuestos;
        plan_.asientosCompuestos = c.asientosCompuestos;
        conceptos_ = c.conceptosComposicion;
        importes_ = c.importesComposicion;
    }

    PlanDeCobranza planificar()
    {
        agregar(Tabla::Recibos, {{q("FECHA"), c_.fecha}, {q("EDIFICIO"), c_.edificio}, {q("PROPIETARIO"), c_.propietario},
                                 {q("CUENTA"), c_.cuenta}, {q("TOTAL"), Total()}, {q("CANCELADO"), false}});
        // This has to run before the entries are planned, because `valor` sets the prefix that
        // their concepts begin with.
        if (!c_.valor)
            movimientosEnEfectivo();
        else
            valor(*c_.valor);
        for (const TMyMoneda &divisa : c_.divisas)
            moneda(divisa);
        // The order matters: `expensas` reads the balance before the payment and leaves it alone,
        // `intereses` writes the new SALDO_E, and `gastos` builds on both. With `intereses` first,
        // the expensas would be subtracted twice.
        expensas();
        intereses();
        gastos();
        if (redondeoAparte_)
            linea(q("Redondeo"), FormatearImporte(c_.redondeo));
        // A line without an amount (the value handed over) keeps it empty, not 0.00.
        for (qsizetype i = 0; i < conceptos_.size(); ++i)
            agregar(Tabla::RecibosD, {{q("CONCEPTO"), conceptos_.at(i)}, {q("MONTO"), MontoDeLinea(importes_.at(i))}},
                    q("NUMERO"));
        return plan_;
    }

private:
    static QVariant MontoDeLinea(const QString &importe)
    {
        return importe.trimmed().isEmpty() ? QVariant() : QVariant(TextoAImporte(importe));
    }
    double Total() const { return Dinero::RedondearDiezmilesimos(c_.E + c_.I + c_.G); }
    QString NombreYUnidad() const { return c_.nombre + q(" - ") + c_.unidad; }
    QString ConRecibo(const QString &texto) const
    {
        return c_.reciboTipeado.isEmpty() ? texto : q("Recibo Nro.") + c_.reciboTipeado + q(" - ") + texto;
    }

    void agregar(Tabla tabla, const Campos &campos, const QString &campoRecibo = {})
    {
        plan_.agregar(tabla, campos, campoRecibo);
    }
    void linea(const QString &concepto, const QString &importe)
    {
        conceptos_ << concepto;
        importes_ << importe;
    }

    void movimiento(int rubro, const QString &detalle, double importe, bool debe = false, double cuenta = -1)
    {
        // A negative `cuenta` stands for the account being collected; `debe` chooses the column
        // the amount goes to. The receipt's number lands in Moneda.
        agregar(Tabla::Movimientos,
                {{q("Periodo"), c_.periodo}, {q("Edificio"), c_.edificio}, {q("Fecha"), c_.fecha}, {q("Hora"), c_.hora},
                 {q("Cuenta"), cuenta < 0 ? c_.cuenta : cuenta}, {q("Subcuenta"), rubro}, {q("Detalle"), detalle},
                 {debe ? q("Debe") : q("Haber"), importe}, {q("Ref"), c_.propietario}},
                q("Moneda"));
    }

    // The expenses on the previous debt of the last liquidation first, the rest on the month;
    // with a bank value the month's movement is written even when nothing is left for it.
    void movimientosDeExpensas(const QString &detalle, bool siempreElDelMes)
    {
        const qint64 anterior = c_.saldoAnteriorLiquidado;
        const qint64 expensas = D(c_.E);
        // With 60.00 of earlier debt, a payment of 100.00 splits into 60.00 on `adeudadas` and
        // 40.00 on `expensas`. When the earlier debt is larger than the payment there is no split,
        // and the whole amount goes to `expensas`.
        if (anterior > 0 && anterior <= expensas) {
            movimiento(c_.rubros.adeudadas, detalle, Dinero::DeDiezmilesimos(anterior));
            if (expensas - anterior > 0 || siempreElDelMes)
                movimiento(c_.rubros.expensas, detalle, Dinero::DeDiezmilesimos(expensas - anterior));
        } else {
            movimiento(c_.rubros.expensas, detalle, c_.E);
        }
    }

    void movimientosEnEfectivo()
    {
        // Tested against zero and not for a positive sign, since a rounding can take E below zero
        // and that amount is booked too.
        if (D(c_.E) != 0)
            movimientosDeExpensas(ConRecibo(NombreYUnidad()), false);
        if (D(c_.I) != 0)
            movimiento(c_.rubros.punitorios, NombreYUnidad(), c_.I);
    }

    void valor(const TMyCheque &v)
    {
        // A cheque becomes one uncollected Caja row holding the amounts by kind, with no ledger
        // movement planned here; the other kinds of value go straight to the ledger.
        if (v.TipoPago == TipoCheque) {
            prefijo_ = q("(Cheque) ");
            agregar(Tabla::Caja,
                    {{q("FECHA"), v.FechaRecepcion.date()}, {q("EDIFICIO"), c_.edificio}, {q("PERIODO"), c_.periodo},
                     {q("CUENTA"), c_.cuenta}, {q("HORA"), c_.hora.toString(q("HH:mm:ss"))}, {q("COD"), c_.propietario},
                     {q("NOMBRE"), c_.nombre}, {q("CONCEPTO"), ConRecibo(NombreYUnidad())}, {q("EXPENSA"), c_.E},
                     {q("INTERES"), c_.I}, {q("GASTO"), gastosSinComponer_}, {q("CHEQUE"), true}, {q("COBRADO"), false},
                     {q("NUMERO"), v.Numero}, {q("BANCO"), v.Banco}, {q("FECHA_CH"), v.FechaCobro.date()},
                     {q("MONTO_IN"), v.Importe}},
                    q("GASTO_COD"));
        } else {
            // Set before the movements, whose detail begins with it, and kept for the
            // current-account concepts that follow.
            prefijo_ = PrefijoDeValor(v);
            const QString detalle = prefijo_ + NombreYUnidad();
            if (D(c_.E) != 0)
                movimientosDeExpensas(detalle, true);
            if (D(c_.I) != 0)
                movimiento(c_.rubros.punitorios, detalle, c_.I);
            if (D(gastosSinComponer_) != 0)
                movimiento(c_.rubros.reintegros, detalle, gastosSinComponer_);
            // The counterpart of the credits: one debit for the whole receipt, on the account
            // given by the value's number. It covers G in full, while the credit above leaves out
            // the part already composed.
            movimiento(c_.rubros.depositos, detalle, Total(), true, v.Numero.toDouble());
        }
        linea(LineaDeValor(v), QString());
    }

    void moneda(const TMyMoneda &divisa)
    {
        // The same text goes to the Caja row and to the receipt's line. The line has no amount, so
        // the currency handed over does not add to what the receipt's lines pay.
        const QString concepto = ConceptoDeDivisa(divisa);
        agregar(Tabla::Caja, {{q("FECHA"), c_.fecha}, {q("EDIFICIO"), c_.edificio}, {q("PERIODO"), c_.periodo},
                              {q("CUENTA"), c_.cuenta}, {q("HORA"), c_.hora.toString(q("HH:mm:ss"))},
                              {q("COD"), c_.propietario}, {q("NOMBRE"), c_.nombre}, {q("CHEQUE"), false},
                              {q("DIVISA"), divisa.Codigo}, {q("NUMERO"), divisa.Numeros}, {q("CONCEPTO"), concepto},
                              {q("MONTO_IN"), divisa.Cantidad}, {q("COBRADO"), false}});
        linea(concepto, QString());
    }

    // A current-account entry carrying the balances after it and their total.
    void entrada(const Campos &campos, double expensaS, double interesAc, double gastosS)
    {
        // The balances come from the caller because the running ones may not yet include the
        // payment. This method does not change them; `saldo` does.
        agregar(Tabla::CtaCte,
                Campos{{q("PROPIETARI"), c_.propietario}, {q("FECHA"), c_.fecha}, {q("CUENTA"), c_.cuenta},
                       {q("CLASE"), int(ClaseDeEntrada::ReciboDeCaja)}}
                    + campos
                    + Campos{{q("EXPENSA_S"), expensaS}, {q("INTERES_AC"), interesAc}, {q("GASTOS_S"), gastosS},
                             {q("TOTAL"), Dinero::RedondearDiezmilesimos(expensaS + interesAc + gastosS)}},
                q("REF"));
    }

    void saldo(const Campos &campos)
    {
        // The edit expects the running balances, which then take on the fields it writes; a field
        // left out keeps its value. From 100, 20 and 30, writing SALDO_E 0 makes the next edit
        // expect 0, 20 and 30.
        plan_.editarSaldo({c_.propietario, c_.cuenta}, {saldoE_, saldoI_, saldoG_}, Campos{{q("FECHA"), c_.fecha}} + campos);
        for (const auto &[campo, valor] : campos) {
            if (campo == q("SALDO_E"))
                saldoE_ = valor.toDouble();
            else if (campo == q("SALDO_I"))
                saldoI_ = valor.toDouble();
            else if (campo == q("SALDO_G"))
                saldoG_ = valor.toDouble();
        }
    }

    // A rounding down larger than the expensas paid takes E below zero: it is booked all the
    // same, so that ledger, current account and balance take the cash, and the receipt shows
    // the expensas paid and the rounding apart, its lines adding up to its total.
    void expensas()
    {
        // The balance row is not edited here: `intereses` writes SALDO_E in each of its branches,
        // even when no interest is paid.
        if (D(c_.E) == 0)
            return;
        const QString concepto = c_.valor ? prefijo_ + q("Pago de expensas")
                                 : c_.reciboTipeado.isEmpty()
                                     ? q("Pago de expensas")
                                     : q("Pago de expensas (Recibo Nro.") + c_.reciboTipeado + q(")");
        entrada({{q("CONCEPTO"), concepto}, {q("EXPENSA_H"), c_.E}}, Resta(saldoE_, c_.E), saldoI_, saldoG_);
        if (copiada_)
            return;
        redondeoAparte_ = D(c_.E) < 0;
        const double pagado = redondeoAparte_ ? Resta(c_.E, c_.redondeo) : c_.E;
        if (D(pagado) > 0)
            linea(ConceptoDeExpensas(D(pagado)), FormatearImporte(pagado));
    }

    // The receipt's line of the expensas `pago` (ten-thousandths), by what the account owed.
    QString ConceptoDeExpensas(qint64 pago) const
    {
        // This is still the balance before the payment. Owing 100.00 with 40.00 liquidated, a
        // payment of 60.00 reads as on account of the period and earlier ones, and 30.00 as on
        // account of debts; 100.00 or more names the account itself. With nothing owed, the
        // payment goes to future expensas.
        const qint64 saldo = D(saldoE_);
        if (saldo > 0 && saldo > pago)
            return pago >= D(c_.deudaLiquidada) ? q("A cuenta de expensas (") + c_.periodoLiquidado + q(" y/o anteriores)")
                                                : q("A cuenta de deudas");
        // The period is named only when no interest is owed and the account is not marked
        // `legales`.
        if (saldo > 0)
            return D(saldoI_) <= 0 && !c_.legales ? c_.descripcion + q(" ") + c_.periodoLiquidado : c_.descripcion;
        return q("A cuenta de futuras expensas (") + c_.descripcion + q(")");
    }

    void intereses()
    {
        // Worked out again because `expensas` left the running balance untouched.
        const double expensaS = Resta(saldoE_, c_.E);
        const qint64 interes = D(c_.I), debido = D(saldoI_);
        // Paying more interest than is owed charges the difference first. With 20.00 owed and
        // 50.00 paid, the first entry shows -30.00 and a balance of 50.00, the second 50.00 and a
        // balance of 0; the receipt then shows 20.00 accumulated and 30.00 punitorios.
        if (interes > 0 && interes > debido) {
            const QString punitorios = c_.punitorio != 0 ? q("Punitorios por pago fuera de término.")
                                                         : q("Punitorios por pago en 2do. venc.");
            entrada({{q("CONCEPTO"), prefijo_ + punitorios}, {q("INTERES_PA"), Resta(saldoI_, c_.I)}}, expensaS, c_.I,
                    saldoG_);
            entrada({{q("CONCEPTO"), prefijo_ + q("Pago de intereses")}, {q("INTERES_PA"), c_.I}}, expensaS, 0, saldoG_);
            if (debido > 0 && !copiada_)
                linea(q("Pago de intereses acumulados"), QString::number(saldoI_, 'g', 15));
            linea(punitorios, QString::number(Resta(c_.I, saldoI_), 'g', 8));
            // Kept after the entries and lines, which still need the interest owed before the
            // payment; this call sets it to 0.
            saldo({{q("SALDO_E"), expensaS}, {q("SALDO_I"), 0.0}});
        } else if (interes > 0) {
            entrada({{q("CONCEPTO"), prefijo_ + q("Pago de intereses")}, {q("INTERES_PA"), c_.I}}, expensaS,
                    Resta(saldoI_, c_.I), saldoG_);
            saldo({{q("SALDO_E"), expensaS}, {q("SALDO_I"), Resta(saldoI_, c_.I)}});
            if (!copiada_)
                linea(q("Pago de intereses acumulados"), FormatearImporte(c_.I));
        } else {
            // Without interest the edit is still needed, since it is what brings the payment of
            // expensas into the balance row.
            saldo({{q("SALDO_E"), expensaS}});
        }
    }

    // Particular charges the composition has not booked are booked here when a value paid them;
    // paid in cash they were all booked by the composition.
    void gastos()
    {
        if (D(c_.G) <= 0)
            return;
        // The line shows the whole of G, even where the composition has booked part or all of it;
        // the entry below covers the rest.
        linea(q("Gastos particulares: ") + PartirLineas(c_.detalleGastos, 80), FormatearImporte(c_.G));
        if (!c_.valor || D(gastosSinComponer_) <= 0)
            return;
        const double gastosS = Resta(saldoG_, gastosSinComponer_);
        entrada({{q("GASTOS_DES"), GastosConValor(c_.valor->TipoPago)}, {q("GASTOS_H"), gastosSinComponer_}}, saldoE_,
                saldoI_, gastosS);
        saldo({{q("SALDO_G"), gastosS}});
    }

    const CobranzaManual &c_;
    double saldoE_, saldoI_, saldoG_;
    double gastosSinComponer_;
    bool copiada_;
    bool redondeoAparte_ = false;
    QString prefijo_;
    QStringList conceptos_, importes_;
    PlanDeCobranza plan_;
};

// The row of `campos` in `tabla`, its names in a list of its own.
FilaDeCobranza Fila(FilaDeCobranza::Tabla tabla, const FilaDeCobranza::Campos &campos)
{
    // Names and values are parallel lists: position k of one belongs to position k of the other.
    // The names sit behind a shared pointer to a constant list, so copies of the row share them.
    QStringList nombres;
    FilaDeCobranza fila;
    fila.tabla = tabla;
    for (const auto &[nombre, valor] : campos) {
        nombres << nombre;
        fila.valores << valor;
    }
    fila.nombres = std::make_shared<const QStringList>(std::move(nombres));
    return fila;
}

} // namespace

QVariant FilaDeCobranza::valor(const QString &campo) const
{
    // Names match without regard to case. A missing field gives an invalid QVariant, the same
    // result as a receipt line planned without an amount.
    for (qsizetype k = 0; k < valores.size(); ++k)
        if (nombres->at(k).compare(campo, Qt::CaseInsensitive) == 0)
            return valores.at(k);
    return {};
}

QList<FilaDeCobranza> PlanDeCobranza::de(FilaDeCobranza::Tabla tabla) const
{
    QList<FilaDeCobranza> elegidas;
    for (const FilaDeCobranza &fila : filas)
        if (fila.tabla == tabla)
            elegidas << fila;
    return elegidas;
}

void PlanDeCobranza::agregar(FilaDeCobranza::Tabla tabla, const FilaDeCobranza::Campos &campos,
                             const QString &campoRecibo)
{
    // Rows are posted in the order they are added. An empty `campoRecibo` means that the row
    // carries no receipt number.
    FilaDeCobranza fila = Fila(tabla, campos);
    fila.campoRecibo = campoRecibo;
    filas << std::move(fila);
}

void PlanDeCobranza::editarSaldo(const QVariantList &clave, const std::array<double, 3> &antes,
                                 const FilaDeCobranza::Campos &campos)
{
    FilaDeCobranza fila = Fila(FilaDeCobranza::Tabla::Saldos, campos);
    // A key that is not empty is what makes the writer edit an existing balance row instead of
    // appending one. `antes` is in the order E, I, G, and the writer refuses the row when the
    // table no longer holds those balances.
    fila.clave = clave;
    fila.antesE = antes[0];
    fila.antesI = antes[1];
    fila.antesG = antes[2];
    filas << std::move(fila);
}

PlanDeCobranza PlanificarCobranza(const CobranzaManual &cobranza)
{
    return Planificador(cobranza).planificar();
}
