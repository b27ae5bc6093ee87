/*
 * Edits the current sheet and its lines directly on the shared tables of the data module, so the
 * row that is current is an input to these functions. Those that walk or insert lines hold display
 * updates through Quietas; those that add a line go through NuevaLinea, which leaves it unposted
 * for the caller to complete and pass to Grabar. The two that rewrite many rows do so inside an
 * OperacionDePlanilla and go back to the starting line by bookmark.
 */
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"

#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/NumeracionDeItems.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Written to NewPlan under the same names as in the lines, so a column added here must exist in
// both tables.
const QStringList CamposFijos = QStringList{q("EDIFICIO"), q("TIPOCUENTA"), q("RUBRO"), q("ITEM"), q("CUENTA"), q("DETALLE")}
                                + NombresNumerados("COL", 1, 10) + QStringList{q("FIJO"), q("TITULO"), q("SUBTOTAL")};

// Display updates of the lines are held while code walks them, whatever happens.
class Quietas
{
public:
    explicit Quietas(db::Table &t) : t_(t) { t_.disableControls(); }
    ~Quietas() { t_.enableControls(); }

private:
    db::Table &t_;
};

// A line of the current sheet appended with the item given, outside the numbering rule.
void NuevaLinea(TDM1 &dm, const QVariant &rubro, double item)
{
    db::Table &lineas = *dm.Planillas;
    db::Table &hoja = *dm.CtaEdificio;
    // The flag is off just for the append and gets its earlier value back before the result is
    // checked, so a refused append cannot leave it changed.
    const bool numerar = dm.NumerarItems;
    dm.NumerarItems = false;
    const bool agregada = lineas.append();
    dm.NumerarItems = numerar;
    if (!agregada)
        throw FallaDePlanilla{lineas.lastError().message};
    Poner(lineas, "EDIFICIO", Valor(hoja, "EDIFICIO"));
    Poner(lineas, "NUMERO", Valor(hoja, "PLANILLA"));
    Poner(lineas, "TIPOCUENTA", Valor(hoja, "CUENTA"));
    Poner(lineas, "RUBRO", rubro);
    Poner(lineas, "ITEM", item);
}

} // namespace

void CopiarConceptosFijos(TDM1 &dm)
{
    db::Table &lineas = *dm.Planillas;
    db::Table &fijos = *dm.NewPlan;
    const QVariant edificio = Valor(*dm.CtaEdificio, "EDIFICIO");
    const QVariant cuenta = Valor(*dm.CtaEdificio, "CUENTA");
    Quietas quietas(lineas);
    const db::Table::Bookmark marca = lineas.bookmark();
    OperacionDePlanilla operacion(dm);
    db::Error error;
    // The old fixed rows go first, in the same operation as the new ones, so a failure further on
    // brings them back.
    if (!dm.Database1->execute(q("DELETE FROM ") + db::Database::quoted(dm.Database1->findTable(q("Newplan.DB")))
                                   + q(" WHERE \"EDIFICIO\" = ? AND \"TIPOCUENTA\" = ?"),
                               {edificio, cuenta}, &error))
        throw FallaDePlanilla{error.message};
    RecorrerFilas(lineas, LasLineasDeLaPlanilla(), [&](db::Table &) {
        if (!lineas.fieldByName(q("FIJO"))->asBoolean())
            return;
        if (!fijos.append())
            throw FallaDePlanilla{fijos.lastError().message};
        // TIPOCUENTA comes from the sheet, so the new rows carry the same key that the DELETE
        // compares.
        for (const QString &campo : CamposFijos)
            Poner(fijos, campo.toLatin1().constData(), campo == q("TIPOCUENTA") ? cuenta : lineas.fieldByName(campo)->value());
        Grabar(fijos);
    });
    operacion.confirmar();
    // The DELETE went past the table object, so its rows are read again here.
    fijos.refresh();
    lineas.gotoBookmark(marca);
}

bool InsertarSubtotal(TDM1 &dm)
{
    db::Table &lineas = *dm.Planillas;
    if (lineas.isEmpty())
        return false;
    // Kept now because the append below makes another row current.
    const QVariant rubro = Valor(lineas, "RUBRO");
    if (lineas.locate(q("EDIFICIO;NUMERO;TIPOCUENTA;RUBRO;ITEM"), {Valor(lineas, "EDIFICIO"), Valor(lineas, "NUMERO"),
                                                                    Valor(lineas, "TIPOCUENTA"), rubro, NumeracionDeItems::Subtotal}))
        return false;
    Quietas quietas(lineas);
    NuevaLinea(dm, rubro, NumeracionDeItems::Subtotal);
    Poner(lineas, "DETALLE", q("Subtotal:"));
    Poner(lineas, "SUBTOTAL", true);
    Grabar(lineas);
    return true;
}

bool InsertarLinea(TDM1 &dm)
{
    db::Table &lineas = *dm.Planillas;
    if (lineas.isEmpty() || lineas.fieldByName(q("SUBTOTAL"))->asBoolean())
        return false;
    Quietas quietas(lineas);
    const double a = lineas.fieldByName(q("ITEM"))->asFloat();
    const QVariant rubro = Valor(lineas, "RUBRO");
    ExigirLectura(lineas.next(), lineas, LasLineasDeLaPlanilla());
    if (lineas.eof())
        return false;
    std::optional<double> b;
    // Item 20 followed by 22 in the same rubro gives 21; when the next line is of another rubro, b
    // stays empty and the new item is 25.
    if (Valor(lineas, "RUBRO") == rubro)
        b = lineas.fieldByName(q("ITEM"))->asFloat();
    NuevaLinea(dm, rubro, NumeracionDeItems::Insertado(a, b));
    Grabar(lineas);
    return true;
}

bool GenerarNumerosDeControl(TDM1 &dm)
{
    db::Table &lineas = *dm.Planillas;
    qint64 numero = lineas.fieldByName(q("CONTROL"))->asInteger();
    if (numero == 0)
        return false;
    Quietas quietas(lineas);
    const db::Table::Bookmark marca = lineas.bookmark();
    {
        OperacionDePlanilla operacion(dm);
        // The lines after the current one: a step that fails undoes the numbers already given.
        for (ExigirLectura(lineas.next(), lineas, LasLineasDeLaPlanilla()); !lineas.eof();
             ExigirLectura(lineas.next(), lineas, LasLineasDeLaPlanilla())) {
            if (!lineas.edit())
                throw FallaDePlanilla{lineas.lastError().message};
            const bool sinNumero = lineas.fieldByName(q("TITULO"))->asBoolean() || lineas.fieldByName(q("SUBTOTAL"))->asBoolean();
            // The counter moves only for numbered lines: after a current 7, a title, a line, a
            // subtotal and a line get none, 8, none and 9.
            Poner(lineas, "CONTROL", sinNumero ? QVariant() : QVariant(double(++numero)));
            Grabar(lineas);
        }
        operacion.confirmar();
    }
    lineas.gotoBookmark(marca);
    return true;
}

void MarcarLiquidada(TDM1 &dm, bool liquidada)
{
    db::Table &hoja = *dm.CtaEdificio;
    if (!hoja.edit())
        throw FallaDePlanilla{hoja.lastError().message};
    Poner(hoja, "LIQUIDADA", liquidada);
    Grabar(hoja);
}

bool AsignarPeriodo(TDM1 &dm, const QString &respuesta)
{
    db::Table &hoja = *dm.CtaEdificio;
    bool esNumero = false;
    const int periodo = respuesta.trimmed().toInt(&esNumero);
    // Compared before validation, so an answer equal to the stored text is accepted without a
    // write; " 12" against a stored 12 differs and is written again.
    if (respuesta == hoja.fieldByName(q("PERIODO_ID"))->asString())
        return true;
    // toInt also reports failure for a number outside the int range, which is refused here along
    // with "abc", 0 and -3.
    if (!esNumero || periodo <= 0)
        return false;
    if (!hoja.edit())
        throw FallaDePlanilla{hoja.lastError().message};
    Poner(hoja, "PERIODO_ID", periodo);
    Grabar(hoja);
    return true;
}
