#include "quor/collections/importacion/EscrituraDeAplicacion.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"
#include "platform/sys/Clock.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const auto Pesos = &Dinero::DeDiezmilesimos;

// The INSERT of the fields `nombres` into `tabla`.
QString Insercion(const QString &tabla, const QStringList &nombres)
{
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::Database::quoted(tabla), db::Database::quotedList(nombres),
                                                    QStringList(nombres.size(), u"?"_s).join(u", "_s));
}

const QStringList CamposDeMovimiento{u"Periodo"_s, u"Edificio"_s, u"Fecha"_s,   u"Cuenta"_s, u"Subcuenta"_s,
                                     u"Detalle"_s, u"Haber"_s,    u"Ref"_s,     u"Columna"_s, u"NroOp"_s,
                                     u"Moneda"_s,  u"Hora"_s,     u"Cerrada"_s};
// Every entry fills the same fields, those of another kind of entry left empty: the amount fields
// go in the order of EntradaDeAplicacion::Clase.
const QStringList CamposDeEntrada{u"PROPIETARI"_s, u"FECHA"_s,     u"CUENTA"_s,   u"CONCEPTO"_s, u"GASTOS_DES"_s,
                                  u"INTERES_PA"_s, u"EXPENSA_H"_s, u"GASTOS_H"_s, u"GASTOS_D"_s, u"EXPENSA_S"_s,
                                  u"INTERES_AC"_s, u"GASTOS_S"_s,  u"TOTAL"_s,    u"NROOP"_s};
constexpr int ImportesDeEntrada = 4;
const QStringList CamposDeSaldoNuevo{u"PROPIETARI"_s, u"CUENTA"_s,  u"EDIFICIO"_s, u"DESCRIPCIO"_s, u"LEGALES"_s,
                                     u"FECHA"_s,      u"SALDO_E"_s, u"SALDO_I"_s,  u"SALDO_G"_s};
const QString InsercionDeMovimiento = Insercion(u"Movimientos"_s, CamposDeMovimiento);
const QString InsercionDeEntrada = Insercion(u"CtaCte"_s, CamposDeEntrada);
const QString InsercionDeSaldo = Insercion(u"Saldos"_s, CamposDeSaldoNuevo);

// The row is changed only while it still holds the balances the plan was made on, compared in
// ten-thousandths.
const QString CambioDeSaldo =
    u"UPDATE Saldos SET %1 WHERE PROPIETARI = ? AND CUENTA = ? AND ROUND(COALESCE(SALDO_E, 0) * 10000) = ? "
    "AND ROUND(COALESCE(SALDO_I, 0) * 10000) = ? AND ROUND(COALESCE(SALDO_G, 0) * 10000) = ?"_s
        .arg(db::Database::quotedList({u"FECHA"_s, u"SALDO_E"_s, u"SALDO_I"_s, u"SALDO_G"_s}, u" = ?"_s));

double Centavos(qint64 saldo)
{
    return Dinero::RedondearCentavos(Pesos(saldo));
}

} // namespace

FallaDePlanilla NingunPagoAplicado(const QString &motivo)
{
    return {motivo + u"\rNo se aplicó ningún pago."_s};
}

EscrituraDeAplicacion::EscrituraDeAplicacion(db::Database &base)
    : base_(base), hora_(db::FieldCodec::storageOf(sys::Clock::now().time())), falso_(db::FieldCodec::storageOf(false))
{
    movimiento_ = siguiente(u"SELECT MAX(NroOp) FROM Movimientos"_s, {}) - 1;
}

EscrituraDeAplicacion::~EscrituraDeAplicacion() = default;

void EscrituraDeAplicacion::escribir(const FilasDeAplicacion &filas)
{
    for (const MovimientoDeAplicacion &m : filas.movimientos) {
        movimiento(m);
        escrito();
    }
    for (const EntradaDeAplicacion &e : filas.entradas) {
        entrada(e);
        escrito();
    }
    for (const SaldoEnCurso &s : filas.saldos) {
        saldo(s);
        escrito();
    }
}

void EscrituraDeAplicacion::movimiento(const MovimientoDeAplicacion &m)
{
    valores_.clear();
    valores_ << m.periodo << m.edificio << guardada(m.fecha) << m.cuenta
             << (m.rubro.isEmpty() ? QVariant() : QVariant(m.rubro)) << m.detalle << Pesos(m.haber) << m.propietario
             << m.columna << ++movimiento_ << 1 << hora_ << falso_;
    ejecutar(preparada(insertarMovimiento_, InsercionDeMovimiento));
}

void EscrituraDeAplicacion::entrada(const EntradaDeAplicacion &e)
{
    const std::pair clave{e.propietario, e.cuenta};
    auto ultima = entradas_.find(clave);
    if (ultima == entradas_.end())
        ultima = entradas_.insert(
            clave, siguiente(u"SELECT MAX(NROOP) FROM CtaCte WHERE PROPIETARI = ? AND CUENTA = ?"_s, {e.propietario, e.cuenta}) - 1);
    using Clase = EntradaDeAplicacion::Clase;
    const bool deGastos = e.clase == Clase::PagoDeGastos || e.clase == Clase::CargoDeGastos;
    valores_.clear();
    valores_ << e.propietario << guardada(e.fecha) << e.cuenta << e.concepto << (deGastos ? QVariant(e.gastos) : QVariant());
    for (int k = 0; k < ImportesDeEntrada; ++k)
        valores_ << (k == int(e.clase) ? QVariant(Pesos(e.importe)) : QVariant());
    valores_ << Pesos(e.e) << Pesos(e.i) << Pesos(e.g) << Pesos(e.e + e.i + e.g) << ++*ultima;
    ejecutar(preparada(insertarEntrada_, InsercionDeEntrada));
}

void EscrituraDeAplicacion::saldo(const SaldoEnCurso &s)
{
    valores_.clear();
    if (s.nuevo) {
        valores_ << s.propietario << s.cuenta() << s.edificio << s.descripcion << falso_ << guardada(s.fecha)
                 << Centavos(s.e) << Centavos(s.i) << Centavos(s.g);
        ejecutar(preparada(agregarSaldo_, InsercionDeSaldo));
        return;
    }
    valores_ << guardada(s.fecha) << Centavos(s.e) << Centavos(s.i) << Centavos(s.g) << s.propietario << s.cuenta()
             << Dinero::ADiezmilesimos(s.leido.saldoE) << Dinero::ADiezmilesimos(s.leido.saldoI)
             << Dinero::ADiezmilesimos(s.leido.saldoG);
    if (ejecutar(preparada(cambiarSaldo_, CambioDeSaldo)) == 1)
        return;
    const bool existe = base_.scalar(u"SELECT 1 FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"_s, {s.propietario, s.cuenta()})
                            .value_or(QVariant())
                            .isValid();
    throw FallaDePlanilla{u"El saldo del propietario %1 en la cuenta %2"_s.arg(s.propietario).arg(s.cuenta())
                          + (existe ? u" fue modificado por otro usuario; no se imputó nada."_s : u" ya no existe; no se imputó nada."_s)};
}

db::Statement &EscrituraDeAplicacion::preparada(std::unique_ptr<db::Statement> &sentencia, const QString &sql)
{
    if (!sentencia) {
        auto preparada = std::make_unique<db::Statement>(base_, sql);
        if (!preparada->isValid())
            throw NingunPagoAplicado(preparada->error().message);
        sentencia = std::move(preparada);
    }
    return *sentencia;
}

int EscrituraDeAplicacion::ejecutar(db::Statement &sql)
{
    if (!sql.bind(valores_) || !sql.exec())
        throw NingunPagoAplicado(sql.error().message);
    return sql.changedRows();
}

const QVariant &EscrituraDeAplicacion::guardada(const QDate &fecha)
{
    if (fecha != fecha_ || !fechaGuardada_.isValid()) {
        fecha_ = fecha;
        fechaGuardada_ = db::FieldCodec::storageOf(fecha);
    }
    return fechaGuardada_;
}

void EscrituraDeAplicacion::escrito()
{
    db::Error error;
    if (base_.injectedFailure(db::Database::FailurePoint::Post, &error))
        throw NingunPagoAplicado(error.message);
}

double EscrituraDeAplicacion::siguiente(const QString &sql, const QVariantList &valores)
{
    db::Error error;
    const std::optional<QVariant> ultimo = base_.scalar(sql, valores, &error);
    if (!ultimo)
        throw NingunPagoAplicado(error.message);
    return ultimo->toDouble() + 1;
}
