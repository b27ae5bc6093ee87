#include "quor/collections/importacion/ConsultasDeTablas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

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

// An owner's code as the look-ups by key match it: a whole number; any other never matches.
std::optional<int> Codigo(const QVariant &guardado)
{
    bool entero = false;
    const int codigo = guardado.toInt(&entero);
    if (!entero || guardado.toDouble() != codigo)
        return std::nullopt;
    return codigo;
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

std::optional<HojaDeCobranza> Hoja(const std::optional<QVariantList> &fila)
{
    if (!fila)
        return std::nullopt;
    return HojaDeCobranza{Fecha(fila->at(0)), Fecha(fila->at(1))};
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
    QHash<int, PropietarioDeCobranza> filas;
    if (consulta.isValid() && consulta.bind({}))
        while (consulta.next())
            if (const std::optional<int> codigo = Codigo(consulta.value(0)); codigo && !filas.contains(*codigo))
                filas.insert(*codigo, {consulta.value(1).toString(), consulta.value(2).toString()});
    FallarSiHuboError(consulta);
    return propietarios_.emplace(std::move(filas));
}

std::optional<EdificioDeCobranza> ConsultasDeTablas::edificio(int codigo)
{
    return Recordado(edificios_, codigo, [&]() -> std::optional<EdificioDeCobranza> {
        const auto fila = Fila(dm_, "SELECT BANCO, INTXEXP, REDONDEO FROM Edificio WHERE COD = ?", {codigo});
        if (!fila)
            return std::nullopt;
        return EdificioDeCobranza{fila->at(0).toDouble(), fila->at(1).toDouble(), fila->at(2).toBool()};
    });
}

std::optional<ComisionDeBoleta> ConsultasDeTablas::comisionDeBoleta(double codigo)
{
    return Recordado(comisiones_, codigo, [&]() -> std::optional<ComisionDeBoleta> {
        const auto fila = Fila(dm_, "SELECT COMISION, MONTO_MINIMO, COMISION_MINIMA FROM Bancos WHERE CODIGO = ?", {codigo});
        if (!fila)
            return std::nullopt;
        return ComisionDeBoleta{fila->at(0).toDouble(), fila->at(1).toDouble(), fila->at(2).toDouble()};
    });
}

std::optional<HojaDeCobranza> ConsultasDeTablas::ultimaHojaLiquidada(int edificio, int cuenta)
{
    return Hoja(Fila(dm_,
                     "SELECT VENCE, VENCE2 FROM CtaEdificio WHERE EDIFICIO = ? AND CUENTA = ? AND LIQUIDADA = ? "
                     "ORDER BY PLANILLA DESC",
                     {edificio, cuenta, true}));
}

std::optional<HojaDeCobranza> ConsultasDeTablas::hoja(int edificio, int numero, int cuenta)
{
    return Hoja(Fila(dm_, "SELECT VENCE, VENCE2 FROM CtaEdificio WHERE EDIFICIO = ? AND PLANILLA = ? AND CUENTA = ?",
                     {edificio, numero, cuenta}));
}

LiquidadoDePropietario ConsultasDeTablas::liquidado(int propietario, const QDate &vence)
{
    const auto fila = Fila(dm_,
                           "SELECT SUM(SUBTOTAL), SUM(REDONDEO), SUM(INTERESES), SUM(SALDO_ANTE) FROM Liquidacion "
                           "WHERE PROPIETARI = ? AND VENCE = ?",
                           {propietario, vence});
    if (!fila)
        return {};
    return {fila->at(0).toDouble(), fila->at(1).toDouble(), fila->at(2).toDouble(), fila->at(3).toDouble()};
}

std::optional<EdificioDeAplicacion> ConsultasDeTablas::edificioDeAplicacion(int codigo)
{
    const auto fila = Fila(dm_,
                           "SELECT e.PERIODO, b.CBU FROM Edificio e LEFT JOIN Bancos b ON b.CODIGO = e.BANCO "
                           "WHERE e.COD = ?",
                           {codigo});
    if (!fila)
        return std::nullopt;
    return EdificioDeAplicacion{fila->at(0).toInt(), fila->at(1).toString()};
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
    QHash<int, QList<SaldoDeCuenta>> filas;
    if (consulta.isValid() && consulta.bind({}))
        while (consulta.next())
            if (const std::optional<int> propietario = Codigo(consulta.value(0)))
                filas[*propietario] << SaldoDeCuenta{consulta.value(1).toInt(), consulta.value(2).toDouble(),
                                                     consulta.value(3).toDouble(), consulta.value(4).toDouble()};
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
