#include "quor/collections/importacion/CobrosEnLosLibros.h"

#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/collections/schema/TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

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
    db::Statement consulta(base, QStringLiteral("SELECT \"PROPIETARI\", \"FECHA\", %2, %3, %4, \"REF\", \"CUENTA\", \"NROOP\" FROM %1 "
                                                "WHERE \"FECHA\" BETWEEN ? AND ? AND %2 + %3 + %4 > 0 "
                                                "ORDER BY \"PROPIETARI\", \"FECHA\", \"CUENTA\", \"NROOP\"")
                                     .arg(db::Database::quoted(cuentas.name), pagado("EXPENSA_H"),
                                          pagado("INTERES_PA"), pagado("GASTOS_H")));
    const db::StoredColumn cobrados[] = {{cuentas, QStringLiteral("EXPENSA_H")}, {cuentas, QStringLiteral("INTERES_PA")},
                                         {cuentas, QStringLiteral("GASTOS_H")}};
    // The numbers that name the entry, as their fields read them: one its column does not keep (a
    // fraction, a sign) is told and names nothing, never the number next to it.
    const db::StoredColumn numeros[] = {{cuentas, QStringLiteral("PROPIETARI")}, {cuentas, QStringLiteral("REF")},
                                        {cuentas, QStringLiteral("CUENTA")}, {cuentas, QStringLiteral("NROOP")}};
    CobrosDelDia cobros;
    if (consulta.isValid() && consulta.bind({desde, hasta})) {
        // Only the owners asked for are kept: a month's entries of the whole office would be held
        // for nothing.
        while (consulta.next()) {
            const auto fila = [&] {
                return db::rowNamedByKey({QStringLiteral("PROPIETARI"), QStringLiteral("CUENTA"), QStringLiteral("NROOP")},
                                         {consulta.value(0), consulta.value(6), consulta.value(7)});
            };
            const QVariant leidos[] = {numeros[0].read(consulta.value(0), fila), numeros[1].read(consulta.value(5), fila),
                                       numeros[2].read(consulta.value(6), fila), numeros[3].read(consulta.value(7), fila)};
            if (leidos[0].isNull() || leidos[2].isNull() || leidos[3].isNull())
                continue;
            const int propietario = int(leidos[0].toLongLong());
            if (!propietarios.contains(propietario))
                continue;
            const qint64 recibo = leidos[1].toLongLong();
            const int cuenta = int(leidos[2].toLongLong());
            const qint64 operacion = leidos[3].toLongLong();
            if (recibo == 0 && nombradas->value(propietario).contains({cuenta, operacion}))
                continue;
            qint64 pagado = 0;
            for (int c = 0; c < 3; ++c)
                pagado += Dinero::ADiezmilesimos(cobrados[c].amount(consulta.value(2 + c), fila));
            // An entry whose payment reads as empty pays nothing.
            if (pagado > 0)
                cobros[propietario].append(
                    {db::FieldCodec::fromStorage(db::FieldType::Date, consulta.value(1)).toDate(), pagado, recibo, cuenta});
        }
        if (!consulta.error().isError())
            return cobros;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}
