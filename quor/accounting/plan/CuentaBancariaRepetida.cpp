/*
 * Looks for another bank account with the number or code given and words it for the user. One
 * filtered cursor walk keeps the first match that isn't the caller's own row; a query on Edificio
 * then supplies the building's name. Nothing is written, and a failed building query throws.
 */
#include "quor/accounting/plan/CuentaBancariaRepetida.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Database.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QString CuentaBancariaRepetida(TDM1 &dm, int numero, const QString &codigo, const std::optional<std::pair<int, int>> &propia)
{
    const QString filtro = q("(CtaCte = True) and ((Numero = %1) or (Codigo = %2))").arg(NumeroDeFiltro(numero), TextoDeFiltro(codigo));
    CursorPropio cuentas(dm.Accounts->database(), dm.Accounts->tableName(), filtro);
    std::optional<std::pair<int, int>> otra;
    QString nombre;
    RecorrerFilas(cuentas, q("las cuentas bancarias"), [&](db::Table &t) {
        const std::pair<int, int> clave{int(t.fieldByName(q("EDIFICIO"))->asInteger()), int(t.fieldByName(q("NUMERO"))->asInteger())};
        // An empty `propia` differs from every key, so a new row skips no match. Key and name are
        // copied out because they are used after the walk.
        if (!otra && clave != propia) {
            otra = clave;
            nombre = t.fieldByName(q("NOMBRE"))->asString();
        }
    });
    if (!otra)
        return QString();
    db::Error error;
    const std::optional<QVariant> edificio =
        dm.Database1->scalar(q("SELECT NOMBRE FROM Edificio WHERE COD = ?"), {otra->first}, &error);
    if (error.isError())
        throw FallaDePlanilla{NoSePudoLeer(q("el consorcio %1").arg(otra->first), error.message)};
    // A missing building row or a null name still yields a readable text, built from the
    // building's code.
    const QString deEdificio = edificio && !edificio->isNull() ? edificio->toString() : q("el consorcio %1").arg(otra->first);
    return q("%1 (\"%2\", de %3)").arg(otra->second).arg(nombre, deEdificio);
}
