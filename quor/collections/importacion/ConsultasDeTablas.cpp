#include "quor/collections/importacion/ConsultasDeTablas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/collections/schema/TablasCobranzas.h"
#include "quor/liquidation/schema/TablasLiquidacion.h"

#include "common/TablasComunes.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A look-up the engine could not answer is no "not found": read as one, it would drop a
// surcharge or pass over a payment. FallaDePlanilla carries the engine's message.
void FallarSiHuboError(const db::Statement &consulta)
{
    if (consulta.error().isError())
        throw FallaDePlanilla{consulta.error().message};
}

// The first row that `sql` selects with its values bound in order, or nothing when none does
// (FallaDePlanilla when the look-up fails). Each look-up is one row by key, read on the folder's
// own connection: a file of thousands of payments makes as many look-ups, each reusing its
// prepared statement.
std::optional<QVariantList> Fila(TDM1 &dm, const char *sql, const QVariantList &valores)
{
    db::Statement consulta(*dm.Database1, q(sql));
    if (!consulta.isValid() || !consulta.bind(valores) || !consulta.next()) {
        FallarSiHuboError(consulta);
        return std::nullopt;
    }
    QVariantList fila;
    for (int c = 0; c < consulta.columnCount(); ++c)
        fila << consulta.value(c);
    return fila;
}

// The columns `nombres` of `tabla`, as a statement reads their numbers.
QList<db::StoredColumn> Columnas(const db::TableLayout &tabla, const QStringList &nombres)
{
    QList<db::StoredColumn> columnas;
    for (const QString &nombre : nombres)
        columnas.append(db::StoredColumn(tabla, nombre));
    return columnas;
}

// `fila`'s leading values as `columnas` keep them (one for each, in order), in the row `nombre()`
// names: a value no field of its column could give is told and read as empty.
template <typename Nombre>
QVariantList Numeros(const QList<db::StoredColumn> &columnas, QVariantList fila, const Nombre &nombre)
{
    for (qsizetype c = 0; c < columnas.size() && c < fila.size(); ++c)
        fila[c] = columnas.at(c).read(fila.at(c), nombre);
    return fila;
}

// A code as its field reads it: one its column does not keep (a fraction, a sign) is told and
// names nothing, never the number next to it.
template <typename Nombre>
std::optional<int> Codigo(const db::StoredColumn &columna, const QVariant &guardado, const Nombre &nombre)
{
    const QVariant leido = columna.read(guardado, nombre);
    return leido.isNull() ? std::nullopt : std::optional<int>(int(leido.toLongLong()));
}

QDate Fecha(const QVariant &guardada)
{
    return db::FieldCodec::fromStorage(db::FieldType::Date, guardada).toDate();
}

// The answer kept for `clave`, read by `leer` the first time it is asked for.
template <typename Clave, typename Valor, typename Lector>
Valor Recordado(QHash<Clave, Valor> &leidos, const Clave &clave, const Lector &leer)
{
    auto leido = leidos.constFind(clave);
    if (leido == leidos.cend())
        leido = leidos.insert(clave, leer());
    return *leido;
}

// The due dates of the sheet `fila` holds (VENCE, VENCE2), of building `edificio` and account
// `cuenta`, as their fields read them.
std::optional<HojaDeCobranza> Hoja(const std::optional<QVariantList> &fila, int edificio, int cuenta)
{
    if (!fila)
        return std::nullopt;
    const QVariantList fechas = Numeros(Columnas(TablaCtaEdificio(), {q("VENCE"), q("VENCE2")}), *fila, [&] {
        return q("de EDIFICIO %1, CUENTA %2").arg(edificio).arg(cuenta);
    });
    return HojaDeCobranza{Fecha(fechas.at(0)), Fecha(fechas.at(1))};
}

} // namespace

std::optional<PropietarioDeCobranza> ConsultasDeTablas::propietario(int codigo)
{
    const auto leido = propietarios().constFind(codigo);
    if (leido == propietarios().cend())
        return std::nullopt;
    return *leido;
}

const QHash<int, PropietarioDeCobranza> &ConsultasDeTablas::propietarios()
{
    if (propietarios_)
        return *propietarios_;
    db::Statement consulta(*dm_.Database1, q("SELECT COD, NOMBRE, UNIDAD FROM Propieta"));
    const db::StoredColumn cod(TablaPropieta(), q("COD"));
    QHash<int, PropietarioDeCobranza> filas;
    if (consulta.isValid() && consulta.bind({}))
        while (consulta.next())
            if (const std::optional<int> codigo = Codigo(cod, consulta.value(0), [&] {
                    return db::rowHolding(*dm_.Database1, TablaPropieta(), q("COD"), consulta.value(0));
                });
                codigo && !filas.contains(*codigo))
                filas.insert(*codigo, {consulta.value(1).toString(), consulta.value(2).toString()});
    FallarSiHuboError(consulta);
    return propietarios_.emplace(std::move(filas));
}

std::optional<EdificioDeCobranza> ConsultasDeTablas::edificio(int codigo)
{
    return Recordado(edificios_, codigo, [&]() -> std::optional<EdificioDeCobranza> {
        const auto leida = Fila(dm_, "SELECT BANCO, INTXEXP, REDONDEO FROM Edificio WHERE COD = ?", {codigo});
        if (!leida)
            return std::nullopt;
        const QVariantList fila = Numeros(Columnas(TablaEdificio(), {q("BANCO"), q("INTXEXP"), q("REDONDEO")}), *leida,
                                          [&] { return q("de COD %1").arg(codigo); });
        return EdificioDeCobranza{fila.at(0).toDouble(), fila.at(1).toDouble(), fila.at(2).toBool()};
    });
}

std::optional<ComisionDeBoleta> ConsultasDeTablas::comisionDeBoleta(double codigo)
{
    return Recordado(comisiones_, codigo, [&]() -> std::optional<ComisionDeBoleta> {
        const auto leida = Fila(dm_, "SELECT COMISION, MONTO_MINIMO, COMISION_MINIMA FROM Bancos WHERE CODIGO = ?", {codigo});
        if (!leida)
            return std::nullopt;
        const QVariantList fila = Numeros(Columnas(TablaBancos(), {q("COMISION"), q("MONTO_MINIMO"), q("COMISION_MINIMA")}),
                                          *leida, [&] { return q("de CODIGO %1").arg(codigo); });
        return ComisionDeBoleta{fila.at(0).toDouble(), fila.at(1).toDouble(), fila.at(2).toDouble()};
    });
}

std::optional<HojaDeCobranza> ConsultasDeTablas::ultimaHojaLiquidada(int edificio, int cuenta)
{
    return Hoja(Fila(dm_,
                     "SELECT VENCE, VENCE2 FROM CtaEdificio WHERE EDIFICIO = ? AND CUENTA = ? AND LIQUIDADA = ? "
                     "ORDER BY PLANILLA DESC",
                     {edificio, cuenta, true}),
                edificio, cuenta);
}

std::optional<HojaDeCobranza> ConsultasDeTablas::hoja(int edificio, int numero, int cuenta)
{
    return Hoja(Fila(dm_, "SELECT VENCE, VENCE2 FROM CtaEdificio WHERE EDIFICIO = ? AND PLANILLA = ? AND CUENTA = ?",
                     {edificio, numero, cuenta}),
                edificio, cuenta);
}

LiquidadoDePropietario ConsultasDeTablas::liquidado(int propietario, const QDate &vence)
{
    // Summed here, each amount as a field reads it: one kept beyond money's range counts as empty.
    db::Statement consulta(*dm_.Database1, q("SELECT SUBTOTAL, REDONDEO, INTERESES, SALDO_ANTE, EDIFICIO, NUMERO, TIPOCUENTA "
                                             "FROM Liquidacion WHERE PROPIETARI = ? AND VENCE = ?"));
    const QList<db::StoredColumn> columnas =
        Columnas(TablaLiquidacion(), {q("SUBTOTAL"), q("REDONDEO"), q("INTERESES"), q("SALDO_ANTE")});
    double sumas[4] = {};
    if (consulta.isValid() && consulta.bind({propietario, vence}))
        while (consulta.next()) {
            const QVariantList fila =
                Numeros(columnas, {consulta.value(0), consulta.value(1), consulta.value(2), consulta.value(3)}, [&] {
                    return q("de EDIFICIO %1, NUMERO %2, TIPOCUENTA %3, PROPIETARI %4")
                        .arg(consulta.value(4).toDouble())
                        .arg(consulta.value(5).toDouble())
                        .arg(consulta.value(6).toDouble())
                        .arg(propietario);
                });
            for (int c = 0; c < 4; ++c)
                sumas[c] += fila.at(c).toDouble();
        }
    FallarSiHuboError(consulta);
    return {sumas[0], sumas[1], sumas[2], sumas[3]};
}

std::optional<EdificioDeAplicacion> ConsultasDeTablas::edificioDeAplicacion(int codigo)
{
    const auto fila = Fila(dm_,
                           "SELECT e.PERIODO, b.CBU FROM Edificio e LEFT JOIN Bancos b ON b.CODIGO = e.BANCO "
                           "WHERE e.COD = ?",
                           {codigo});
    if (!fila)
        return std::nullopt;
    const QVariantList leida = Numeros(Columnas(TablaEdificio(), {q("PERIODO")}), *fila, [&] { return q("de COD %1").arg(codigo); });
    return EdificioDeAplicacion{int(leida.at(0).toLongLong()), leida.at(1).toString()};
}

QList<SaldoDeCuenta> ConsultasDeTablas::saldos(int propietario)
{
    return saldosPorPropietario().value(propietario);
}

const QHash<int, QList<SaldoDeCuenta>> &ConsultasDeTablas::saldosPorPropietario()
{
    if (saldos_)
        return *saldos_;
    db::Statement consulta(*dm_.Database1, q("SELECT PROPIETARI, CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos "
                                             "ORDER BY PROPIETARI, CUENTA"));
    const QList<db::StoredColumn> columnas =
        Columnas(TablaSaldos(), {q("PROPIETARI"), q("CUENTA"), q("SALDO_E"), q("SALDO_I"), q("SALDO_G")});
    QHash<int, QList<SaldoDeCuenta>> filas;
    if (consulta.isValid() && consulta.bind({}))
        while (consulta.next()) {
            const QVariantList saldo =
                Numeros(columnas, {consulta.value(0), consulta.value(1), consulta.value(2), consulta.value(3), consulta.value(4)}, [&] {
                    return db::rowNamedByKey({q("PROPIETARI"), q("CUENTA")}, {consulta.value(0), consulta.value(1)});
                });
            if (!saldo.at(0).isNull() && !saldo.at(1).isNull())
                filas[int(saldo.at(0).toLongLong())] << SaldoDeCuenta{int(saldo.at(1).toLongLong()), saldo.at(2).toDouble(),
                                                                      saldo.at(3).toDouble(), saldo.at(4).toDouble()};
        }
    FallarSiHuboError(consulta);
    return saldos_.emplace(std::move(filas));
}

std::optional<QString> ConsultasDeTablas::cuenta(int edificio, int numero)
{
    const auto fila = Fila(dm_, "SELECT NOMBRE FROM Accounts WHERE EDIFICIO = ? AND NUMERO = ? AND (CTACTE IS NULL OR CTACTE = ?)",
                           {edificio, numero, false});
    if (!fila)
        return std::nullopt;
    return fila->at(0).toString();
}
