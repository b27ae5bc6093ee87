#include "quor/collections/importacion/CobrosEnLosLibros.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/collections/schema/TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/storage/StoredNumber.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

namespace {

// What a payment may be like of an entry of kind `clase` (empty: an earlier version's) and receipt
// number `ref`: CobroEnLaCuenta::recibo, nothing when the entry collects for no payment.
std::optional<qint64> CobroDeLaEntrada(const QVariant &clase, qint64 ref)
{
    if (clase.isNull())
        return ref > 0 ? ref : 0;
    switch (ClaseDeEntrada(clase.toInt())) {
    case ClaseDeEntrada::PagoDeRed:
        return 0;
    case ClaseDeEntrada::ReciboDeCaja:
        return ref;
    case ClaseDeEntrada::CobranzaMasiva:
        return CobranzaMasivaDelDia;
    case ClaseDeEntrada::Cargo:
    case ClaseDeEntrada::SaldoInicial:
    case ClaseDeEntrada::Pasaje:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<CobrosDelDia> CobrosEnLosLibros(db::Database &base, const QSet<int> &propietarios, const QDate &desde,
                                              const QDate &hasta, db::Error *error)
{
    const std::optional<EntradasNombradas> nombradas = LeerEntradasNombradas(base, propietarios, desde, hasta, error);
    if (!nombradas)
        return std::nullopt;
    // Only what an entry pays counts: a debit, a balance or a surcharge charged (a negative
    // interest paid) is no collection.
    const auto pagado = [](const char *campo) {
        return QStringLiteral("(CASE WHEN \"%1\" > 0 THEN \"%1\" ELSE 0 END)").arg(QLatin1String(campo));
    };
    const db::TableLayout cuentas = TablaCtaCte();
    // In one order on every engine, so that the likeness takes the same entries of a day.
    db::Statement consulta(base, QStringLiteral("SELECT \"PROPIETARI\", \"FECHA\", %2, %3, %4, \"REF\", \"CUENTA\", \"NROOP\", \"CLASE\" FROM %1 "
                                                "WHERE \"FECHA\" BETWEEN ? AND ? AND %2 + %3 + %4 > 0 "
                                                "ORDER BY \"PROPIETARI\", \"FECHA\", \"CUENTA\", \"NROOP\"")
                                     .arg(db::Database::quoted(cuentas.name), pagado("EXPENSA_H"),
                                          pagado("INTERES_PA"), pagado("GASTOS_H")));
    const db::StoredColumn cobrados[] = {{cuentas, QStringLiteral("EXPENSA_H")}, {cuentas, QStringLiteral("INTERES_PA")},
                                         {cuentas, QStringLiteral("GASTOS_H")}};
    CobrosDelDia cobros;
    if (consulta.isValid() && consulta.bind({desde, hasta})) {
        // Only the owners asked for are kept: a month's entries of the whole office would be held
        // for nothing.
        while (consulta.next()) {
            const int propietario = qRound(consulta.value(0).toDouble());
            if (!propietarios.contains(propietario))
                continue;
            const std::optional<qint64> recibo = CobroDeLaEntrada(consulta.value(8), qRound64(consulta.value(5).toDouble()));
            const int cuenta = qRound(consulta.value(6).toDouble());
            const qint64 operacion = qRound64(consulta.value(7).toDouble());
            if (!recibo || (*recibo == 0 && nombradas->value(propietario).contains({cuenta, operacion})))
                continue;
            const auto fila = [&] {
                return QStringLiteral("de PROPIETARI %1, CUENTA %2, NROOP %3").arg(propietario).arg(cuenta).arg(operacion);
            };
            qint64 pagado = 0;
            for (int c = 0; c < 3; ++c)
                pagado += Dinero::ADiezmilesimos(cobrados[c].amount(consulta.value(2 + c), fila));
            // An entry whose payment reads as empty pays nothing.
            if (pagado > 0)
                cobros[propietario].append(
                    {db::FieldCodec::fromStorage(db::FieldType::Date, consulta.value(1)).toDate(), pagado, *recibo, cuenta});
        }
        if (!consulta.error().isError())
            return cobros;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}
