#include "quor/foundation/datos/DesgloseDeuda.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/LecturaFiltrada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

qint64 Escalado(const db::Table *t, const char *campo)
{
    return Dinero::ADiezmilesimos(t->fieldByName(q(campo))->asFloat());
}

// The owner's current-account entries of the account, oldest first; `CtaCte` is left unfiltered.
// FallaDePlanilla when they could not be read, which is not an account without entries.
QList<EntradaDeCuenta> Entradas(db::Table *ctaCte, int propietario, int cuenta)
{
    QList<EntradaDeCuenta> entradas;
    const QString que = q("la cuenta corriente del propietario %1").arg(propietario);
    const LecturaFiltrada lectura(*ctaCte, q("(Propietari = %1) and (Cuenta = %2)").arg(NumeroDeFiltro(propietario)).arg(NumeroDeFiltro(cuenta)), que);
    for (bool hay = lectura.hallada(); hay && !ctaCte->eof();) {
        entradas << EntradaDeCuenta{ctaCte->fieldByName(q("CONCEPTO"))->asString(), Escalado(ctaCte, "EXPENSA_D"),
                                    ctaCte->fieldByName(q("GASTOS_DES"))->asString(), Escalado(ctaCte, "GASTOS_D")};
        if (!ctaCte->next())
            throw FallaDePlanilla{NoSePudoLeer(que, ctaCte->lastError().message)};
    }
    return entradas;
}

// `saldos` on the owner's balance row of the account; false when he has none, FallaDePlanilla
// when it could not be read.
bool IrAlSaldo(db::Table *saldos, int propietario, int cuenta)
{
    if (saldos->findKey({propietario, cuenta}))
        return true;
    if (saldos->lastError().isError())
        throw FallaDePlanilla{NoSePudoLeer(LosSaldos(propietario), saldos->lastError().message)};
    return false;
}

void Llenar(const QList<ItemDeDeuda> &items, QStringList *conceptos, QStringList *importes, QStringList *capitales,
            QStringList *intereses)
{
    for (const ItemDeDeuda &item : items) {
        conceptos->append(item.concepto);
        importes->append(FormatearImporte(Dinero::DeDiezmilesimos(item.importe)));
        if (capitales)
            capitales->append(FormatearImporte(Dinero::DeDiezmilesimos(item.capital)));
        if (intereses)
            intereses->append(FormatearImporte(Dinero::DeDiezmilesimos(item.interes)));
    }
}

} // namespace

// The debt details read the owner's balance and his entries: one that could not be read is not a
// debt without items, and FallaDePlanilla (NoSePudoLeer) is thrown, with nothing added to the lists.
void TDM1::DetalleDeuda(int, int cuenta, int propietario, QStringList *conceptos, QStringList *importes,
                        QStringList *capitales, QStringList *intereses, bool cargoActual)
{
    if (!conceptos || !importes)
        return;
    PedidoDeDeuda pedido;
    pedido.tasa = Dinero::RedondearDiezmilesimos(Edificios->fieldByName(q("INTXEXP"))->asFloat());
    if (IrAlSaldo(Saldos, propietario, cuenta)) {
        pedido.saldoExpensas = Escalado(Saldos, "SALDO_E");
        pedido.saldoGastos = Escalado(Saldos, "SALDO_G");
    }
    if (pedido.saldoExpensas <= 0 && pedido.saldoGastos == 0)
        return;
    if (cargoActual) {
        const bool cupon = Ventanas.cuponVisible && Ventanas.cuponVisible();
        pedido.primeraEdad = cupon ? 0 : 1;
        pedido.omitirUltima = !cupon;
    }
    Llenar(DesglosarDeuda(Entradas(CtaCte, propietario, cuenta), pedido), conceptos, importes, capitales, intereses);
}

void TDM1::DetalleDeudaExpensas(int, int cuenta, int propietario, QStringList *conceptos, QStringList *importes,
                                QStringList *capitales, QStringList *intereses)
{
    if (!conceptos || !importes || !IrAlSaldo(Saldos, propietario, cuenta))
        return;
    PedidoDeDeuda pedido;
    pedido.saldoExpensas = Escalado(Saldos, "SALDO_E");
    if (pedido.saldoExpensas <= 0)
        return;
    pedido.tasa = Edificios->fieldByName(q("INTXEXP"))->asFloat();
    pedido.primeraEdad = 0;
    pedido.interesEnSaldoMenor = true;
    Llenar(DesglosarDeuda(Entradas(CtaCte, propietario, cuenta), pedido), conceptos, importes, capitales, intereses);
}

// A sheet that could not be read is not one that is missing: FallaDePlanilla (NoSePudoLeer) is
// thrown then, and no filter is left on.
TDM1::DatosLiquidacion TDM1::UltimaLiquidacion(int edificio, int cuenta, int propietario)
{
    const QString que = LaUltimaLiquidacion(edificio);
    DatosLiquidacion datos;
    double planilla = 0;
    {
        const LecturaFiltrada hojas(*CtaEdificio, q("(EDIFICIO = %1) and (CUENTA = %2) and LIQUIDADA").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)),
                                    que, LecturaFiltrada::Fila::Ultima);
        if (!hojas.hallada())
            return datos;
        planilla = CtaEdificio->fieldByName(q("PLANILLA"))->asFloat();
        datos.descripcion = CtaEdificio->fieldByName(q("DESCRIPCIO"))->asString();
    }
    const LecturaFiltrada filas(*Liquidacion, q("(EDIFICIO = %1) and (TIPOCUENTA = %2) and (NUMERO = %3) and (PROPIETARI = %4)")
                                                   .arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)).arg(NumeroDeFiltro(planilla)).arg(NumeroDeFiltro(propietario)),
                                que, LecturaFiltrada::Fila::Ultima);
    if (filas.hallada()) {
        datos.totalExpensa = Escalado(Liquidacion, "TOTAL_EXPE");
        datos.saldoAnterior = Escalado(Liquidacion, "SALDO_ANTE");
    }
    return datos;
}

// An owner, building or sheet that could not be read is not one that is missing: FallaDePlanilla
// (NoSePudoLeer) is thrown then, and no filter is left on.
TDM1::PagosLiquidacion TDM1::PagosUltimaLiquidacion(int propietario)
{
    PagosLiquidacion pagos;
    int edificio = 0;
    if (BuscarFilaOLanzar(*Propietarios, q("COD"), {propietario}, ElPropietario(propietario))) {
        edificio = int(Propietarios->fieldByName(q("EDIFICIO"))->asInteger());
        pagos.encontrado = BuscarFilaOLanzar(*Edificios, q("COD"), {edificio}, ElEdificio(edificio));
        if (!pagos.encontrado)
            edificio = 0;
    }
    const QString que = LaUltimaLiquidacion(edificio);
    double planilla = 0;
    {
        const LecturaFiltrada hojas(*CtaEdificio, q("(EDIFICIO = %1) and (CUENTA = 0)").arg(NumeroDeFiltro(edificio)), que,
                                    LecturaFiltrada::Fila::Ultima);
        if (hojas.hallada())
            planilla = CtaEdificio->fieldByName(q("PLANILLA"))->asFloat();
    }
    const LecturaFiltrada filas(*Liquidacion, q("(EDIFICIO = %1) and (TIPOCUENTA = 0) and (NUMERO = %2) and (PROPIETARI = %3)")
                                                   .arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(planilla)).arg(NumeroDeFiltro(propietario)),
                                que);
    if (filas.hallada()) {
        pagos.pagos = Escalado(Liquidacion, "PAGOS");
        pagos.totalAnterior = Escalado(Liquidacion, "TOTAL_ANTERIOR");
    }
    return pagos;
}
