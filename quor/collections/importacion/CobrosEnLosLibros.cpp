#include "quor/collections/importacion/CobrosEnLosLibros.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/collections/schema/TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/Database.h"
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

std::optional<CobrosDelDia> CobrosEnLosLibros(db::Database &base, const QList<DiasDePropietario> &dias, db::Error *error)
{
    const std::optional<EntradasNombradas> nombradas = LeerEntradasNombradas(base, dias, error);
    if (!nombradas)
        return std::nullopt;
    // Only what an entry pays counts: a debit, a balance or a surcharge charged (a negative
    // interest paid) is no collection.
    const auto pagado = [](const char *campo) {
        return QStringLiteral("(CASE WHEN \"%1\" > 0 THEN \"%1\" ELSE 0 END)").arg(QLatin1String(campo));
    };
    const db::TableLayout cuentas = TablaCtaCte();
    // In one order on every engine, so that the likeness takes the same entries of a day.
    const QString sql = QStringLiteral("SELECT \"PROPIETARI\", \"FECHA\", %2, %3, %4, \"REF\", \"CUENTA\", \"NROOP\", \"CLASE\" FROM %1 "
                                       "WHERE \"PROPIETARI\" IN (%5) AND \"FECHA\" BETWEEN ? AND ? AND %2 + %3 + %4 > 0 "
                                       "ORDER BY \"PROPIETARI\", \"FECHA\", \"CUENTA\", \"NROOP\"")
                            .arg(db::Database::quoted(cuentas.name), pagado("EXPENSA_H"), pagado("INTERES_PA"),
                                 pagado("GASTOS_H"), QStringLiteral("%1"));
    const db::StoredColumn cobrados[] = {{cuentas, QStringLiteral("EXPENSA_H")}, {cuentas, QStringLiteral("INTERES_PA")},
                                         {cuentas, QStringLiteral("GASTOS_H")}};
    // The numbers that name the entry, as their fields read them: one its column does not keep (a
    // fraction, a sign) is told and names nothing, never the number next to it. The owner is one
    // the reading asked for by its code.
    const db::StoredColumn numeros[] = {{cuentas, QStringLiteral("REF")}, {cuentas, QStringLiteral("CUENTA")},
                                        {cuentas, QStringLiteral("NROOP")}};
    CobrosDelDia cobros;
    const auto cobro = [&](const db::Statement &consulta, int propietario, const QDate &dia) {
        const auto fila = [&] {
            return db::rowNamedByKey({QStringLiteral("PROPIETARI"), QStringLiteral("CUENTA"), QStringLiteral("NROOP")},
                                     {consulta.value(0), consulta.value(6), consulta.value(7)});
        };
        const QVariant leidos[] = {numeros[0].read(consulta.value(5), fila), numeros[1].read(consulta.value(6), fila),
                                   numeros[2].read(consulta.value(7), fila)};
        if (leidos[1].isNull() || leidos[2].isNull())
            return;
        const std::optional<qint64> recibo = CobroDeLaEntrada(consulta.value(8), leidos[0].toLongLong());
        const int cuenta = int(leidos[1].toLongLong());
        const qint64 operacion = leidos[2].toLongLong();
        if (!recibo)
            return;
        if (const auto deSusPagos = nombradas->constFind(propietario);
            *recibo == 0 && deSusPagos != nombradas->cend() && deSusPagos->contains({cuenta, operacion}))
            return;
        qint64 pagado = 0;
        for (int c = 0; c < 3; ++c)
            pagado += Dinero::ADiezmilesimos(cobrados[c].amount(consulta.value(2 + c), fila));
        // An entry whose payment reads as empty pays nothing.
        if (pagado > 0)
            cobros[propietario].append({dia, pagado, *recibo, cuenta});
    };
    if (!LeerPorPropietarios(base, sql, dias, cobro, error))
        return std::nullopt;
    return cobros;
}
