/*
 * Finds an account that clashes with the one being accepted and words the refusal. A filtered walk
 * picks one clash, preferring a bank account with the same number over a match by code alone, and
 * Nombrada adds the building's name for the message. The table is only read, so the caller must
 * post in the same transaction if the answer is to hold.
 */
#include "quor/accounting/plan/CuentaRepetida.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Database.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct Otra {
    std::pair<int, int> clave;
    QString nombre;
    bool numeroBancario = false; // a bank account whose number is the one asked for
};

// "1000 (\"Banco Nación\", de Consorcio Uno)".
QString Nombrada(TDM1 &dm, const Otra &otra)
{
    db::Error error;
    const std::optional<QVariant> edificio =
        dm.Database1->scalar(q("SELECT NOMBRE FROM Edificio WHERE COD = ?"), {otra.clave.first}, &error);
    if (error.isError())
        throw FallaDePlanilla{NoSePudoLeer(q("el consorcio %1").arg(otra.clave.first), error.message)};
    const QString deEdificio = edificio && !edificio->isNull() ? edificio->toString() : q("el consorcio %1").arg(otra.clave.first);
    // Both texts go in one arg call, so a "%3" typed inside an account's name isn't taken for a
    // marker.
    return q("%1 (\"%2\", de %3)").arg(otra.clave.second).arg(otra.nombre, deEdificio);
}

} // namespace

Repetida CuentaRepetida(TDM1 &dm, int numero, const QString &codigo, bool bancaria,
                       const std::optional<std::pair<int, int>> &propia)
{
    const QString mismoCodigo = q("(Codigo = %1)").arg(TextoDeFiltro(codigo));
    const QString filtro = bancaria ? q("%1 or ((CtaCte = True) and (Numero = %2))").arg(mismoCodigo, NumeroDeFiltro(numero))
                                    : mismoCodigo;
    CursorPropio cuentas(dm.Accounts->database(), dm.Accounts->tableName(), filtro);
    std::optional<Otra> otra;
    RecorrerFilas(cuentas, q("las cuentas"), [&](db::Table &t) {
        const std::pair<int, int> clave{int(t.fieldByName(q("EDIFICIO"))->asInteger()), int(t.fieldByName(q("NUMERO"))->asInteger())};
        // An empty `propia` equals no key. Once a number clash is held no later row can replace
        // it.
        if (clave == propia || (otra && otra->numeroBancario))
            return;
        // The number is compared again because the filter also lets through rows that match by
        // code only.
        const bool numeroBancario = bancaria && t.fieldByName(q("CTACTE"))->asBoolean() && clave.second == numero;
        // The first code clash stays until a number clash turns up and takes its place.
        if (!otra || numeroBancario)
            otra = Otra{clave, t.fieldByName(q("NOMBRE"))->asString(), numeroBancario};
    });
    if (!otra)
        return {};
    if (otra->numeroBancario)
        return {q("Ya existe la cuenta bancaria %1: cada cuenta bancaria lleva un número y un código propios.").arg(Nombrada(dm, *otra)),
                true};
    return {q("El código %1 ya es el de la cuenta %2: cada cuenta lleva un código propio.").arg(codigo, Nombrada(dm, *otra)), false};
}
