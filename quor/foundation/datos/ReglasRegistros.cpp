#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"

#include "platform/db/Abort.h"

namespace {

using Tabla = db::Table;
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The union pay of the caretaker's task in the category of the caretaker's own building: 0
// without a task, or for a building whose category is none of the four of the scale.
double SueldoBruto(const Tabla &encargado, Tabla &edificios, Tabla &tareas)
{
    const db::Field *tarea = encargado.fieldByName(q("TAREA"));
    if (tarea->isNull() || tarea->asInteger() < 1)
        return 0;
    const int categoria = edificios.lookup(q("COD"), {encargado.fieldByName(q("EDIFICIO"))->value()}, q("CATEGORIA")).toInt();
    if (categoria < 1 || categoria > 4)
        return 0;
    return tareas.lookup(q("CODIGO"), {tarea->value()}, q("CAT") + QString::number(categoria)).toDouble();
}

QString TipoDescr(const db::Field *tipo)
{
    static const QStringList tipos{q("Título"), q("con retenciones"), q("excentas"), q("descuentos")};
    if (tipo->isNull() || tipo->asInteger() < 0 || tipo->asInteger() >= tipos.size())
        return QString();
    return tipos.at(int(tipo->asInteger()));
}

} // namespace

// Owners of a real building carry four-digit codes (one still without code is numbered as it is
// written, within its building); the caretakers' gross pay, the slips' bank account and the pay
// concepts' kind of remuneration are shown from the rows they belong to.
void TDM1::instalarReglasDeRegistros()
{
    Encadenar(Propietarios->events.beforePost, [this](Tabla &t) {
        const db::Field *codigo = t.fieldByName(q("COD"));
        if (Edificios->fieldByName(q("COD"))->asFloat() == 0 || codigo->isNull() || codigo->asFloat() >= 1000)
            return;
        throw db::Abort{q("Se necesitan al menos códigos de 4 dígitos.")};
    });

    // Read through the task table itself, as the task description is.
    Encargados->addCalculatedField(q("SueldoBruto"), db::FieldType::Currency)->setDisplayFormat(q("#0.00"));
    Encargados->events.onCalcFields = [this](Tabla &t) {
        t.fieldByName(q("SueldoBruto"))->setValue(SueldoBruto(t, *EdificiosLookup, *Tareas));
    };

    Sueldos->addCalculatedField(q("BcoCta"), db::FieldType::String, 100);
    Sueldos->events.onCalcFields = [](Tabla &t) {
        t.fieldByName(q("BcoCta"))->setValue(t.fieldByName(q("BANCO_PAGO"))->asString() + q(" Cta.")
                                             + t.fieldByName(q("CUENTA"))->asString());
    };

    SueldosConceptos->addCalculatedField(q("TipoDescr"), db::FieldType::String, 20);
    SueldosConceptos->events.onCalcFields = [](Tabla &t) {
        t.fieldByName(q("TipoDescr"))->setValue(TipoDescr(t.fieldByName(q("TIPO"))));
    };
}
