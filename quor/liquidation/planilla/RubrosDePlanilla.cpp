/*
 * Feeds the rubro tree and turns a node dropped from it into a line of the current sheet.
 * RubrosDelArbol flattens two levels into one list, where a sub-account belongs to the nearest
 * rubro before it. SoltarEnPlanilla works from the fields of the node and does not look the rubro
 * up again. It reports a refused write by its result, with a message box when there is a text to
 * show, whereas RubrosDelArbol lets FallaDePlanilla out.
 */
#include "quor/liquidation/planilla/RubrosDePlanilla.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/NumeracionDeItems.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QStringList Reservados{q("SALDO INICIAL"), q("TRANSPORTE"), q("EXPENSAS"), q("EXPENSAS ADEUDADAS"),
                             q("PUNITORIOS"), q("REINTEGROS"), q("DEPOSITOS"), q("OTROS INGRESOS"),
                             q("OPERACIONES FINANCIERAS"), q("EXTRACCIONES"), q("TOTAL CUENTA"), q("TOTAL EDIFICIO")};

} // namespace

bool RubroReservadoDeLaPlanilla(const QString &descripcion)
{
    // The whole text must match, case included, so "Expensas" is not reserved.
    return Reservados.contains(descripcion);
}

QList<TMyRecord> RubrosDelArbol(TDM1 &dm)
{
    QList<TMyRecord> nodos;
    RecorrerFilas(*dm.Rubros, LaListaDeRubros(), [&](db::Table &rubros) {
        TMyRecord rubro;
        rubro.Rubro = int(rubros.fieldByName(q("CODIGO"))->asInteger());
        rubro.DescRubro = rubros.fieldByName(q("DESCRIPCION"))->asString();
        // Leaves the callback for this rubro only: its sub-accounts are skipped with it and the
        // walk goes on.
        if (RubroReservadoDeLaPlanilla(rubro.DescRubro))
            return;
        nodos << rubro;
        // Read on a cursor of its own: the shared sub-accounts keep their view.
        CursorPropio cuentas(dm.Database1, dm.Cuentas->tableName(), q("RUBRO = %1").arg(NumeroDeFiltro(rubro.Rubro)),
                             dm.Cuentas->indexName());
        RecorrerFilas(cuentas, q("las cuentas del rubro %1").arg(rubro.Rubro), [&](db::Table &t) {
            // The copy brings the rubro's code along, without which a dropped sub-account could
            // not be filed.
            TMyRecord cuenta = rubro;
            cuenta.Codigo = int(t.fieldByName(q("CODIGO"))->asInteger());
            cuenta.Detalle = t.fieldByName(q("DESCRIPCION"))->asString();
            cuenta.Nivel = 1;
            nodos << cuenta;
        });
    });
    return nodos;
}

bool SoltarEnPlanilla(TDM1 &dm, const TMyRecord &nodo)
{
    db::Table &hoja = *dm.CtaEdificio;
    db::Table &lineas = *dm.Planillas;
    const QVariant edificio = hoja.fieldByName(q("EDIFICIO"))->value();
    const QVariant planilla = hoja.fieldByName(q("PLANILLA"))->value();
    const QVariant cuenta = hoja.fieldByName(q("CUENTA"))->value();
    // A line still being typed is stored first; if its post is refused, nothing is added.
    if (lineas.state() != db::Table::State::Browse && !lineas.post())
        return false;

    double item = NumeracionDeItems::Titulo;
    if (int(nodo.Nivel) != 0) {
        const QVariant ultimo = lineas.maximum(q("ITEM"), q("(Edificio=%1) and (Numero=%2) and (TipoCuenta=%3) and (Rubro=%4)")
                                                              .arg(NumeroDeFiltro(edificio.toDouble()), NumeroDeFiltro(planilla.toDouble()), NumeroDeFiltro(cuenta.toDouble()))
                                                              .arg(NumeroDeFiltro(nodo.Rubro)));
        // A last item of 12.5 rounds to 12 and gives 17; a rubro without lines has a null maximum
        // and gives 5.
        item = NumeracionDeItems::Soltado(ultimo.isNull() ? std::nullopt : std::optional<double>(ultimo.toDouble()));
    } else if (lineas.locate(q("RUBRO"), {nodo.Rubro}) && lineas.fieldByName(q("TITULO"))->asBoolean()) {
        MensajeInformacion(q("Ya existe este título en la planilla"));
        return false;
    }

    // Numbering is off while appending because the item was worked out above; the earlier value
    // returns even when the append is refused.
    const bool numerar = dm.NumerarItems;
    dm.NumerarItems = false;
    const bool agregada = lineas.append();
    dm.NumerarItems = numerar;
    if (!agregada)
        return false;
    try {
        Poner(lineas, "EDIFICIO", edificio);
        Poner(lineas, "NUMERO", planilla);
        Poner(lineas, "TIPOCUENTA", cuenta);
        Poner(lineas, "RUBRO", nodo.Rubro);
        Poner(lineas, "ITEM", item);
        const bool titulo = int(nodo.Nivel) == 0;
        // A title has no code of its own, so CUENTA takes the sheet's account; a sub-account gives
        // its Codigo.
        Poner(lineas, "CUENTA", titulo ? cuenta : QVariant(nodo.Codigo));
        Poner(lineas, "DETALLE", titulo ? nodo.DescRubro : nodo.Detalle);
        Poner(lineas, "TITULO", titulo);
        Grabar(lineas);
    } catch (const FallaDePlanilla &falla) {
        // An empty message is a refusal without words of its own, so no box is shown.
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        return false;
    }
    return true;
}
