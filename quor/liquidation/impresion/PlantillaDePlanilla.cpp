/*
 * Prints the sheet through a report template and adapts that template to the data at two moments.
 * Once the template is loaded, its pen colours are remembered, its lines are filtered to the
 * current sheet and its cash table is moved to the sheet's period. Before the lines band prints,
 * fonts, colours and frames are set for a title, a subtotal or a plain line. Elements are looked
 * up by name, and one that the template lacks is skipped.
 */
#include "quor/liquidation/impresion/PlantillaDePlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"

#include "common/ValoresDeFiltro.h"
#include "platform/report/render/PageCollector.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A share with six significant digits, shown with two decimals and thousands.
QString Porcentaje(double valor)
{
    // The trip through text does the rounding: 12.3456789 becomes "12.3457" before it is
    // formatted.
    return FormatearImporte(QString::number(valor, 'g', 6).toDouble()) + q("%");
}

} // namespace

PlantillaDePlanilla::PlantillaDePlanilla(TDM1 &dm) : dm_(dm), loader_(DirDatos)
{
    // Both callbacks capture `this`, so the object must stay at the same address while `loader_`
    // can call them. A copy or a move would leave them pointing at the old one.
    loader_.setAfterLoaded([this] { ReportDesignerDialog2AfterReportLoaded(); });
    loader_.setBandBeforePrint([this](report::Band &banda, bool &imprimir) { ReportDesignerDialog2BandBeforePrint(banda, imprimir); });
}

void PlantillaDePlanilla::imprimir(const QString &archivo, const Mostrar &mostrar)
{
    report::TemplateError error;
    if (!loader_.load(archivo, &error)) {
        MensajeError(error.text());
        return;
    }
    report::PageCollector paginas;
    QString parada;
    // A negative result means that the run stopped early; the pages collected so far are dropped
    // and the reason is shown instead.
    if (loader_.run(paginas, &parada) < 0) {
        MensajeError(parada);
        return;
    }
    mostrar(std::move(paginas.pages), loader_.report().title);
}

void PlantillaDePlanilla::ReportDesignerDialog2AfterReportLoaded()
{
    // The pens are recorded before a line has printed, since `pluma` later overwrites them with
    // transparent and needs the originals to bring them back. Names are kept in capitals so that
    // lookups ignore case. A shape whose pen is fully transparent is recorded as black, and
    // clearing first removes the shapes of a template loaded earlier.
    plumas_.clear();
    for (const report::Band &banda : loader_.report().bands)
        for (const report::Element &e : banda.elements)
            if (e.kind == report::ElementKind::Shape)
                plumas_.insert(e.name.toUpper(), e.frame.color.alpha() > 0 ? e.frame.color : QColor(Qt::black));

    const db::Table &edificio = *dm_.Edificios;
    const db::Table &hoja = *dm_.CtaEdificio;
    const QString cod = NumeroDeFiltro(edificio.fieldByName(q("COD"))->asFloat());
    const QString planilla = NumeroDeFiltro(hoja.fieldByName(q("PLANILLA"))->asFloat());
    if (db::Table *lineas = loader_.tableObject(q("Planillas"))) {
        // The template's own filter decides. If it contains "Numero=", written without a space,
        // building and number are enough, as in (Edificio=12) and (Numero=34). Any other filter,
        // "Numero = 34" included, is replaced by one that also asks for the account type.
        const QString filtro = lineas->filter().contains(q("Numero="))
                                   ? q("(Edificio=%1) and (Numero=%2)").arg(cod, planilla)
                                   : q("(Edificio = %1) and (Numero = %2) and (TipoCuenta = %3)")
                                         .arg(cod, planilla, NumeroDeFiltro(hoja.fieldByName(q("CUENTA"))->asFloat()));
        QString problema;
        if (!loader_.setTableFilter(q("Planillas"), filtro, &problema))
            MensajeError(problema);
    } else {
        MensajeError(q("¡Error en el archivo de boletas! No se encontró la tabla \"Planillas\"."));
    }
    // A problem with "Planillas" is reported above but does not end the work; the cash table is
    // still looked for.
    db::Table *caja = loader_.tableObject(q("Caja_Ed"));
    if (!caja) {
        MensajeError(q("¡Error en el archivo de boletas! No se encontró la tabla \"Caja_Ed\"."));
        return;
    }
    const QVariant periodo = PeriodoDeLaHoja(dm_);
    // A null period skips the search and leaves the cash table where it stood. A failed search
    // just informs the user.
    if (!periodo.isNull() && !caja->findKey({edificio.fieldByName(q("COD"))->value(), periodo}))
        MensajeInformacion(q("No se encontró el período en el Estado de Caja"));
}

// Hides a shape by making its pen transparent, which leaves its place and size alone, and shows it
// again with the colour recorded at load time.
void PlantillaDePlanilla::pluma(const char *nombre, bool solida)
{
    if (report::Element *e = loader_.element(q(nombre)))
        e->frame.color = solida ? plumas_.value(e->name.toUpper(), Qt::black) : QColor(Qt::transparent);
}

void PlantillaDePlanilla::ReportDesignerDialog2BandBeforePrint(report::Band &banda, bool &)
{
    const report::DataSource *linea = loader_.table(q("Planillas"));
    // Other bands keep the template's look. The print flag is not touched, so no line is
    // suppressed here.
    if (banda.name.compare(q("BAND4"), Qt::CaseInsensitive) != 0 || !linea)
        return;
    // The same band and elements serve one line after another. What a title or subtotal changes
    // therefore has to be set back for the next plain line, which is why the branches below assign
    // both states.
    const bool titulo = linea->value(q("TITULO")).toBool();
    const bool subtotal = linea->value(q("SUBTOTAL")).toBool();
    const report::Element *titleRef = loader_.element(q("TitleRef"));
    const report::Element *shapeRef = loader_.element(q("ShapeRef"));
    const report::Element *shapeRefColor = loader_.element(q("ShapeRefColor"));

    if (report::Element *incidencia = loader_.element(q("Incidencia"))) {
        // Cleared for each line, so that a subtotal's share does not remain on the lines after it.
        incidencia->text.clear();
        const double total = dm_.CtaEdificio->fieldByName(q("TOTAL"))->asFloat();
        // Totals within 0.009 of zero are left without a share, which avoids dividing by nothing.
        // With columns adding up to 250 and a total of 1000 the text shows 25 percent.
        if (subtotal && std::fabs(total) > 0.009) {
            double suma = 0;
            for (int n = 1; n <= 6; ++n)
                suma += linea->value(q("COL%1").arg(n)).toDouble();
            incidencia->text = Porcentaje(suma * 100 / total);
            incidencia->font.bold = true;
        }
    }

    if (titulo) {
        // The background comes from "ShapeRef", then from "ShapeRefColor", then from a light grey.
        // The frame is drawn just when "ShapeRef" exists, as only that sample supplies a pen.
        banda.color = shapeRef ? shapeRef->background : shapeRefColor ? shapeRefColor->background : QColor(0xE0, 0xE0, 0xE0);
        banda.frame.left = banda.frame.top = banda.frame.right = banda.frame.bottom = shapeRef != nullptr;
        if (shapeRef)
            banda.frame.color = plumas_.value(shapeRef->name.toUpper(), Qt::black);
    } else {
        banda.color = Qt::white;
        banda.frame.top = banda.frame.bottom = false;
        banda.frame.left = banda.frame.right = shapeRef != nullptr;
    }

    if (report::Element *detalle = loader_.element(q("DETALLE"))) {
        if (titulo) {
            detalle->font.color = titleRef ? titleRef->font.color : QColor(Qt::black);
            detalle->font.bold = titleRef ? titleRef->font.bold : true;
            detalle->font.italic = titleRef && titleRef->font.italic;
            detalle->font.underline = titleRef && titleRef->font.underline;
            detalle->alignment = report::Alignment::Left;
        } else {
            detalle->font.color = Qt::black;
            detalle->font.bold = subtotal;
            detalle->font.italic = detalle->font.underline = false;
            detalle->alignment = subtotal ? report::Alignment::Right : report::Alignment::Left;
        }
    }
    for (int n = 1; n <= 6; ++n)
        if (report::Element *columna = loader_.element(q("COL%1").arg(n)))
            columna->font.bold = subtotal;
    for (const char *vertical : {"VERT1", "VERT3", "VERT4", "VERT5"})
        pluma(vertical, !titulo);
    // This separator also disappears on subtotals, while the other four stay.
    pluma("VERT2", !titulo && !subtotal);
    pluma("ShapeSubtotal", subtotal);
    // "Importe" and "Subtotal" swap by colour: on a subtotal the first turns white and the second
    // black, on other lines the reverse.
    if (report::Element *importe = loader_.element(q("Importe")))
        importe->font.color = subtotal ? QColor(Qt::white) : QColor(Qt::black);
    if (report::Element *rotulo = loader_.element(q("Subtotal")))
        rotulo->font.color = subtotal ? QColor(Qt::black) : QColor(Qt::white);
}
