/*
 * Adds up the four totals of a building's cash statement and words the message for a sum that does
 * not fit its field. TotalesDeCaja lists which amounts form each total, SumaDeCampos adds them as
 * whole ten-thousandths, and FueraDeRango compares the result with the limits of the field's own
 * check.
 */
#include "quor/foundation/datos/TotalesDeCaja.h"

#include "common/Dinero.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/utiles/UtilesImportes.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Why `suma`, named `cifra`, does not fit the field `campo` of the statement `caja` stands on; empty
// when it does.
QString FueraDeRango(const db::Table &caja, const QString &campo, const QString &cifra, qint64 suma)
{
    const db::ColumnCheck &regla = caja.fieldByName(campo)->check();
    if (regla.admits(Dinero::DeDiezmilesimos(suma)))
        return QString();
    return q("%1 del estado de caja del edificio %2, período %3, sumaría %4. Baje los importes que lo forman; no se guardó nada.")
        .arg(cifra, caja.fieldByName(q("EDIFICIO"))->asString(), caja.fieldByName(q("PERIODO"))->asString(),
             ImporteQueNoCabe(Dinero::DeDiezmilesimos(suma), regla.lowest(), regla.highest()));
}

} // namespace

const QList<TotalDeCaja> &TotalesDeCaja()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QList<TotalDeCaja> totales{
        {q("TotalIngresos"), q("Total de ingresos"),
         QStringList{q("SALDO_IN"), q("EXPENSA_IN"), q("INTERES_IN")} + NombresNumerados("INGRESOS", 1, 4)},
        {q("TotalEgresos"), q("Total de egresos"), QStringList{q("GASTOS_OUT")} + NombresNumerados("GASTOS_", 1, 4)},
        {q("TotalACobrar"), q("Total a cobrar"),
         NombresNumerados("EXPENSAACOBRAR", 1, 5) + NombresNumerados("PUNITORIOACOBRAR", 1, 5)
             + QStringList{q("CHEQUESACOBRAR"), q("REINTEGROSACOBRAR")}},
        {q("TotalAPagar"), q("Total a pagar"), {q("CHEQUESAPAGAR"), q("FACTURASAPAGAR")}},
    };
    return totales;
}

std::optional<qint64> SumaDeCampos(const db::Table &tabla, const QStringList &campos)
{
    qint64 total = 0;
    for (const QString &campo : campos) {
        const db::Field *f = tabla.fieldByName(campo);
        if (f->isRefused())
            return std::nullopt;
        // Each amount is converted before it is added, which keeps binary fractions from piling
        // up: 0.1 and 0.2 add as 1000 and 2000 to 3000.
        total += Dinero::ADiezmilesimos(f->asFloat());
    }
    return total;
}

QString TotalDeCajaFueraDeRango(const db::Table &caja, const QStringList &campos)
{
    for (const TotalDeCaja &total : TotalesDeCaja()) {
        if (!campos.isEmpty() && !campos.contains(total.campo))
            continue;
        const std::optional<qint64> suma = SumaDeCampos(caja, total.sumandos);
        // A total with a refused amount has no sum, so it gives no message and the loop goes on to
        // the next. The name is lowered to follow the article: "El total de egresos".
        if (const QString fuera = suma ? FueraDeRango(caja, total.campo, q("El ") + total.nombre.toLower(), *suma) : QString();
            !fuera.isEmpty())
            return fuera;
    }
    return QString();
}

QString SumaDeCajaFueraDeRango(const db::Table &caja, const QString &campo, qint64 suma)
{
    // Without a display name, the field's own name stands in the message.
    return FueraDeRango(caja, campo, campo, suma);
}
