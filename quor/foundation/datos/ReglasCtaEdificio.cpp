#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Abort.h"

#include <memory>

namespace {

using Tabla = db::Table;
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The proration options a new sheet takes from the sheet it follows. The four amounts are
// carried only when the amounts were typed by hand (fixed proration); the others are
// recalculated from the sheet's own lines.
struct HojaAnterior {
    bool prorrateoFijo = false;
    bool porcentuales = false;
    QVariantList prorratear;
};

const QStringList ProrratearCopiados = NombresNumerados("PRORRATEAR", 1, 4);

void PonerFiltro(Tabla &t, const QString &texto, bool filtrado)
{
    if (!t.setFilter(texto) || !t.setFiltered(filtrado))
        throw db::Abort{t.lastError().message};
}

// The last sheet of `alcance` (a filter text; empty: the view the object stands on), read from
// the object itself, which ends on that row with its own filter back. An empty view reads as a
// sheet without options.
HojaAnterior LeerHojaAnterior(Tabla &t, const QString &alcance)
{
    const QString filtro = t.filter();
    const bool filtrado = t.isFiltered();
    if (!alcance.isEmpty())
        PonerFiltro(t, alcance, true);
    t.last();
    HojaAnterior hoja;
    hoja.prorrateoFijo = t.fieldByName(q("PRORRATEOFIJO"))->asBoolean();
    hoja.porcentuales = t.fieldByName(q("PORCENTUALES"))->asBoolean();
    if (hoja.prorrateoFijo)
        for (const QString &campo : ProrratearCopiados)
            hoja.prorratear << t.fieldByName(campo)->value();
    if (!alcance.isEmpty())
        PonerFiltro(t, filtro, filtrado);
    return hoja;
}

void CopiarOpciones(Tabla &t, const HojaAnterior &hoja)
{
    t.fieldByName(q("PRORRATEOFIJO"))->setValue(hoja.prorrateoFijo);
    t.fieldByName(q("PORCENTUALES"))->setValue(hoja.porcentuales);
    for (int i = 0; i < hoja.prorratear.size(); ++i)
        t.fieldByName(ProrratearCopiados.at(i))->setValue(hoja.prorratear.at(i));
}

// The lines of the sheet `hoja` stands on; a sheet whose key is not complete yet has none.
QString FiltroDeLineas(const Tabla &hoja)
{
    const db::Field *edificio = hoja.fieldByName(q("EDIFICIO"));
    const db::Field *planilla = hoja.fieldByName(q("PLANILLA"));
    const db::Field *cuenta = hoja.fieldByName(q("CUENTA"));
    if (edificio->isNull() || planilla->isNull() || cuenta->isNull())
        return q("Edificio = -1");
    return q("(Edificio = ") + NumeroDeFiltro(edificio->asFloat()) + q(") and (Numero = ") + NumeroDeFiltro(planilla->asFloat())
           + q(") and  (TipoCuenta = ") + NumeroDeFiltro(cuenta->asFloat()) + q(")");
}

} // namespace

QString TDM1::alcanceDeHoja() const
{
    if (NumeracionEdificio.isEmpty())
        return QString();
    return q("(EDIFICIO = ") + NumeracionEdificio + q(") and (CUENTA = ") + NumeracionCuenta + q(")");
}

// A new sheet continues the last sheet of its building and account (named by NumeracionEdificio
// and NumeracionCuenta, or the current view when they are empty) and keeps that sheet's proration
// options; the caller may overwrite them. Moving to a sheet shows its lines in `Planillas`.
void TDM1::instalarReglasDeHojas()
{
    auto anterior = std::make_shared<HojaAnterior>();
    Encadenar(CtaEdificio->events.beforeInsert, [this, anterior](Tabla &t) { *anterior = LeerHojaAnterior(t, alcanceDeHoja()); });
    Encadenar(CtaEdificio->events.afterInsert, [anterior](Tabla &t) { CopiarOpciones(t, *anterior); });
    Encadenar(CtaEdificio->events.afterPost, [this](Tabla &) {
        if (Ventanas.hojaGrabada)
            Ventanas.hojaGrabada();
    });

    CtaEdificio->events.afterScroll = [this](Tabla &) { CtaEdificioAfterScroll(); };
}

void TDM1::CtaEdificioAfterScroll()
{
    if (!DatosOK || !Planillas->isOpen())
        return;
    const QString filtro = FiltroDeLineas(*CtaEdificio);
    if (filtro != Planillas->filter()) {
        Planillas->setFilter(filtro);
        Planillas->setFiltered(true);
        Planillas->last();
    }
    if (Ventanas.hojaMostrada)
        Ventanas.hojaMostrada();
}
