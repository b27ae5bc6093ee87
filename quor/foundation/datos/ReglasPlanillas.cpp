#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/db/Abort.h"

#include <cmath>
#include <memory>

namespace {

using Tabla = db::Table;
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What the line rules remember between events.
struct Lineas {
    QVariant ultimoRubro;   // rubro of the line last left: a line appended at the end goes there
    QVariant itemAnterior;  // item and rubro of the line when it was put into edit mode
    QVariant rubroAnterior;
};

// The fields whose typed values a line keeps when its new item is refused: its text and every one
// of its ten amounts.
const QStringList CamposTipeados = QStringList{q("DETALLE")} + NombresNumerados("COL", 1, 10);

// True when another line of the same sheet and rubro already has the line's item.
bool ItemOcupado(Tabla &busqueda, const Tabla &linea)
{
    QVariantList clave;
    for (const char *campo : {"EDIFICIO", "NUMERO", "TIPOCUENTA", "RUBRO", "ITEM"})
        clave << linea.fieldByName(q(campo))->value();
    if (!busqueda.open())
        throw db::Abort{busqueda.lastError().message};
    const bool ocupado = busqueda.findKey(clave);
    busqueda.close();
    return ocupado;
}

// An edited line whose new item is taken goes back to its stored values in edit mode, with its
// old item and rubro and the text and amounts just typed. A new line keeps everything typed: it
// has no stored values to go back to.
void DevolverItem(Tabla &linea, const Lineas &lineas)
{
    if (linea.state() != Tabla::State::Edit)
        return;
    QVariantList tipeados;
    for (const QString &campo : CamposTipeados)
        tipeados << linea.fieldByName(campo)->value();
    linea.cancel();
    linea.edit();
    linea.fieldByName(q("ITEM"))->setValue(lineas.itemAnterior);
    linea.fieldByName(q("RUBRO"))->setValue(lineas.rubroAnterior);
    for (int i = 0; i < CamposTipeados.size(); ++i)
        linea.fieldByName(CamposTipeados.at(i))->setValue(tipeados.at(i));
}

// The share of a subtotal in the sheet's total; empty for other lines and for a sheet whose
// total is nothing.
QVariant Porcentual(const Tabla &linea, const Tabla &hoja)
{
    if (!linea.fieldByName(q("SUBTOTAL"))->asBoolean())
        return QVariant();
    const double total = hoja.fieldByName(q("TOTAL"))->asFloat();
    if (std::fabs(total) <= 0.009)
        return QVariant();
    double suma = 0;
    for (const QString &columna : NombresNumerados("COL", 1, 10))
        suma += linea.fieldByName(columna)->asFloat();
    return suma * 100 / total;
}

} // namespace

// Lines appended while NumerarItems is on go after the sheet's last line, five items further, in
// its rubro and under the current sheet. An item already used in the rubro is refused before the
// post; a key violation the engine still reports is explained in words.
void TDM1::instalarReglasDeLineas()
{
    auto lineas = std::make_shared<Lineas>();
    const auto recordar = [this, lineas](Tabla &t) {
        UltimoItem = t.fieldByName(q("ITEM"))->asFloat();
        lineas->ultimoRubro = t.fieldByName(q("RUBRO"))->value();
    };
    Planillas->events.beforeInsert = [this, recordar](Tabla &t) {
        if (!NumerarItems)
            return;
        t.last();
        recordar(t);
    };
    Planillas->events.beforeScroll = [this, recordar](Tabla &t) {
        if (NumerarItems)
            recordar(t);
    };
    Planillas->events.afterInsert = [this, lineas](Tabla &t) {
        if (!NumerarItems)
            return;
        t.fieldByName(q("ITEM"))->setValue(UltimoItem + 5);
        t.fieldByName(q("NUMERO"))->setValue(CtaEdificio->fieldByName(q("PLANILLA"))->value());
        t.fieldByName(q("EDIFICIO"))->setValue(CtaEdificio->fieldByName(q("EDIFICIO"))->value());
        t.fieldByName(q("TIPOCUENTA"))->setValue(CtaEdificio->fieldByName(q("CUENTA"))->value());
        t.fieldByName(q("RUBRO"))->setValue(lineas->ultimoRubro);
    };

    Planillas->events.beforeEdit = [lineas](Tabla &t) {
        lineas->itemAnterior = t.fieldByName(q("ITEM"))->value();
        lineas->rubroAnterior = t.fieldByName(q("RUBRO"))->value();
    };
    // A new line is always checked: the item remembered at the last edit belongs to another line.
    Planillas->events.beforePost = [this, lineas](Tabla &t) {
        const db::Field *item = t.fieldByName(q("ITEM"));
        if (t.state() == Tabla::State::Edit && item->value() == lineas->itemAnterior)
            return;
        if (!ItemOcupado(*PlanillasSearch, t))
            return;
        const QString numero = item->asString();
        DevolverItem(t, *lineas);
        MensajeInformacion(q("El ") + numero + q(" es un número de item ya utilizado.") + q("\r") + q("Utilice un nuevo número."));
        throw db::Abort{};
    };
    // Another failure is the engine's to report, with the line kept as typed.
    Planillas->events.onPostError = [](Tabla &t, const db::Error &error) {
        if (error.kind != db::ErrorKind::KeyViolation)
            return Tabla::PostErrorAction::Fail;
        t.cancel();
        MensajeInformacion(q("Ha habido un error debido a que el número de ítem ya existe para el rubro ingresado."));
        return Tabla::PostErrorAction::Abort;
    };

    Planillas->addCalculatedField(q("Porcentual"), db::FieldType::Float)->setDisplayFormat(q("#0.00 %"));
    Planillas->events.onCalcFields = [this](Tabla &t) { t.fieldByName(q("Porcentual"))->setValue(Porcentual(t, *CtaEdificio)); };
}
