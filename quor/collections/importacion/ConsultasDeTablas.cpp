#include "quor/collections/importacion/ConsultasDeTablas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The first row that `sql` selects with its values bound in order, or nothing. Each look-up is
// one row by key, read on the folder's own connection: a file of thousands of payments makes as
// many look-ups, each reusing its prepared statement.
std::optional<QVariantList> Fila(TDM1 &dm, const char *sql, const QVariantList &valores)
{
    db::Statement consulta(*dm.Database1, q(sql));
    if (!consulta.isValid() || !consulta.bind(valores) || !consulta.next())
        return std::nullopt;
    QVariantList fila;
    for (int c = 0; c < consulta.columnCount(); ++c)
        fila << consulta.value(c);
    return fila;
}

QDate Fecha(const QVariant &guardada)
{
    return db::FieldCodec::fromStorage(db::FieldType::Date, guardada).toDate();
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
    const auto fila = Fila(dm_, "SELECT NOMBRE, UNIDAD FROM Propieta WHERE COD = ?", {codigo});
    if (!fila)
        return std::nullopt;
    return PropietarioDeCobranza{fila->at(0).toString(), fila->at(1).toString()};
}

std::optional<EdificioDeCobranza> ConsultasDeTablas::edificio(int codigo)
{
    const auto fila = Fila(dm_, "SELECT BANCO, INTXEXP, REDONDEO FROM Edificio WHERE COD = ?", {codigo});
    if (!fila)
        return std::nullopt;
    return EdificioDeCobranza{fila->at(0).toDouble(), fila->at(1).toDouble(), fila->at(2).toBool()};
}

std::optional<ComisionDeBoleta> ConsultasDeTablas::comisionDeBoleta(double codigo)
{
    const auto fila = Fila(dm_, "SELECT COMISION, MONTO_MINIMO, COMISION_MINIMA FROM Bancos WHERE CODIGO = ?", {codigo});
    if (!fila)
        return std::nullopt;
    return ComisionDeBoleta{fila->at(0).toDouble(), fila->at(1).toDouble(), fila->at(2).toDouble()};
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
    db::Statement consulta(*dm_.Database1,
                           q("SELECT CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? ORDER BY CUENTA"));
    QList<SaldoDeCuenta> filas;
    if (consulta.isValid() && consulta.bind({propietario}))
        while (consulta.next())
            filas << SaldoDeCuenta{consulta.value(0).toInt(), consulta.value(1).toDouble(), consulta.value(2).toDouble(),
                                   consulta.value(3).toDouble()};
    if (consulta.error().isError())
        throw FallaDePlanilla{consulta.error().message};
    return filas;
}

std::optional<QString> ConsultasDeTablas::cuenta(int edificio, int numero)
{
    const auto fila = Fila(dm_, "SELECT NOMBRE FROM Accounts WHERE EDIFICIO = ? AND NUMERO = ? AND (CTACTE IS NULL OR CTACTE = ?)",
                           {edificio, numero, false});
    if (!fila)
        return std::nullopt;
    return fila->at(0).toString();
}
