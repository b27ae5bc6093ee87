/*
 * Settles a particular expense collected at the desk by writing a ledger credit, a current-account
 * credit and a lower SALDO_G that must agree with one another. AgregarMovimientoDeGasto fills a
 * new movement and leaves it unposted for the user to change, and AceptarGasto posts it with the
 * other two. The GastoCompuesto it returns is the key for undoing the settlement later, through
 * AceptarGasto with `anterior` or through BorrarGasto. Both work inside an OperacionDePlanilla,
 * confirmed as the last step, so a throw on the way leaves the books as they were.
 */
#include "quor/liquidation/cargos/ComposicionDeGastos.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/UltimoNumero.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/FilaTipeada.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

#include <QVariantList>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The number is not reserved: if the last receipt is 1041 this gives 1042 on each call until
// another receipt is added. The movement's `Moneda` and the entry's REF agree because both come
// from here.
int ProximoRecibo(TDM1 &dm)
{
    return int(UltimoNumero(*dm.Recibos, q("NUMERO")).toLongLong()) + 1;
}

// Gives `importe` back to the balance row of `gasto` and returns it there.
void CambiarSaldoG(TDM1 &dm, const GastoCompuesto &gasto, double importe)
{
    db::Table &saldos = *dm.Saldos;
    // This moves Saldos to the row of `gasto`; when AceptarGasto replaces a settlement, it goes on
    // from that row.
    if (!saldos.locate(q("PROPIETARI;CUENTA"), {gasto.propietario, gasto.cuenta}) || !saldos.edit())
        throw FallaDePlanilla{q("No se encuentra el saldo del propietario.")};
    Poner(saldos, "SALDO_G", Dinero::RedondearCentavos(Importe(saldos, "SALDO_G") + importe));
    Grabar(saldos);
}

// Removes the current-account credit of `gasto` and gives its amount back to the balance; the
// records of booked payments stop naming it with it.
void DeshacerSaldado(TDM1 &dm, const GastoCompuesto &gasto)
{
    // The rowid alone would still find an entry whose contents had changed. Matching owner,
    // account and amount as well makes such an entry count as modified, and the read and the
    // delete share the same condition.
    const QString donde = q(" FROM CtaCte WHERE rowid = ? AND PROPIETARI = ? AND CUENTA = ? AND GASTOS_H = ?");
    const QVariantList valores{gasto.asiento, gasto.propietario, gasto.cuenta, gasto.importe};
    db::Statement entrada(*dm.Database1, q("SELECT NROOP, FECHA") + donde);
    const bool hay = entrada.isValid() && entrada.bind(valores) && entrada.next();
    // Looked at before `hay`, since a failed read also leaves it false and would be reported as a
    // change by another user.
    if (entrada.error().isError())
        throw FallaDePlanilla{NoSePudoLeer(q("la entrada del gasto en la cuenta corriente"), entrada.error().message)};
    if (!hay)
        throw FallaDePlanilla{q("El registro fue modificado por otro usuario")};
    int borradas = 0;
    db::Error error;
    // The payment records are matched by the entry's number and date, which is why both are read
    // before the entry is deleted.
    if (!OlvidarEntrada(*dm.Database1, qRound(gasto.propietario), qRound(gasto.cuenta), qRound64(entrada.value(0).toDouble()),
                        db::FieldCodec::fromStorage(db::FieldType::Date, entrada.value(1)).toDate(), &error)
        || !dm.Database1->execute(q("DELETE") + donde, valores, &error, &borradas))
        throw FallaDePlanilla{error.message};
    // Anything but one deleted row means the entry changed after it was read; the throw comes
    // before the balance is touched.
    if (borradas != 1)
        throw FallaDePlanilla{q("El registro fue modificado por otro usuario")};
    CambiarSaldoG(dm, gasto, gasto.importe);
}

} // namespace

QString AgregarMovimientoDeGasto(TDM1 &dm, const DatosDeCobranza &cobranza)
{
    db::Table &item = *dm.CtaCte2;
    db::Table &saldos = *dm.Saldos;
    db::Table &propietario = *dm.Propietarios;
    const QVariant edificio = Valor(propietario, "EDIFICIO");
    Filtrar(*dm.Accounts, q("Edificio = %1").arg(NumeroDeFiltro(edificio.toInt())));
    const int recibo = ProximoRecibo(dm);
    db::Table &movimientos = *dm.Movimientos;
    if (!movimientos.append())
        throw FallaDePlanilla{movimientos.lastError().message};
    const int rubro = int(item.fieldByName(q("RUBRO"))->asInteger());
    Poner(movimientos, "Edificio", Valor(saldos, "EDIFICIO"));
    Poner(movimientos, "Cuenta", Valor(saldos, "CUENTA"));
    Poner(movimientos, "Periodo",
          BuscarValor(*dm.Edificios, q("COD"), {Valor(saldos, "EDIFICIO")}, q("PERIODO"), ElEdificio(Valor(saldos, "EDIFICIO"))));
    Poner(movimientos, "Fecha", cobranza.fecha);
    // An item with rubro 0 takes the repayments rubro: if that is 12, Subcuenta becomes 12.
    Poner(movimientos, "Subcuenta", rubro != 0 ? rubro : cobranza.rubroReintegros);
    const QString descripcion = Valor(item, "GASTOS_DES").toString();
    Poner(movimientos, "Detalle", q("RGP: ") + descripcion + q(" - ") + Valor(propietario, "NOMBRE").toString() + q(" (")
                                      + Valor(propietario, "UNIDAD").toString() + q(")"));
    // Not checked here, because the amount can still be edited; AceptarGasto reads Haber again and
    // checks it then.
    Poner(movimientos, "Haber", Importe(item, "GASTOS_D"));
    Poner(movimientos, "Moneda", recibo);
    Poner(movimientos, "Ref", Valor(propietario, "COD"));
    return descripcion;
}

GastoCompuesto AceptarGasto(TDM1 &dm, const DatosDeCobranza &cobranza, const QString &descripcion,
                            const GastoCompuesto *anterior)
{
    db::Table &movimientos = *dm.Movimientos;
    db::Table &saldos = *dm.Saldos;
    db::Table &cta = *dm.CtaCte;
    ExigirImporteQueMueve(Importe(movimientos, "Haber"));
    // Taken while the movement is still unposted, so the catch block has the typed values to put
    // back.
    FilaTipeada escrito(movimientos);
    try {
        // Lives inside the try, so an unconfirmed operation has already ended when the catch block
        // restores the typed row.
        OperacionDePlanilla operacion(dm);
        // Has to come before `saldoG` is worked out. With SALDO_G at 500, an old settlement of 200
        // and a new one of 250, the undo brings it to 700 and the new balance is 450; without it
        // the item would be charged twice, giving 250.
        if (anterior)
            DeshacerSaldado(dm, *anterior);
        Grabar(movimientos);
        GastoCompuesto gasto;
        gasto.movimiento = int(movimientos.fieldByName(q("NroOp"))->asInteger());
        gasto.importe = Dinero::RedondearCentavos(Importe(movimientos, "Haber"));
        gasto.descripcion = descripcion;
        gasto.propietario = Importe(saldos, "PROPIETARI");
        gasto.cuenta = Importe(saldos, "CUENTA");
        const double saldoG = Dinero::RedondearCentavos(Importe(saldos, "SALDO_G") - gasto.importe);
        if (!cta.append())
            throw FallaDePlanilla{cta.lastError().message};
        Poner(cta, "FECHA", cobranza.fecha);
        Poner(cta, "PROPIETARI", gasto.propietario);
        Poner(cta, "CUENTA", gasto.cuenta);
        Poner(cta, "EXPENSA_S", Valor(saldos, "SALDO_E"));
        Poner(cta, "INTERES_AC", Valor(saldos, "SALDO_I"));
        Poner(cta, "GASTOS_DES", Valor(movimientos, "Detalle"));
        Poner(cta, "GASTOS_H", gasto.importe);
        Poner(cta, "GASTOS_S", saldoG);
        // The total after this credit: with SALDO_G 1000.00, SALDO_E 3000.00, SALDO_I 120.00 and a
        // Haber of 250.50, `saldoG` is 749.50 and TOTAL 3869.50.
        Poner(cta, "TOTAL", Dinero::RedondearCentavos(saldoG + Importe(saldos, "SALDO_E") + Importe(saldos, "SALDO_I")));
        Poner(cta, "REF", ProximoRecibo(dm));
        Poner(cta, "CLASE", int(ClaseDeEntrada::ReciboDeCaja));
        Grabar(cta);
        // Read after posting, when the row has its rowid; DeshacerSaldado finds the entry by it.
        gasto.asiento = cta.bookmark().rowId;
        if (!saldos.edit())
            throw FallaDePlanilla{saldos.lastError().message};
        Poner(saldos, "FECHA", cobranza.fecha);
        Poner(saldos, "SALDO_G", saldoG);
        Grabar(saldos);
        operacion.confirmar();
        return gasto;
    } catch (const FallaDePlanilla &falla) {
        // The movement is typed again once the operation is undone, renumbered when its number was taken.
        escrito.reponer();
        throw FallaDePlanilla{escrito.conAviso(falla.mensaje)};
    }
}

void BorrarGasto(TDM1 &dm, const GastoCompuesto &gasto)
{
    db::Table &movimientos = *dm.Movimientos;
    OperacionDePlanilla operacion(dm);
    DeshacerSaldado(dm, gasto);
    // The settlement is already undone at this point, so a movement that cannot be found or
    // deleted must throw: the unconfirmed operation then takes the undo back too.
    if (!movimientos.locate(q("NroOp"), {gasto.movimiento}) || !movimientos.deleteRecord())
        throw FallaDePlanilla{movimientos.lastError().message};
    operacion.confirmar();
}
