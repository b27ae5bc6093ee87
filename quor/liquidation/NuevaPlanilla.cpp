/*
 * Creates the next expense sheet of a building and account, together with its lines. NuevaPlanilla
 * first reads what carries over from the last sheet and finds the period, then opens an operation,
 * posts the sheet row and copies the fixed rows under the number that row received. Any
 * FallaDePlanilla thrown on the way leaves the operation unconfirmed. The tables belong to the
 * shared TDM1, so filters, index and numbering flag are put back after use.
 */
#include "quor/liquidation/NuevaPlanilla.h"

#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct Anterior {
    QVariant notas;
    // Stays 0 when the account has no sheet yet, which makes the first installment 1.
    int cuota = 0;
};

// The notes and the installment of the last sheet of the building and account.
Anterior UltimaDeLaCuenta(db::Table &hojas, int edificio, int cuenta)
{
    Anterior anterior;
    // last() follows the table's current order, so that order decides which sheet counts as the
    // latest.
    if (hojas.setFilter(q("(Edificio = %1) and (Cuenta = %2)").arg(edificio).arg(cuenta)) && hojas.setFiltered(true)
        && hojas.last() && !hojas.isEmpty()) {
        anterior.notas = hojas.fieldByName(q("NOTAS"))->value();
        anterior.cuota = int(hojas.fieldByName(q("CUOTA"))->asInteger());
    }
    // Runs whether or not a sheet was found, because the new row is appended to this same table. A
    // filter set by the caller is not restored.
    hojas.setFiltered(false);
    hojas.setFilter(QString());
    return anterior;
}

// The fixed rows of the building and account become the lines of the new sheet.
void CopiarFijos(TDM1 &dm, int edificio, int cuenta, int planilla)
{
    db::Table &fijos = *dm.NewPlan;
    db::Table &lineas = *dm.Planillas;
    if (!fijos.setFilter(q("Edificio = %1 and TipoCuenta = %2").arg(edificio).arg(cuenta)) || !fijos.setFiltered(true))
        throw FallaDePlanilla{fijos.lastError().message};
    // The start value covers a failed first() and an empty selection; neither enters the loop, and
    // the sheet then simply gets no fixed lines.
    for (bool hay = fijos.first() && !fijos.isEmpty(); hay && !fijos.eof(); fijos.next()) {
        const QVariant rubro = fijos.fieldByName(q("RUBRO"))->value();
        const QVariant item = fijos.fieldByName(q("ITEM"))->value();
        // A line with the same rubro and item is edited instead of added, so a repeated fixed row
        // updates the line written earlier.
        if (lineas.locate(q("EDIFICIO;NUMERO;TIPOCUENTA;RUBRO;ITEM"), {edificio, planilla, cuenta, rubro, item})) {
            if (!lineas.edit())
                throw FallaDePlanilla{lineas.lastError().message};
        } else {
            if (!lineas.append())
                throw FallaDePlanilla{lineas.lastError().message};
            Poner(lineas, "EDIFICIO", edificio);
            Poner(lineas, "NUMERO", planilla);
            Poner(lineas, "TIPOCUENTA", cuenta);
            Poner(lineas, "RUBRO", rubro);
            Poner(lineas, "ITEM", item);
        }
        Poner(lineas, "CUENTA", fijos.fieldByName(q("CUENTA"))->value());
        Poner(lineas, "DETALLE", fijos.fieldByName(q("DETALLE"))->value());
        // Zero amounts are skipped: a new line keeps the column as append left it, and an edited
        // line keeps its earlier amount.
        for (const QString &columna : NombresNumerados("COL", 1, 10))
            if (fijos.fieldByName(columna)->asFloat() != 0)
                Poner(lineas, columna.toLatin1().constData(), fijos.fieldByName(columna)->value());
        for (const char *marca : {"FIJO", "TITULO", "SUBTOTAL"})
            Poner(lineas, marca, fijos.fieldByName(q(marca))->value());
        Grabar(lineas);
    }
}

// Whatever happens, the fixed rows are left unfiltered and the lines numbered again.
class Copia
{
public:
    // Holds a reference, so dm must outlive it. The destructor sets the flag to true whatever its
    // value was before.
    explicit Copia(TDM1 &dm) : dm_(dm) { dm_.NumerarItems = false; }
    ~Copia()
    {
        dm_.NewPlan->setFiltered(false);
        dm_.NewPlan->setFilter(QString());
        dm_.NumerarItems = true;
    }

private:
    TDM1 &dm_;
};

} // namespace

int PeriodoDeLaPlanilla(TDM1 &dm, int edificio, const QString &descripcion)
{
    db::Table &periodos = *dm.Periodos;
    // The index is changed only for the key search and put back whether or not the description is
    // found.
    const QString indice = periodos.indexName();
    int periodo = -1;
    if (periodos.setIndexName(q("byDesc")) && periodos.findKey({edificio, descripcion}))
        periodo = int(periodos.fieldByName(q("Periodo"))->asInteger());
    periodos.setIndexName(indice);
    // An unknown description falls back to the building's own PERIODO, or 0 when the lookup gives
    // no number.
    if (periodo < 0)
        periodo = int(dm.Edificios->lookup(q("COD"), {edificio}, q("PERIODO")).toInt());
    return periodo;
}

int NuevaPlanilla(TDM1 &dm, int edificio, const DatosDePlanilla &datos)
{
    // Type 0 uses account 0 whatever account the data carries, and it gets no installment number.
    const int cuenta = datos.tipo == 0 ? 0 : datos.cuenta;
    db::Table &hojas = *dm.CtaEdificio;
    const Anterior anterior = UltimaDeLaCuenta(hojas, edificio, cuenta);
    const int periodo = PeriodoDeLaPlanilla(dm, edificio, datos.descripcion);

    // Declared before the operation and therefore destroyed after it: on a failure the operation
    // ends first, and only then are the filter and the numbering restored.
    Copia copia(dm);
    OperacionDePlanilla operacion(dm);
    dm.NumeracionEdificio = QString::number(edificio);
    dm.NumeracionCuenta = QString::number(cuenta);
    if (!hojas.append())
        throw FallaDePlanilla{hojas.lastError().message};
    Poner(hojas, "EDIFICIO", edificio);
    Poner(hojas, "LIQUIDADA", false);
    Poner(hojas, "CUENTA", cuenta);
    // If the last sheet had installment 3, this one gets 4.
    if (datos.tipo != 0)
        Poner(hojas, "CUOTA", anterior.cuota + 1);
    Poner(hojas, "NOTAS", anterior.notas);
    EscribirDatos(hojas, datos, periodo);
    Grabar(hojas);
    // Read only after Grabar has posted the row; the lines are stored under this number as their
    // NUMERO.
    const int planilla = int(hojas.fieldByName(q("PLANILLA"))->asInteger());
    dm.CtaEdificioAfterScroll();
    CopiarFijos(dm, edificio, cuenta, planilla);
    operacion.confirmar();
    return planilla;
}
