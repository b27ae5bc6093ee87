/*
 * Turns a reviewed liquidation into postings: vouchers are marked, owners are debited in the
 * current accounts, the building's receipt number moves on and, for some sheets, the next
 * installment is created. The current row of `CtaEdificio` is copied into a `Hoja` first and the
 * posting steps take their sheet data from that copy, because the table itself may move to a new
 * sheet before the end. The writes belong to one `OperacionDePlanilla` that counts only once
 * `confirmar` is reached; just the new sheet row has a catch of its own. A second entry point
 * refills the previous-period columns of the balances without posting entries.
 */
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/FijosDePlanilla.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/SaldosSinSeguir.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What acceptance reads of the sheet before it changes anything.
struct Hoja {
    int edificio = 0, tipo = 0;
    double planilla = 0, cuenta = 0;
    // Variants, so that an empty date or text stays empty when it is written on; PrepararCuota
    // tests `vence` for null before adding days to it.
    QVariant fecha, vence, nombre, descripcion, periodo, boleta;
    QVariantList totales; // TOTAL_COL1 to TOTAL_COL10 and TOTAL
};

Hoja LeerHoja(const db::Table &hoja)
{
    Hoja h;
    h.edificio = int(hoja.fieldByName(q("EDIFICIO"))->asInteger());
    h.tipo = int(hoja.fieldByName(q("TIPO"))->asInteger());
    h.planilla = Importe(hoja, "PLANILLA");
    h.cuenta = Importe(hoja, "CUENTA");
    h.fecha = Valor(hoja, "FECHA");
    h.vence = Valor(hoja, "VENCE");
    h.nombre = Valor(hoja, "NOMBRE");
    h.descripcion = Valor(hoja, "DESCRIPCIO");
    h.periodo = Valor(hoja, "PERIODO");
    h.boleta = Valor(hoja, "BOLETA");
    // PrepararCuota writes these values back by index over the same list of names, so both lists
    // must keep the same order.
    for (const QString &campo : NombresNumerados("TOTAL_COL", 1, 10) + QStringList{q("TOTAL")})
        h.totales << hoja.fieldByName(campo)->value();
    return h;
}

// Each voucher a line of the sheet names is marked as liquidated with the sheet's date and period.
void MarcarComprobantes(TDM1 &dm, const Hoja &h, ResultadoDeAceptacion &r)
{
    db::Table &lineas = *dm.Planillas;
    db::Table &gastos = *dm.Gastos;
    RecorrerFilas(lineas, LasLineasDeLaPlanilla(), [&](db::Table &) {
        const QVariant ref = Valor(lineas, "REF");
        // A line without REF, or whose voucher is not found, marks nothing but can still count in
        // `publicados`.
        if (!ref.isNull() && BuscarClave(gastos, {ref}, q("el comprobante ") + ref.toString())) {
            if (!gastos.edit())
                throw FallaDePlanilla{gastos.lastError().message};
            Poner(gastos, "LIQUIDADO", true);
            Poner(gastos, "FECHA_LIQ", h.fecha);
            // The voucher's PERIODO takes the sheet's DESCRIPCIO, not the sheet's own PERIODO.
            Poner(gastos, "PERIODO", h.descripcion);
            Grabar(gastos);
            ++r.liquidados;
        }
        // Added as whole ten-thousandths so that amounts that cancel give exactly zero: 0.1, 0.2
        // and -0.3 are 1000 + 2000 - 3000 = 0, where doubles would leave a tiny remainder and
        // count the line.
        qint64 suma = 0;
        for (const QString &columna : NombresNumerados("COL", 1, 10))
            suma += Dinero::ADiezmilesimos(lineas.fieldByName(columna)->asFloat());
        if (!lineas.fieldByName(q("TITULO"))->asBoolean() && !lineas.fieldByName(q("SUBTOTAL"))->asBoolean() && suma != 0)
            ++r.publicados;
    });
}

// The debit of one owner: his expense entry and his new balances.
void ImputarPropietario(TDM1 &dm, const Hoja &h, const OpcionesDeAceptacion &o)
{
    const db::Table &fila = *dm.Liquidacion;
    db::Table &saldo = *dm.Saldos;
    db::Table &entrada = *dm.CtaCte;
    const QVariant propietario = Valor(fila, "PROPIETARI");
    // A missing row and a failed read both return false here; `lastError` tells them apart for the
    // message, and either one stops the whole acceptance.
    if (!saldo.findKey({propietario, Valor(fila, "TIPOCUENTA")})) {
        const QString cual = fila.fieldByName(q("PROPIETARI"))->asString();
        if (saldo.lastError().isError())
            throw FallaDePlanilla{NoSePudoLeer(q("el saldo del propietario ") + cual, saldo.lastError().message)};
        throw FallaDePlanilla{q("No se encontró el saldo del propietario %1 (unidad %2) en la cuenta %3.\r"
                                "Vuelva a presionar el botón [Liquidar].")
                                  .arg(cual, fila.fieldByName(q("UNIDAD"))->asString(), QString::number(h.cuenta))};
    }

    const double d = Importe(fila, "TOTAL_EXPE"), s = Importe(saldo, "SALDO_E");
    const double redondeo = Importe(fila, "REDONDEO"), subtotal = Importe(fila, "SUBTOTAL");
    double debito = d;
    // The debit is shifted so that the owner's new total lands on the rounded amount. With SALDO_E
    // 100, expensa 250.40, interest 3 and no expenses the subtotal is 353.40; rounded to 354, the
    // debit is 250.40 + 0.60 = 251.00, and 100 + 251 + 3 gives 354. An owner with no balances is
    // debited the rounded amount itself.
    if (o.imputarRedondeo) {
        const bool sinSaldos = s == 0 && Importe(saldo, "SALDO_G") == 0 && Importe(saldo, "SALDO_I") == 0;
        debito = sinSaldos ? redondeo : d + (redondeo - subtotal);
    }
    // INTERESES already holds the accumulated SALDO_I plus the interest of the period, so it
    // replaces that balance instead of being added to it: 5 accumulated and 2 new arrive here as
    // 7.
    const double expensa = R(s + debito), interes = Importe(fila, "INTERESES"), gastos = Importe(saldo, "SALDO_G");
    const double total = R(expensa + interes + gastos);

    // The entry is numbered within its owner and account here, inside the operation, whatever
    // owner the shared views stand on.
    const QString alcance = q("PROPIETARI = %1 and CUENTA = %2").arg(NumeroDeFiltro(propietario.toDouble()), NumeroDeFiltro(h.cuenta));
    // Without earlier entries the empty maximum converts to 0 and the first entry gets number 1.
    const double numero = entrada.maximum(q("NROOP"), alcance).toDouble() + 1;
    if (!entrada.append())
        throw FallaDePlanilla{entrada.lastError().message};
    Poner(entrada, "PROPIETARI", propietario);
    Poner(entrada, "CUENTA", h.cuenta);
    Poner(entrada, "NROOP", numero);
    Poner(entrada, "FECHA", h.fecha);
    Poner(entrada, "CONCEPTO", ConceptoDeExpensa(h.nombre.toString(), o.periodo));
    Poner(entrada, "CLASE", int(ClaseDeEntrada::Cargo));
    Poner(entrada, "EXPENSA_D", R(debito));
    // The entry carries the balances after the debit, not just the debit: DeshacerLiquidacion
    // restores an owner from EXPENSA_S, INTERES_AC and GASTOS_S of the entry that is left last.
    Poner(entrada, "EXPENSA_S", expensa);
    Poner(entrada, "INTERES_AC", interes);
    Poner(entrada, "GASTOS_S", gastos);
    Poner(entrada, "TOTAL", total);
    Grabar(entrada);

    // SALDO_G is not written: the liquidation only carries the expenses into the total and does
    // not change them.
    if (!saldo.edit())
        throw FallaDePlanilla{saldo.lastError().message};
    Poner(saldo, "SALDO_E", expensa);
    Poner(saldo, "SALDO_I", interes);
    Poner(saldo, "FECHA", h.fecha);
    Poner(saldo, "BOLETA", h.boleta);
    Poner(saldo, "DESCRIPCIO", h.nombre);
    // The next run of Liquidar copies these columns into its new rows as the previous sheet's
    // figures. REDONDEO_ANTERIOR keeps the rounded amount to pay even when the exact expensa was
    // debited.
    Poner(saldo, "DESCRIPCION_ANTERIOR", h.descripcion);
    Poner(saldo, "CAPITAL_ANTERIOR", expensa);
    Poner(saldo, "INTERES_ANTERIOR", interes);
    Poner(saldo, "GASTOS_ANTERIOR", gastos);
    Poner(saldo, "TOTAL_ANTERIOR", total);
    Poner(saldo, "REDONDEO_ANTERIOR", redondeo);
    Grabar(saldo);
}

// Every owner of the liquidation is debited and every row takes the sheet's dates; returns the last
// row's receipt number.
QVariant ImputarPropietarios(TDM1 &dm, const Hoja &h, const OpcionesDeAceptacion &o,
                             const std::function<void(const QString &)> &aviso)
{
    db::Table &filas = *dm.Liquidacion;
    QVariant recibo;
    {
        SaldosSinSeguir libres(dm);
        RecorrerFilas(filas, LosPropietariosDeLaLiquidacion(), [&](db::Table &) {
            if (aviso)
                aviso(filas.fieldByName(q("UNIDAD"))->asString());
            ImputarPropietario(dm, h, o);
            // Liquidar numbers its rows from the building's BOLETA plus one, so with BOLETA 500
            // and three owners the rows hold 501 to 503. The value kept is that of the last row
            // walked, not a maximum, so it depends on the order of the view.
            recibo = Valor(filas, "RECIBONRO");
        });
    }
    // The dates go in with one statement over the rows the loop walked: a post per row would make
    // the walk read its rows again after every one. Rows are only dated, so no record rule applies.
    db::Error error;
    // The values follow the placeholders: two written, then three compared. The condition selects
    // by the same sheet, number and account as FiltroDeLiquidacion, which AceptarLiquidacion sets
    // before the walk; change one and the other must follow.
    if (!dm.Database1->execute(db::WrittenColumns(q("Liquidacion")).into(q("FECHA")).into(q("VENCE")).compared(3),
                               q("UPDATE \"Liquidacion\" SET \"FECHA\" = ?, \"VENCE\" = ? WHERE \"EDIFICIO\" = ? AND "
                                 "\"NUMERO\" = ? AND \"TIPOCUENTA\" = ?"),
                               {h.fecha, h.vence, h.edificio, h.planilla, h.cuenta}, &error))
        throw FallaDePlanilla{error.message};
    return recibo;
}

void GuardarUltimoRecibo(TDM1 &dm, const Hoja &h, const QVariant &recibo)
{
    // The next liquidation of the building counts its receipts on from this number, so a lower one
    // would repeat receipts.
    db::Table &edificio = *dm.Edificios;
    if (!edificio.findKey({h.edificio}) || !edificio.edit())
        throw FallaDePlanilla{edificio.lastError().message};
    Poner(edificio, "BOLETA", recibo);
    Grabar(edificio);
}

// The next installment of a sheet that is not ordinary, with the building's fixed rows of the
// account as its lines. A sheet row that cannot be stored leaves it out (said in `r`).
void PrepararCuota(TDM1 &dm, const Hoja &h, ResultadoDeAceptacion &r)
{
    db::Table &hoja = *dm.CtaEdificio;
    // One number serves as both CUOTA and PLANILLA: accepting sheet 4 prepares sheet 5, described
    // as "Cuota 5".
    const int nueva = int(h.planilla) + 1;
    dm.NumeracionEdificio = QString::number(h.edificio);
    dm.NumeracionCuenta = QString::number(h.cuenta);
    // Only the sheet row is covered. Its failure is reported and the acceptance goes on, while one
    // thrown later, as the fixed rows are copied, leaves this function and stops the whole
    // operation.
    try {
        if (!hoja.append())
            throw FallaDePlanilla{hoja.lastError().message};
        Poner(hoja, "EDIFICIO", h.edificio);
        Poner(hoja, "LIQUIDADA", false);
        Poner(hoja, "TIPO", h.tipo);
        Poner(hoja, "CUOTA", nueva);
        Poner(hoja, "PLANILLA", nueva);
        Poner(hoja, "CUENTA", h.cuenta);
        // The date counts from today but the due date from the old sheet's, both by 30 days and
        // not by a calendar month: due on 10 March becomes 9 April.
        Poner(hoja, "FECHA", sys::Clock::today().addDays(30));
        Poner(hoja, "NOMBRE", h.nombre);
        Poner(hoja, "DESCRIPCIO", q("Cuota %1").arg(nueva));
        Poner(hoja, "PERIODO", h.periodo);
        Poner(hoja, "VENCE", h.vence.isNull() ? QVariant() : QVariant(h.vence.toDate().addDays(30)));
        const QStringList totales = NombresNumerados("TOTAL_COL", 1, 10) + QStringList{q("TOTAL")};
        for (int n = 0; n < totales.size(); ++n)
            Poner(hoja, totales[n].toLatin1().constData(), h.totales[n]);
        Poner(hoja, "BOLETA", h.boleta);
        Grabar(hoja);
    } catch (const FallaDePlanilla &falla) {
        // A refused row is still being edited and has to be dropped before the operation goes on;
        // when the append itself failed there may be nothing to cancel.
        if (hoja.state() != db::Table::State::Browse)
            hoja.cancel();
        r.fallaCuota = falla.mensaje.isEmpty() ? q("No se pudo grabar la planilla de la cuota %1.").arg(nueva) : falla.mensaje;
        return;
    }
    dm.CtaEdificioAfterScroll();
    CopiaDeFijos copia(dm);
    CopiarFijos(dm, h.edificio, int(h.cuenta), nueva);
    r.cuotaSiguiente = true;
    r.cuota = nueva;
}

// The view of `Liquidacion` comes back as the review left it.
class VistaDeLiquidacion
{
public:
    explicit VistaDeLiquidacion(db::Table &t) : t_(t), filtro_(t.filter()), filtrada_(t.isFiltered()) {}
    // Runs on every way out, also the early return and a throw. The filter is restored but not the
    // position: the view ends on its first row.
    ~VistaDeLiquidacion()
    {
        t_.setFilter(filtro_);
        t_.setFiltered(filtrada_);
        t_.first();
    }

private:
    db::Table &t_;
    QString filtro_;
    bool filtrada_;
};

} // namespace

// "Expensas" with "Marzo" gives "Expensas Marzo", and "Fondo" gives "EXP.Fondo Marzo", with no
// space after the dot. DeshacerLiquidacion rebuilds this text to recognise an entry, so changing
// the format makes entries already posted impossible to undo.
QString ConceptoDeExpensa(const QString &nombre, const QString &periodo)
{
    const QString concepto = nombre + q(" ") + periodo;
    return nombre.left(3).toUpper() == q("EXP") ? concepto : q("EXP.") + concepto;
}

ResultadoDeAceptacion AceptarLiquidacion(TDM1 &dm, const OpcionesDeAceptacion &opciones,
                                         const std::function<void(const QString &)> &aviso)
{
    ResultadoDeAceptacion r;
    const Hoja h = LeerHoja(*dm.CtaEdificio);
    // Declared before the operation so that it is destroyed after it: the filter comes back once
    // the operation has ended.
    VistaDeLiquidacion vista(*dm.Liquidacion);
    // Every owner is charged, whatever rows the review shows.
    Filtrar(*dm.Liquidacion, FiltroDeLiquidacion(dm));
    // Tested before the operation opens, so an empty liquidation writes nothing.
    if (dm.Liquidacion->isEmpty()) {
        r.sinFilas = true;
        return r;
    }
    OperacionDePlanilla operacion(dm);
    MarcarComprobantes(dm, h, r);
    // Must come before PrepararCuota, which uses the rebuilt fixed rows as the lines of the new
    // sheet.
    CopiarConceptosFijos(dm);
    operacion.enviarFilasSinEsperar(); // an entry for every owner
    // The inner call runs first: all owners are debited before the building's row is edited.
    GuardarUltimoRecibo(dm, h, ImputarPropietarios(dm, h, opciones, aviso));
    // The next quota's sheet tells its own refusal and the acceptance goes on without it.
    operacion.enviarFilasSinEsperar(false);
    // Must precede PrepararCuota: it is given no sheet, and afterwards `CtaEdificio` stands on the
    // new installment.
    MarcarLiquidada(dm, true);
    if (h.tipo != 0)
        PrepararCuota(dm, h, r);
    operacion.confirmar();
    return r;
}

void EstablecerTotalAnterior(TDM1 &dm)
{
    const Hoja h = LeerHoja(*dm.CtaEdificio);
    db::Table &filas = *dm.Liquidacion;
    db::Table &saldo = *dm.Saldos;
    OperacionDePlanilla operacion(dm);
    QVariant recibo;
    {
        SaldosSinSeguir libres(dm);
        RecorrerFilas(filas, LosPropietariosDeLaLiquidacion(), [&](db::Table &) {
            // Taken before the owner is checked, so a row that is skipped below still counts for
            // the last receipt number.
            recibo = Valor(filas, "RECIBONRO");
            const QVariant propietario = Valor(filas, "PROPIETARI");
            // An owner or a balance that could not be read is no owner without a balance: the
            // whole operation stops rather than leave this one out.
            const bool conPropietario = !dm.Propietarios->lookup(q("COD"), {propietario}, q("COD")).isNull();
            if (dm.Propietarios->lastError().isError())
                throw FallaDePlanilla{NoSePudoLeer(q("el propietario ") + propietario.toString(),
                                                   dm.Propietarios->lastError().message)};
            if (!conPropietario)
                return;
            // Unlike in the acceptance, an owner without a balance row is skipped; only a failed
            // read stops the operation.
            if (!saldo.findKey({propietario, h.cuenta})) {
                if (saldo.lastError().isError())
                    throw FallaDePlanilla{NoSePudoLeer(q("el saldo del propietario ") + propietario.toString(),
                                                       saldo.lastError().message)};
                return;
            }
            if (!saldo.edit())
                throw FallaDePlanilla{saldo.lastError().message};
            Poner(saldo, "DESCRIPCION_ANTERIOR", h.descripcion);
            // Rebuilt from the row's own figures, since the balances may have moved since then;
            // SALDO_E, SALDO_I and SALDO_G stay as they are.
            Poner(saldo, "CAPITAL_ANTERIOR", R(Importe(filas, "SALDO_ANTE") + Importe(filas, "TOTAL_EXPE")));
            Poner(saldo, "INTERES_ANTERIOR", Valor(filas, "INTERESES"));
            Poner(saldo, "GASTOS_ANTERIOR", Valor(filas, "GASTOS_EXT"));
            Poner(saldo, "TOTAL_ANTERIOR", Valor(filas, "SUBTOTAL"));
            Poner(saldo, "REDONDEO_ANTERIOR", Valor(filas, "REDONDEO"));
            Grabar(saldo);
        });
    }
    // With no rows walked the variant was never set, and the building keeps its number.
    if (recibo.isValid())
        GuardarUltimoRecibo(dm, h, recibo);
    operacion.confirmar();
}
