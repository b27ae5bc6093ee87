#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/Statement.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/Redondeo.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/SaldoNuevo.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/SaldosSinSeguir.h"

#include <QHash>

#include <array>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What the run reads once from the sheet and the building.
struct Hoja {
    int edificio = 0;
    double planilla = 0, cuenta = 0;
    int cuota = 0;
    QVariant fecha, vence, nombre, boleta;
    int periodoId = 0;
    QString descripcion;
    std::array<double, 10> factor{};
    double tasa = 0;
    double boletaEdificio = 0;
    ReglaDeRedondeo regla;
};

Hoja LeerHoja(TDM1 &dm)
{
    const db::Table &hoja = *dm.CtaEdificio;
    const db::Table &edificio = *dm.Edificios;
    Hoja h;
    h.edificio = int(hoja.fieldByName(q("EDIFICIO"))->asInteger());
    h.planilla = Importe(hoja, "PLANILLA");
    h.cuenta = Importe(hoja, "CUENTA");
    h.cuota = int(hoja.fieldByName(q("CUOTA"))->asInteger());
    h.fecha = Valor(hoja, "FECHA");
    h.vence = Valor(hoja, "VENCE");
    h.nombre = Valor(hoja, "NOMBRE");
    h.boleta = Valor(hoja, "BOLETA");
    h.periodoId = int(hoja.fieldByName(q("PERIODO_ID"))->asInteger());
    h.descripcion = hoja.fieldByName(q("DESCRIPCIO"))->asString();
    // A fixed-amount column gives each unit its own coefficient: the factor is 1.
    for (int n = 1; n <= 10; ++n)
        h.factor[n - 1] = edificio.fieldByName(q("COL%1_FIJO").arg(n))->asBoolean()
                              ? 1.0
                              : hoja.fieldByName(q("PRORRATEAR%1").arg(n))->asFloat();
    h.tasa = Importe(edificio, "INTXEXP");
    h.boletaEdificio = double(edificio.fieldByName(q("BOLETA"))->asInteger());
    h.regla = dm.ReglaDelEdificio();
    return h;
}

void Desfiltrar(db::Table &t)
{
    t.setFiltered(false);
    t.setFilter(QString());
}

// The accounting period of the sheet as text: the one it names, else the one described as the
// sheet is; empty when there is none.
QString PeriodoContable(TDM1 &dm, const Hoja &h)
{
    db::Table &periodos = *dm.Periodos;
    const IndiceGuardado indice(periodos);
    QString periodo;
    // A period that could not be read is no sheet without one: its payments would be others.
    const QString suPeriodo = q("el período contable de la planilla");
    periodos.setIndexName(QString());
    if (h.periodoId > 0 && BuscarClave(periodos, {h.edificio, h.periodoId}, suPeriodo))
        periodo = periodos.fieldByName(q("Periodo"))->asString();
    if (periodo.isEmpty() && periodos.setIndexName(q("byDesc")) && BuscarClave(periodos, {h.edificio, h.descripcion}, suPeriodo))
        periodo = periodos.fieldByName(q("Periodo"))->asString();
    return periodo;
}

// The payments (credits) of each owner code in the sheet's account: those of the accounting period
// when there is one, else those not yet closed, whatever their period. Plain sums, in ledger order.
QHash<qint64, double> Pagos(TDM1 &dm, const Hoja &h, const QString &periodo)
{
    // One statement for the building's owners, whose codes are the building's code times 1000
    // plus the unit: their movements are found through the reference's index ("+" keeps the
    // account's index, which holds most of the ledger, out of the search), and added in the
    // ledger's order, as a cursor over the filtered ledger would.
    const QString sql = q("SELECT Ref, Haber, NroOp FROM Movimientos WHERE %1 AND +Cuenta = ? AND Ref >= ? AND Ref <= ? ORDER BY NroOp")
                            .arg(periodo.isEmpty() ? q("Cerrada = ?") : q("Periodo = ?"));
    db::Statement consulta(BaseDePlanillas(dm), sql);
    const QVariant delPeriodo = periodo.isEmpty() ? QVariant(false) : QVariant(periodo.toInt());
    if (!consulta.isValid() || !consulta.bind({delPeriodo, h.cuenta, h.edificio * 1000, h.edificio * 1000 + 999}))
        throw FallaDePlanilla{consulta.error().message};
    // Each owner and credit as their fields read them: a credit kept beyond money's range is told
    // and counts as empty, and so is an owner no owner's code is (a fraction is no owner's).
    const db::StoredColumn propietario(TablaMovimientos(), q("Ref"));
    const db::StoredColumn haber(TablaMovimientos(), q("Haber"));
    QHash<qint64, double> pagos;
    while (consulta.next()) {
        const auto fila = [&] { return q("de NroOp %1").arg(consulta.value(2).toDouble()); };
        const QVariant de = propietario.read(consulta.value(0), fila);
        if (!de.isNull())
            pagos[de.toLongLong()] += haber.amount(consulta.value(1), fila);
    }
    if (consulta.error().isError())
        throw FallaDePlanilla{consulta.error().message};
    // The liquidation leaves the ledger's shared object unfiltered, as it always has.
    Desfiltrar(*dm.Movimientos);
    return pagos;
}

// The owner's balance row of the sheet's account, appended with zero balances when missing.
void BuscarSaldo(TDM1 &dm, const Hoja &h, const db::Table &propietario)
{
    db::Table &saldos = *dm.Saldos;
    const QVariant cod = Valor(propietario, "COD");
    if (BuscarClave(saldos, {cod, h.cuenta}, LosSaldos(cod)))
        return;
    if (!saldos.append())
        throw FallaDePlanilla{saldos.lastError().message};
    LlenarSaldoNuevo(saldos, {cod, int(h.cuenta), Valor(propietario, "EDIFICIO"), h.nombre.toString(), h.fecha.toDate()});
    Poner(saldos, "BOLETA", h.boleta);
    Grabar(saldos);
}

// Interest of the period and accumulated interest of a balance row.
std::pair<double, double> Intereses(const Hoja &h, const db::Table &saldo)
{
    if (saldo.fieldByName(q("LEGALES"))->asBoolean())
        return {0.0, 0.0};
    const double e = Importe(saldo, "SALDO_E");
    const double i = Importe(saldo, "SALDO_I");
    double periodo = e > 0 ? h.tasa * e / 100 : 0.0;
    // A debt that the building's rounding would wipe out earns no interest.
    const double tope = h.regla.minimo == 0 ? 1.0 : 10.0;
    if (h.regla.redondear && e <= tope)
        periodo = 0;
    return {periodo, std::max(0.0, i + periodo)};
}

void EscribirFila(TDM1 &dm, const Hoja &h, const db::Table &propietario, const db::Table &saldo, double pagos, int i)
{
    db::Table &fila = *dm.Liquidacion;
    if (!fila.append())
        throw FallaDePlanilla{fila.lastError().message};
    Poner(fila, "EDIFICIO", h.edificio);
    Poner(fila, "NUMERO", h.planilla);
    Poner(fila, "CUOTA", h.cuota);
    Poner(fila, "TIPOCUENTA", h.cuenta);
    Poner(fila, "FECHA", h.fecha);
    Poner(fila, "VENCE", h.vence);
    Poner(fila, "PROPIETARI", Valor(propietario, "COD"));
    Poner(fila, "NOMBREPRO", propietario.fieldByName(q("NOMBRE"))->asString().left(30));
    Poner(fila, "UNIDAD", Valor(propietario, "UNIDAD"));
    Poner(fila, "LEGALES", saldo.fieldByName(q("LEGALES"))->asBoolean());
    Poner(fila, "TEXTO_LEGA", Valor(saldo, "TEXTO_LEGA"));
    Poner(fila, "TEXTOEXTRA", Valor(saldo, "NOTA_LEGAL"));
    double expensa = 0;
    for (int n = 1; n <= 10; ++n) {
        const double coef = propietario.fieldByName(q("COEF%1").arg(n))->asFloat();
        const double parte = h.factor[n - 1] * coef;
        Poner(fila, q("COEF%1").arg(n).toLatin1().constData(), coef);
        Poner(fila, q("TOTAL_COL%1").arg(n).toLatin1().constData(), parte);
        expensa += R(parte);
    }
    expensa = R(expensa);
    Poner(fila, "TOTAL_EXPE", expensa);
    const double anterior = Importe(saldo, "SALDO_E");
    Poner(fila, "SALDO_ANTE", anterior);
    const auto [interesPeriodo, intereses] = Intereses(h, saldo);
    Poner(fila, "INTERES_PERIODO", interesPeriodo);
    Poner(fila, "INTERESES", intereses);
    const double gastos = Importe(saldo, "SALDO_G");
    Poner(fila, "GASTOS_EXT", gastos);
    const double subtotal = anterior + expensa + intereses + gastos;
    Poner(fila, "SUBTOTAL", subtotal);
    // Snapped to the cent first, so that arithmetic noise never moves the amount to a whole peso
    // more; without rounding the amount to pay is the subtotal as it stands.
    const int unidad = int(propietario.fieldByName(q("COD"))->asInteger()
                           - propietario.fieldByName(q("EDIFICIO"))->asInteger() * 1000);
    Poner(fila, "REDONDEO", RedondearExpensa(unidad, h.regla.redondear ? R(subtotal) : subtotal, h.regla));
    Poner(fila, "PAGOS", pagos);
    Poner(fila, "RECIBONRO", h.boletaEdificio + i);
    Poner(fila, "DESCRIPCION_ANTERIOR", Valor(saldo, "DESCRIPCION_ANTERIOR"));
    // An owner without a previous sheet owed nothing on it: 0.00, not an empty amount.
    for (const char *campo : {"CAPITAL_ANTERIOR", "INTERES_ANTERIOR", "GASTOS_ANTERIOR", "TOTAL_ANTERIOR", "REDONDEO_ANTERIOR"})
        Poner(fila, campo, Importe(saldo, campo));
    Grabar(fila);
}

} // namespace

double R(double importe)
{
    return Dinero::RedondearCentavos(importe);
}

QString FiltroDeLiquidacion(TDM1 &dm)
{
    const db::Table &hoja = *dm.CtaEdificio;
    return q("Edificio = %1 and Numero = %2 and TipoCuenta = %3")
        .arg(NumeroDeFiltro(hoja.fieldByName(q("EDIFICIO"))->asFloat()), NumeroDeFiltro(hoja.fieldByName(q("PLANILLA"))->asFloat()),
             NumeroDeFiltro(hoja.fieldByName(q("CUENTA"))->asFloat()));
}

QString LosPropietariosDeLaLiquidacion()
{
    return q("los propietarios de la liquidación");
}

void Liquidar(TDM1 &dm, const ColumnasVisibles &columnas, const std::function<void(const QString &)> &aviso)
{
    if (dm.CtaEdificio->isEmpty() || dm.CtaEdificio->fieldByName(q("PLANILLA"))->asInteger() == 0)
        return;
    OperacionDePlanilla operacion(dm);
    CalcularTotales(dm, columnas);
    const Hoja h = LeerHoja(dm);

    db::Table &filas = *dm.Liquidacion;
    QString filtro = FiltroDeLiquidacion(dm);
    Filtrar(filas, h.cuota > 0 ? q("(%1) and (Cuota = %2)").arg(filtro).arg(NumeroDeFiltro(h.cuota)) : filtro);
    // A read that fails while the earlier rows go is no sheet without rows: nothing is liquidated.
    if (!BorrarTodas(filas))
        throw FallaDePlanilla{filas.lastError().message};

    const QHash<qint64, double> pagos = Pagos(dm, h, PeriodoContable(dm, h));

    db::Table &propietarios = *dm.Propietarios;
    {
        SaldosSinSeguir libres(dm);
        Filtrar(propietarios, q("Edificio = %1").arg(NumeroDeFiltro(h.edificio)));
        propietarios.setIndexName(QString());
        int i = 0;
        RecorrerFilas(propietarios, q("los propietarios del edificio %1").arg(h.edificio), [&](db::Table &) {
            if (aviso)
                aviso(q("Liquidando ") + propietarios.fieldByName(q("UNIDAD"))->asString() + q("..."));
            BuscarSaldo(dm, h, propietarios);
            EscribirFila(dm, h, propietarios, *dm.Saldos, pagos.value(propietarios.fieldByName(q("COD"))->asInteger()), ++i);
        });
    }
    operacion.confirmar();
    Filtrar(filas, filtro);
    filas.first();
}
