/*
 * Takes back what accepting a sheet posted to its owners, one liquidation row at a time. The
 * owner's latest current-account entry must match the debit that acceptance would have written for
 * the row; it is deleted, and his balances are read from the entry that is then last. The sheet is
 * reopened only after the walk has passed every owner, and a mismatch throws before `confirmar`,
 * so deletions already made for earlier owners do not stand.
 */
#include "quor/liquidation/liquidacion/DeshacerLiquidacion.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/SaldosSinSeguir.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The current-account entries of one owner and account, in the order they were added, while it
// lives; the shared view comes back afterwards.
class EntradasDe
{
public:
    // Filter, index and filtered state are saved before the body changes them. The order matters
    // to the caller, which takes `last()` as the latest entry.
    EntradasDe(db::Table &t, const QVariant &propietario, double cuenta)
        : t_(t), filtro_(t.filter()), indice_(t.indexName()), filtrada_(t.isFiltered())
    {
        t_.setIndexName(QString());
        Filtrar(t_, q("(Propietari = %1) and (Cuenta = %2)").arg(NumeroDeFiltro(propietario.toDouble()), NumeroDeFiltro(cuenta)));
    }
    ~EntradasDe()
    {
        t_.setFilter(filtro_);
        t_.setFiltered(filtrada_);
        t_.setIndexName(indice_);
    }

private:
    db::Table &t_;
    QString filtro_, indice_;
    bool filtrada_;
};

// True when the entry `entrada` stands on is the debit that accepting `fila` wrote: the sheet's
// date, one of the concepts the review offered, the row's interest and one of the three amounts
// acceptance may debit.
bool EsDeLaLiquidacion(const db::Table &entrada, const db::Table &fila, const db::Table &hoja)
{
    // The entry does not say which period text the user chose, so each one the review offers is
    // tried. The sheet's name, description and date must still be those it was accepted with.
    QStringList conceptos;
    for (const QString &periodo : PeriodosDeImputacion(hoja.fieldByName(q("DESCRIPCIO"))->asString()))
        conceptos << ConceptoDeExpensa(hoja.fieldByName(q("NOMBRE"))->asString(), periodo);
    const double expensa = Importe(fila, "TOTAL_EXPE"), redondeo = Importe(fila, "REDONDEO");
    const double debito = Importe(entrada, "EXPENSA_D");
    // Exact expensa, rounded amount for an owner without balances, or expensa plus the rounding
    // difference: 250.40 + 354 - 353.40 = 251.00. Both sides are rounded to cents so that
    // arithmetic noise does not hide a match.
    const bool importe = R(debito) == R(expensa) || R(debito) == R(redondeo)
                         || R(debito) == R(expensa + redondeo - Importe(fila, "SUBTOTAL"));
    return entrada.fieldByName(q("FECHA"))->asDate() == hoja.fieldByName(q("FECHA"))->asDate()
           && conceptos.contains(entrada.fieldByName(q("CONCEPTO"))->asString()) && importe
           && R(Importe(entrada, "INTERES_AC")) == R(Importe(fila, "INTERESES"));
}

void DeshacerPropietario(TDM1 &dm, const db::Table &fila, double cuenta)
{
    db::Table &entradas = *dm.CtaCte;
    const QVariant propietario = Valor(fila, "PROPIETARI");
    EntradasDe vista(entradas, propietario, cuenta);
    const QString suCuenta = q("la cuenta corriente del propietario ") + propietario.toString();
    // Checked before `isEmpty`, so that a failed read is not taken for an owner without entries.
    ExigirLectura(entradas.last(), entradas, suCuenta);
    if (entradas.isEmpty() || !EsDeLaLiquidacion(entradas, fila, *dm.CtaEdificio))
        throw FallaDePlanilla{q("La última imputación en la cuenta corriente del propietario %1 (unidad %2) no es la de "
                                "esta liquidación:\rhubo cobranzas u otras modificaciones después de aceptarla.\r"
                                "No se deshizo nada.")
                                  .arg(propietario.toString(), fila.fieldByName(q("UNIDAD"))->asString())};
    if (!entradas.deleteRecord())
        throw FallaDePlanilla{entradas.lastError().message};
    // Moves to the entry before the deleted one, whose running balances are those the owner had
    // before the liquidation; with none left, all three become 0.
    ExigirLectura(entradas.last(), entradas, suCuenta);
    const bool queda = !entradas.isEmpty();
    const auto saldo = [&](const char *campo) { return queda ? Importe(entradas, campo) : 0.0; };
    const double e = saldo("EXPENSA_S"), i = saldo("INTERES_AC"), g = saldo("GASTOS_S");
    db::Table &saldos = *dm.Saldos;
    // Without a balance row there is nothing to restore, and the entry stays deleted.
    if (!BuscarClave(saldos, {propietario, cuenta}, LosSaldos(propietario)))
        return;
    if (!saldos.edit())
        throw FallaDePlanilla{saldos.lastError().message};
    Poner(saldos, "SALDO_E", e);
    Poner(saldos, "SALDO_I", i);
    Poner(saldos, "SALDO_G", g);
    Grabar(saldos);
}

} // namespace

void DeshacerLiquidacion(TDM1 &dm)
{
    const db::Table &hoja = *dm.CtaEdificio;
    const double cuenta = Importe(hoja, "CUENTA");
    const int cuota = int(hoja.fieldByName(q("CUOTA"))->asInteger());
    db::Table &filas = *dm.Liquidacion;
    const QString filtro = FiltroDeLiquidacion(dm);
    OperacionDePlanilla operacion(dm);
    // The same narrowing Liquidar uses: a sheet with an installment number touches only the rows
    // of that installment.
    Filtrar(filas, cuota > 0 ? q("(%1) and (Cuota = %2)").arg(filtro).arg(NumeroDeFiltro(cuota)) : filtro);
    {
        SaldosSinSeguir libres(dm);
        RecorrerFilas(filas, LosPropietariosDeLaLiquidacion(), [&](db::Table &) { DeshacerPropietario(dm, filas, cuenta); });
    }
    MarcarLiquidada(dm, false);
    operacion.confirmar();
    // The view is left on all rows of the sheet, without the installment condition, as Liquidar
    // leaves it.
    Filtrar(filas, filtro);
}
