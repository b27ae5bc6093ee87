/*
 * Runs report definitions into pages, opens pages in a preview window and builds the bands and
 * elements of reports made in code. PaginarTabla ties a table to the detail bands and hands over
 * to Paginar, which throws when the run stops; VistaPreviaDePlantilla instead shows the reason of
 * a stopped template run and returns false. The builders return plain values that the caller can
 * still adjust before placing them.
 */
#include "quor/registers/Impresion.h"

#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/data/TableSource.h"
#include "platform/report/preview/PreviewWindow.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/InformeIncompleto.h"

#include <QScopeGuard>

std::vector<report::Page> Paginar(report::Report &reporte, const report::ReportData &datos,
                                  report::ReportRunner::BandHandler alImprimirBanda)
{
    report::ReportRunner corrida(reporte, datos);
    if (alImprimirBanda)
        corrida.setBandHandler(std::move(alImprimirBanda));
    report::PageCollector recolector;
    // A negative result marks a stopped run; the pages collected so far are dropped with
    // recolector as the exception leaves.
    if (corrida.run(recolector) < 0)
        throw FallaDePlanilla{InformeIncompleto(corrida.stopReason())};
    // A returned member is not moved implicitly, so std::move avoids copying the pages.
    return std::move(recolector.pages);
}

std::vector<report::Page> PaginarTabla(report::Report &reporte, db::Table &tabla,
                                       report::ReportRunner::BandHandler alImprimirBanda)
{
    report::TableSource fuente(&tabla);
    report::ReportData datos;
    // The detail bands share one source that lives only during this call, so the run has to finish
    // before the function returns.
    for (const report::Band &banda : reporte.bands)
        if (banda.kind == report::BandKind::Detail)
            datos.add(banda.dataSet, &fuente);
    const db::Table::Bookmark lugar = tabla.bookmark();
    // The guard runs on a normal return and when Paginar throws, so the bookmark is restored
    // either way.
    const auto volver = qScopeGuard([&] { tabla.gotoBookmark(lugar); });
    return Paginar(reporte, datos, std::move(alImprimirBanda));
}

void VistaPrevia(std::vector<report::Page> paginas, const QString &titulo, QWidget *padre)
{
    auto *vista = new report::PreviewWindow(std::move(paginas), titulo, padre);
    vista->setAttribute(Qt::WA_DeleteOnClose);
    vista->setWindowTitle(titulo);
    vista->showMaximizedOnScreen();
}

bool VistaPreviaDePlantilla(report::TemplateLoader &plantilla, const QString &titulo, QWidget *padre)
{
    report::PageCollector paginas;
    QString parada;
    if (plantilla.run(paginas, &parada) < 0) {
        MensajeError(parada);
        return false;
    }
    VistaPrevia(std::move(paginas.pages), plantilla.report().title.isEmpty() ? titulo : plantilla.report().title, padre);
    return true;
}

report::Band Banda(report::BandKind tipo, const QString &nombre, double alto)
{
    report::Band b;
    b.kind = tipo;
    b.name = nombre;
    b.height = alto;
    return b;
}

report::Element Etiqueta(const QString &nombre, const QString &texto, double left, double top, double ancho,
                         double tamano, bool negrita)
{
    report::Element e;
    e.kind = report::ElementKind::Label;
    e.name = nombre;
    e.text = texto;
    e.left = left;
    e.top = top;
    e.width = ancho;
    // Half the font size: 9 gives 4.5, the fixed height Dato uses with its own size 9, so a label
    // and a field at that size match.
    e.height = tamano * 0.5;
    e.font.size = tamano;
    e.font.bold = negrita;
    return e;
}

report::Element Dato(const QString &campo, double left, double top, double ancho, const QString &mascara,
                     report::Alignment alineacion)
{
    report::Element e;
    e.kind = report::ElementKind::DataField;
    e.name = campo;
    e.dataField = campo;
    e.left = left;
    e.top = top;
    e.width = ancho;
    e.height = 4.5;
    e.font.size = 9;
    e.mask = mascara;
    e.alignment = alineacion;
    return e;
}

report::Element Ajustable(report::Element e)
{
    // The element came in by value, so the caller's original keeps its settings.
    e.wordWrap = true;
    e.autoStretch = true;
    return e;
}

report::Element DatoDelSistema(const QString &nombre, report::SystemDataKind dato, double left, double top, double ancho,
                               double tamano)
{
    // Etiqueta gives the position, height and non-bold font; the lines after it turn the label
    // into a system value.
    report::Element e = Etiqueta(nombre, QString(), left, top, ancho, tamano);
    e.kind = report::ElementKind::SystemData;
    e.systemData = dato;
    e.alignment = report::Alignment::Right;
    return e;
}
