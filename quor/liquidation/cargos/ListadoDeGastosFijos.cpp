/*
 * Offers the rubros a fixed charge may go under, and writes the same four charges to the owners in
 * view. The rubros are read through a cursor of their own, while the owners are edited on the
 * shared `Propietarios` table, row by row inside one operation. Amount texts are converted during
 * that walk, so a bad one throws before the operation is confirmed.
 */
#include "quor/liquidation/cargos/ListadoDeGastosFijos.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/comun/PosicionGuardada.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QStringList Reservados{q("SALDO INICIAL"), q("TRANSPORTE"), q("EXPENSAS"), q("PUNITORIOS"), q("TOTAL CUENTA"),
                             q("TOTAL EDIFICIO"), q("REINTEGROS"), q("OTROS INGRESOS"), q("OPERACIONES FINANCIERAS"),
                             q("EXPENSAS ADEUDADAS"), q("EXTRACCIONES"), q("DEPOSITOS")};

// Text that is no number and a number the fixed-charge rule rejects both end as FallaDePlanilla;
// the second adds the rule's reason to the message.
double Monto(const QString &texto)
{
    double monto = 0;
    try {
        monto = TextoAImporte(texto);
    } catch (const ErrorConversion &) {
        throw FallaDePlanilla{q("\"%1\" no es un importe válido.").arg(texto)};
    }
    if (const QString rechazo = RechazoDeGastoFijo(monto); !rechazo.isEmpty())
        throw FallaDePlanilla{q("\"%1\" no es un importe válido: %2.").arg(texto, rechazo)};
    return monto;
}

} // namespace

QList<RubroDeGasto> RubrosDeGastosFijos(db::Table &rubros, bool *leidos)
{
    CursorPropio lista(rubros.database(), rubros.tableName(), QString());
    QList<RubroDeGasto> ofrecidos;
    const bool enteros = RecorrerFilasOAvisar(lista, LaListaDeRubros(), [&ofrecidos](db::Table &t) {
        const QString descripcion = t.fieldByName(q("DESCRIPCION"))->asString();
        if (!Reservados.contains(descripcion))
            ofrecidos << RubroDeGasto{int(t.fieldByName(q("CODIGO"))->asInteger()), descripcion};
    });
    if (leidos)
        *leidos = enteros;
    return ofrecidos;
}

int FijarGastosFijos(TDM1 &dm, const GastosFijosComunes &comunes, const QList<std::array<QString, 4>> &importes)
{
    db::Table &propietarios = *dm.Propietarios;
    int escritos = 0;
    {
        // Declared before the operation so that it is destroyed after it: the table's position is
        // dealt with once the operation has ended, confirmed or not.
        PosicionGuardada posicion(propietarios);
        OperacionDePlanilla operacion(dm);
        RecorrerFilas(propietarios, q("los propietarios"), [&](db::Table &) {
            // `escritos` is both the count and the index into `importes`. `value` gives four empty
            // texts past the end, so with 2 rows and 3 owners the third takes amounts of 0.
            const std::array<QString, 4> fila = importes.value(escritos);
            if (!propietarios.edit())
                throw FallaDePlanilla{propietarios.lastError().message};
            for (int n = 0; n < 4; ++n) {
                Poner(propietarios, q("GASTO%1").arg(n + 1).toLatin1().constData(), comunes.descripciones.at(n));
                Poner(propietarios, q("RUBRO%1").arg(n + 1).toLatin1().constData(), comunes.rubros.at(n));
                Poner(propietarios, q("MONTOFIJO%1").arg(n + 1).toLatin1().constData(), Monto(fila.at(n)));
            }
            Grabar(propietarios);
            ++escritos;
        });
        operacion.confirmar();
    }
    return escritos;
}
