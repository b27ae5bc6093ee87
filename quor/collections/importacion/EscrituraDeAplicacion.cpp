#include "quor/collections/importacion/EscrituraDeAplicacion.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"
#include "platform/sys/Clock.h"

namespace {

// A list of thousands of payments names these fields and texts millions of times: as literals
// (u"..."_s) they cost no allocation.
using namespace Qt::Literals::StringLiterals;

} // namespace

FallaDePlanilla NingunPagoAplicado(const QString &motivo)
{
    return {motivo + u"\rNo se aplicó ningún pago."_s};
}

EscrituraDeAplicacion::EscrituraDeAplicacion(db::Database &base)
    : base_(base), hora_(db::FieldCodec::storageOf(sys::Clock::now().time()))
{
    movimiento_ = siguiente(u"SELECT MAX(NroOp) FROM Movimientos"_s, {}) - 1;
}

EscrituraDeAplicacion::~EscrituraDeAplicacion() = default;

void EscrituraDeAplicacion::escribir(const FilaDeCobranza &fila)
{
    using T = FilaDeCobranza::Tabla;
    switch (fila.tabla) {
    case T::Movimientos: movimiento(fila); break;
    case T::CtaCte: entrada(fila); break;
    case T::Saldos: saldo(fila); break;
    default: Q_UNREACHABLE();
    }
    escrito();
}

namespace {

// The fields the writer fills itself, after a row's own.
const QStringList DelMovimiento{u"NroOp"_s, u"Moneda"_s, u"Hora"_s, u"Cerrada"_s};
const QStringList DeLaEntrada{u"NROOP"_s};

// The INSERT of the fields `nombres` into `tabla`.
QString Insercion(const QString &tabla, const QStringList &nombres)
{
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::Database::quoted(tabla), db::Database::quotedList(nombres),
                                                    QStringList(nombres.size(), u"?"_s).join(u", "_s));
}

} // namespace

void EscrituraDeAplicacion::movimiento(const FilaDeCobranza &fila)
{
    db::Statement &sql = sentencia(Forma::Movimiento, fila, DelMovimiento,
                                   [](const QStringList &nombres) { return Insercion(u"Movimientos"_s, nombres); });
    ejecutar(sql, fila.valores, {++movimiento_, 1, hora_, false});
}

void EscrituraDeAplicacion::entrada(const FilaDeCobranza &fila)
{
    const std::pair clave{fila.valor(u"PROPIETARI"_s).toDouble(), fila.valor(u"CUENTA"_s).toDouble()};
    auto ultima = entradas_.find(clave);
    if (ultima == entradas_.end())
        ultima = entradas_.insert(clave, siguiente(u"SELECT MAX(NROOP) FROM CtaCte WHERE PROPIETARI = ? AND CUENTA = ?"_s,
                                                   {clave.first, clave.second}) - 1);
    db::Statement &sql = sentencia(Forma::Entrada, fila, DeLaEntrada,
                                   [](const QStringList &nombres) { return Insercion(u"CtaCte"_s, nombres); });
    ejecutar(sql, fila.valores, {++*ultima});
}

void EscrituraDeAplicacion::saldo(const FilaDeCobranza &fila)
{
    QVariantList valores = fila.valores;
    for (qsizetype k = 0; k < valores.size(); ++k)
        if (fila.nombres->at(k).startsWith(u"SALDO_"_s))
            valores[k] = Dinero::RedondearCentavos(valores.at(k).toDouble());
    if (fila.clave.isEmpty()) {
        ejecutar(sentencia(Forma::SaldoAgregado, fila, {},
                           [](const QStringList &nombres) { return Insercion(u"Saldos"_s, nombres); }),
                 valores, {});
        return;
    }
    // The row is changed only while it still holds the balances the plan was made on, compared in
    // ten-thousandths.
    db::Statement &sql = sentencia(Forma::SaldoCambiado, fila, {}, [](const QStringList &nombres) {
        QStringList asignaciones;
        for (const QString &campo : nombres)
            asignaciones << db::Database::quoted(campo) + u" = ?"_s;
        return u"UPDATE Saldos SET %1 WHERE PROPIETARI = ? AND CUENTA = ? AND ROUND(COALESCE(SALDO_E, 0) * 10000) = ? "
               "AND ROUND(COALESCE(SALDO_I, 0) * 10000) = ? AND ROUND(COALESCE(SALDO_G, 0) * 10000) = ?"_s
            .arg(asignaciones.join(u", "_s));
    });
    const int cambiadas = ejecutar(sql, valores,
                                   {fila.clave.at(0), fila.clave.at(1), Dinero::ADiezmilesimos(fila.antesE),
                                    Dinero::ADiezmilesimos(fila.antesI), Dinero::ADiezmilesimos(fila.antesG)});
    if (cambiadas == 1)
        return;
    const bool existe = base_.scalar(u"SELECT 1 FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"_s, fila.clave).value_or(QVariant()).isValid();
    throw FallaDePlanilla{u"El saldo del propietario %1 en la cuenta %2"_s.arg(fila.clave.at(0).toString(), fila.clave.at(1).toString())
                          + (existe ? u" fue modificado por otro usuario; no se imputó nada."_s : u" ya no existe; no se imputó nada."_s)};
}

db::Statement &EscrituraDeAplicacion::sentencia(Forma forma, const FilaDeCobranza &fila, const QStringList &propios,
                                                const std::function<QString(const QStringList &)> &armar)
{
    for (const Sentencia &hecha : sentencias_)
        if (hecha.forma == forma && hecha.nombres == fila.nombres)
            return *hecha.sql;
    auto sql = std::make_unique<db::Statement>(base_, armar(*fila.nombres + propios));
    if (!sql->isValid())
        throw NingunPagoAplicado(sql->error().message);
    sentencias_.push_back({forma, fila.nombres, std::move(sql)});
    return *sentencias_.back().sql;
}

int EscrituraDeAplicacion::ejecutar(db::Statement &sql, const QVariantList &valores, std::initializer_list<QVariant> propios)
{
    QVariantList todos;
    todos.reserve(valores.size() + qsizetype(propios.size()));
    for (const QVariant &valor : valores)
        todos << guardado(valor);
    for (const QVariant &valor : propios)
        todos << valor;
    if (!sql.bind(todos) || !sql.exec())
        throw NingunPagoAplicado(sql.error().message);
    return sql.changedRows();
}

QVariant EscrituraDeAplicacion::guardado(const QVariant &valor)
{
    if (valor.typeId() != QMetaType::QDate)
        return valor;
    if (valor != fecha_) {
        fecha_ = valor;
        fechaGuardada_ = db::FieldCodec::storageOf(valor);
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
