#include "quor/collections/importacion/EscrituraDeAplicacion.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"

namespace {

// A list of thousands of payments names these fields and texts millions of times: as literals
// (u"..."_s) they cost no allocation.
using namespace Qt::Literals::StringLiterals;

using Campos = FilaDeCobranza::Campos;

} // namespace

EscrituraDeAplicacion::EscrituraDeAplicacion(db::Database &base) : base_(base), hora_(sys::Clock::now().time())
{
    movimiento_ = siguiente(u"SELECT MAX(NroOp) FROM Movimientos"_s, {}) - 1;
}

void EscrituraDeAplicacion::escribir(const FilaDeCobranza &fila)
{
    using T = FilaDeCobranza::Tabla;
    switch (fila.tabla) {
    case T::Movimientos: movimiento(fila.campos); break;
    case T::CtaCte: entrada(fila.campos); break;
    case T::Saldos: saldo(fila); break;
    default: Q_UNREACHABLE();
    }
    escrito();
}

void EscrituraDeAplicacion::movimiento(const Campos &campos)
{
    insertar(u"Movimientos"_s, campos,
             {{u"NroOp"_s, ++movimiento_}, {u"Moneda"_s, 1}, {u"Hora"_s, hora_}, {u"Cerrada"_s, false}});
}

void EscrituraDeAplicacion::entrada(const Campos &campos)
{
    double propietario = 0, cuenta = 0;
    for (const auto &[campo, valor] : campos) {
        if (campo == u"PROPIETARI"_s)
            propietario = valor.toDouble();
        else if (campo == u"CUENTA"_s)
            cuenta = valor.toDouble();
    }
    const std::pair clave{propietario, cuenta};
    if (!entradas_.contains(clave))
        entradas_.insert(clave, siguiente(u"SELECT MAX(NROOP) FROM CtaCte WHERE PROPIETARI = ? AND CUENTA = ?"_s,
                                          {propietario, cuenta}) - 1);
    insertar(u"CtaCte"_s, campos, {{u"NROOP"_s, ++entradas_[clave]}});
}

void EscrituraDeAplicacion::saldo(const FilaDeCobranza &fila)
{
    Campos campos;
    for (const auto &[campo, valor] : fila.campos)
        campos << std::pair{campo, campo.startsWith(u"SALDO_"_s) ? QVariant(Dinero::RedondearCentavos(valor.toDouble())) : valor};
    if (fila.clave.isEmpty()) {
        insertar(u"Saldos"_s, campos);
        return;
    }
    // The row is changed only while it still holds the balances the plan was made on, compared in
    // ten-thousandths.
    QVariantList valores;
    for (const auto &[campo, valor] : std::as_const(campos))
        valores << valor;
    valores << fila.clave << Dinero::ADiezmilesimos(fila.antesE) << Dinero::ADiezmilesimos(fila.antesI)
            << Dinero::ADiezmilesimos(fila.antesG);
    const QString &sql = sentencia(u"UPDATE Saldos"_s, {&campos}, [&](const QStringList &nombres) {
        QStringList asignaciones;
        for (const QString &campo : nombres)
            asignaciones << db::Database::quoted(campo) + u" = ?"_s;
        return u"UPDATE Saldos SET %1 WHERE PROPIETARI = ? AND CUENTA = ? AND ROUND(COALESCE(SALDO_E, 0) * 10000) = ? "
               "AND ROUND(COALESCE(SALDO_I, 0) * 10000) = ? AND ROUND(COALESCE(SALDO_G, 0) * 10000) = ?"_s
            .arg(asignaciones.join(u", "_s));
    });
    db::Error error;
    int cambiadas = 0;
    if (!base_.execute(sql, valores, &error, &cambiadas))
        throw FallaDePlanilla{error.message};
    if (cambiadas == 1)
        return;
    const bool existe = base_.scalar(u"SELECT 1 FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"_s, fila.clave).value_or(QVariant()).isValid();
    throw FallaDePlanilla{u"El saldo del propietario %1 en la cuenta %2"_s.arg(fila.clave.at(0).toString(), fila.clave.at(1).toString())
                          + (existe ? u" fue modificado por otro usuario; no se imputó nada."_s : u" ya no existe; no se imputó nada."_s)};
}

void EscrituraDeAplicacion::insertar(const QString &tabla, const Campos &campos, const Campos &propios)
{
    QVariantList valores;
    valores.reserve(campos.size() + propios.size());
    for (const Campos *parte : {&campos, &propios})
        for (const auto &[campo, valor] : *parte)
            valores << valor;
    ejecutar(sentencia(tabla, {&campos, &propios}, [&](const QStringList &nombres) {
                 return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::Database::quoted(tabla), db::Database::quotedList(nombres),
                                                                 QStringList(nombres.size(), u"?"_s).join(u", "_s));
             }),
             valores);
}

const QString &EscrituraDeAplicacion::sentencia(const QString &clase, std::initializer_list<const Campos *> partes,
                                                const std::function<QString(const QStringList &)> &armar)
{
    // The key is the statement's kind and its fields, which repeat over the whole list: built in
    // one piece, as it is made for every row.
    qsizetype largo = clase.size();
    for (const Campos *parte : partes)
        for (const auto &campo : *parte)
            largo += campo.first.size() + 1;
    QString forma;
    forma.reserve(largo);
    forma += clase;
    for (const Campos *parte : partes)
        for (const auto &campo : *parte) {
            forma += u';';
            forma += campo.first;
        }
    auto sql = sentencias_.constFind(forma);
    if (sql == sentencias_.cend()) {
        QStringList nombres;
        for (const Campos *parte : partes)
            for (const auto &campo : *parte)
                nombres << campo.first;
        sql = sentencias_.insert(forma, armar(nombres));
    }
    return *sql;
}

void EscrituraDeAplicacion::ejecutar(const QString &sql, const QVariantList &valores)
{
    db::Error error;
    if (!base_.execute(sql, valores, &error))
        throw FallaDePlanilla{error.message};
}

void EscrituraDeAplicacion::escrito()
{
    db::Error error;
    if (base_.injectedFailure(db::Database::FailurePoint::Post, &error))
        throw FallaDePlanilla{error.message};
}

double EscrituraDeAplicacion::siguiente(const QString &sql, const QVariantList &valores)
{
    db::Error error;
    const std::optional<QVariant> ultimo = base_.scalar(sql, valores, &error);
    if (!ultimo)
        throw FallaDePlanilla{error.message};
    return ultimo->toDouble() + 1;
}
