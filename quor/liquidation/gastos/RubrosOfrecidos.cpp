/*
 * Builds the lists of rubros that windows offer, each as a code with its description. The three
 * public functions share one walk over the table and differ only in the test they pass to it,
 * which sees the description alone. The rows keep the order in which the table gives them.
 */
#include "quor/liquidation/gastos/RubrosOfrecidos.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/liquidation/planilla/RubrosDePlanilla.h"

#include <QStringList>

#include <functional>

namespace {

// `leidos` may be null; when given, it is the way to tell a list cut short by a failed read from a
// complete one, even an empty one.
QList<RubroOfrecido> Rubros(db::Table &rubros, bool *leidos, const std::function<bool(const QString &)> &ofrecido)
{
    QList<RubroOfrecido> lista;
    const bool enteros = RecorrerFilasOAvisar(rubros, LaListaDeRubros(), [&](db::Table &t) {
        const QString descripcion = t.fieldByName(QStringLiteral("DESCRIPCION"))->asString();
        if (ofrecido(descripcion))
            lista.append({int(t.fieldByName(QStringLiteral("CODIGO"))->asInteger()), descripcion});
    });
    if (leidos)
        *leidos = enteros;
    return lista;
}

} // namespace

QList<RubroOfrecido> RubrosDeComprobantes(db::Table &rubros, bool *leidos)
{
    // A voucher goes into a column of the sheet: a rubro the sheet keeps for itself is none of its.
    return Rubros(rubros, leidos, [](const QString &d) { return !RubroReservadoDeLaPlanilla(d.toUpper()); });
}

QList<RubroOfrecido> RubrosDeGastoParticular(db::Table &rubros, bool *leidos)
{
    // The match is exact, case included: "EXPENSAS" is left out, "Expensas" would be offered.
    static const QStringList reservados{
        QStringLiteral("SALDO INICIAL"), QStringLiteral("TRANSPORTE"), QStringLiteral("EXPENSAS"),
        QStringLiteral("PUNITORIOS"), QStringLiteral("TOTAL CUENTA"), QStringLiteral("TOTAL EDIFICIO"),
        QStringLiteral("EXTRACCIONES"), QStringLiteral("DEPOSITOS")};
    return Rubros(rubros, leidos, [](const QString &d) { return !reservados.contains(d); });
}

QList<RubroOfrecido> TodosLosRubros(db::Table &rubros, bool *leidos)
{
    return Rubros(rubros, leidos, [](const QString &) { return true; });
}
