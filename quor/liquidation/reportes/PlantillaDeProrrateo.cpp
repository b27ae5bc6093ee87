/*
 * Produces the pages of a proration sheet from a template file and previews them. The file is
 * loaded, its tables are tied to the data module's current records, and the template is then run
 * into a page collector. That order is needed: binding looks up tables of the loaded template, and
 * the run prints the rows they are positioned on or filtered to. A step that fails shows its
 * message and yields no pages, so no preview opens.
 */
#include "quor/liquidation/reportes/PlantillaDeProrrateo.h"

#include "quor/liquidation/reportes/FilasSombreadas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include "platform/report/render/PageCollector.h"
#include "platform/report/TemplateLoader.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QVariant Valor(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->value();
}

} // namespace

bool EnlazarPlantillaDeProrrateo(report::TemplateLoader &plantilla, TDM1 &dm)
{
    // Optional, unlike the tables below: a template without it still binds.
    if (db::Table *caja = plantilla.tableObject(q("Caja_Ed")))
        caja->findKey({Valor(*dm.Edificios, "COD"), Valor(*dm.Periodos, "Periodo")});
    // Must come before the lookup of "CtaEdificio" below, which uses the pointer without testing
    // it.
    for (const char *tabla : {"Edificios", "Propietarios", "CtaEdificio", "Liquidacion"})
        if (!plantilla.tableObject(q(tabla)))
            return false;
    const db::Table &hoja = *dm.CtaEdificio;
    if (plantilla.tableObject(q("CtaEdificio"))->locate(q("EDIFICIO;PLANILLA;CUENTA"),
                                                        {Valor(hoja, "EDIFICIO"), Valor(hoja, "PLANILLA"), Valor(hoja, "CUENTA")}))
        plantilla.setTableFilter(q("Liquidacion"), dm.Liquidacion->filter());
    return true;
}

std::optional<std::vector<report::Page>> PaginasDePlantilla(TDM1 &dm, const QString &ruta, const OpcionesDeProrrateo &o)
{
    report::TemplateLoader plantilla(DirDatos);
    report::TemplateError error;
    if (!plantilla.load(ruta, &error)) {
        MensajeError(error.text());
        return std::nullopt;
    }
    // A template that cannot be tied to the sheet would print other sheets' rows: nothing is printed.
    if (!EnlazarPlantillaDeProrrateo(plantilla, dm)) {
        MensajeError(q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias."));
        return std::nullopt;
    }
    FilasSombreadas filas(o.resaltar, o.separacion);
    // The handler holds `filas` by reference, so `filas` has to live until run() ends. Names are
    // compared without regard to case, and bands with other names are left as they are.
    plantilla.setBandBeforePrint([&filas](report::Band &banda, bool &) {
        if (banda.name.compare(q("Titleband"), Qt::CaseInsensitive) == 0)
            filas.reiniciar();
        else if (banda.name.compare(q("Detailband"), Qt::CaseInsensitive) == 0)
            filas.vestir(banda);
    });
    report::PageCollector paginas;
    QString parada;
    // Only a negative result counts as failure; its text is then in `parada`.
    if (plantilla.run(paginas, &parada) < 0) {
        MensajeError(parada);
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without std::move the pages would be
    // copied.
    return std::move(paginas.pages);
}

void ImprimirPlantillaDeProrrateo(TDM1 &dm, const QString &ruta, const OpcionesDeProrrateo &o, QWidget *padre)
{
    if (auto paginas = PaginasDePlantilla(dm, ruta, o))
        VistaPreviaModal(std::move(*paginas), q("Planilla de prorrateo"), padre);
}
