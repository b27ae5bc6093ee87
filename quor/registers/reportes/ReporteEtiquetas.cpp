/*
 * Prints address labels for the marked owners of a building. The sheet's measures come from the
 * label table, ReporteDeEtiquetas turns them into a page with columns and one detail band per
 * owner, and ImprimirEtiquetas filters the owners, paginates and previews. The owners' table is
 * shared through the data module, so its filter is set before the pages are made and removed once
 * they have been shown.
 */
#include "quor/registers/reportes/ReporteEtiquetas.h"

#include "quor/registers/reportes/VistaPreviaModal.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Impresion.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/report/data/TableSource.h"

#include <algorithm>

namespace {

// A screen unit of the label layout, in millimetres.
constexpr double UnidadDePantalla = 25.4 / 96;

// A null value counts as not set and takes the default, while a stored zero is kept as a measure.
double Medida(db::Table &etiquetas, const char *campo, double porDefecto)
{
    const db::Field *f = etiquetas.fieldByName(QString::fromLatin1(campo));
    return f && !f->isNull() ? f->asFloat() : porDefecto;
}

report::Element Linea(report::ElementKind tipo, const QString &texto, double arriba, double ancho, double puntos,
                      const OpcionesDeEtiquetas &opciones)
{
    report::Element e;
    e.kind = tipo;
    if (tipo == report::ElementKind::DataField)
        e.dataField = texto;
    else
        e.text = texto;
    // The left indent is taken off the width too, so the line still ends at the label's right
    // edge: 16 units are about 4.23 mm.
    e.left = 16 * UnidadDePantalla;
    e.top = arriba;
    e.width = ancho - 16 * UnidadDePantalla;
    e.height = puntos * 25.4 / 72 * 1.2;
    e.font.size = puntos;
    e.font.bold = opciones.negrita;
    e.alignment = opciones.centrar ? report::Alignment::Center : report::Alignment::Left;
    e.wordWrap = true;
    e.autoStretch = true;
    return e;
}

} // namespace

HojaDeEtiquetas LeerHojaDeEtiquetas(TDM1 &dm)
{
    db::Table &t = *dm.Etiquetas;
    t.first();
    // Starts with the struct's defaults, which an empty table returns untouched and which stand in
    // for a null paper size or label height.
    HojaDeEtiquetas hoja;
    if (t.isEmpty())
        return hoja;
    hoja.anchoPapel = Medida(t, "PaperWidth", hoja.anchoPapel);
    hoja.largoPapel = Medida(t, "PaperLenght", hoja.largoPapel);
    hoja.margenSuperior = Medida(t, "MarginTop", 0);
    hoja.margenInferior = Medida(t, "MarginBottom", 0);
    hoja.margenIzquierdo = Medida(t, "MarginLeft", 0);
    hoja.margenDerecho = Medida(t, "MarginRight", 0);
    hoja.altoEtiqueta = Medida(t, "LabelHeight", hoja.altoEtiqueta);
    // At least one column, because ReporteDeEtiquetas divides the usable width by this number.
    hoja.columnas = std::max(1, int(Medida(t, "Columns", 1)));
    hoja.espacioEntreColumnas = Medida(t, "ColumnSpace", 0);
    return hoja;
}

report::Report ReporteDeEtiquetas(const HojaDeEtiquetas &hoja, const OpcionesDeEtiquetas &opciones)
{
    report::Report r;
    r.name = QStringLiteral("TFormReportEtiquetas");
    r.title = QStringLiteral("Etiquetas");
    r.page.paper = report::PaperSize::Custom;
    r.page.width = hoja.anchoPapel;
    r.page.height = hoja.largoPapel;
    r.page.marginTop = hoja.margenSuperior;
    r.page.marginBottom = hoja.margenInferior;
    r.page.marginLeft = hoja.margenIzquierdo;
    r.page.marginRight = hoja.margenDerecho;
    r.page.columns = hoja.columnas;
    r.page.columnSpace = hoja.espacioEntreColumnas;
    r.page.printIfEmpty = false;
    // Width of one label: paper less margins and the gaps between columns, shared out. For 210 mm
    // of paper, margins of 5, three columns and gaps of 2.5 it is (210 - 10 - 5) / 3 = 65 mm.
    const double ancho = (hoja.anchoPapel - hoja.margenIzquierdo - hoja.margenDerecho
                          - hoja.espacioEntreColumnas * (hoja.columnas - 1)) / hoja.columnas;

    report::Band etiqueta;
    etiqueta.kind = report::BandKind::Detail;
    etiqueta.name = QStringLiteral("DetailBand1");
    // Must be the name under which ImprimirEtiquetas adds the owners to the report data.
    etiqueta.dataSet = QStringLiteral("Propietarios");
    etiqueta.height = hoja.altoEtiqueta;
    using enum report::ElementKind;
    // Line heights for 8 and 10 points, with the same formula as Linea; change both together or
    // the lines overlap or drift apart.
    const double primera = 8 * 25.4 / 72 * 1.2;
    const double otra = 10 * 25.4 / 72 * 1.2;
    // The tops fall at about 0, 3.39, 7.62, 11.85 and 16.09 mm. Leaving out code and unit empties
    // the first line but keeps its place, so the others do not move up. The town line adds the
    // space only after a postal code, so a town without one does not start with a blank.
    etiqueta.elements = {
        Linea(Expression, opciones.sinCodigoYUnidad ? QString() : QStringLiteral("COD + ' ' + UNIDAD"), 0, ancho, 8, opciones),
        Linea(DataField, QStringLiteral("NOMBRE"), primera, ancho, 10, opciones),
        Linea(DataField, QStringLiteral("DIRECCION"), primera + otra, ancho, 10, opciones),
        Linea(Expression, QStringLiteral("IF(CPOSTAL <> '',CPOSTAL + ' ' + LOCALIDAD, LOCALIDAD)"), primera + 2 * otra, ancho, 10,
              opciones),
        Linea(DataField, QStringLiteral("PROVINCIA"), primera + 3 * otra, ancho, 10, opciones),
    };
    for (int i = 0; i < int(etiqueta.elements.size()); ++i)
        etiqueta.elements[i].name = QStringLiteral("QRLinea%1").arg(i + 1);
    r.bands = {etiqueta};
    return r;
}

int ImprimirEtiquetas(TDM1 &dm, int edificio, const OpcionesDeEtiquetas &opciones, QWidget *parent)
{
    db::Table &propietarios = *dm.Propietarios;
    // Owners that could not be read are told as such, never as no owner marked.
    const bool leidos = propietarios.setFilter(QStringLiteral("(Edificio = %1) and (Etiqueta = True)").arg(NumeroDeFiltro(edificio)))
                     && propietarios.setFiltered(true) && propietarios.first();
    int paginas = 0;
    if (!leidos) {
        MensajeError(NoSePudoLeer(QStringLiteral("los propietarios del edificio %1").arg(edificio), propietarios.lastError().message));
    } else if (propietarios.isEmpty()) {
        MensajeAdvertencia(QStringLiteral("No hay propietarios seleccionados para generar etiquetas."));
    } else {
        EjecutarOperacion([&] {
            report::Report reporte = ReporteDeEtiquetas(LeerHojaDeEtiquetas(dm), opciones);
            report::TableSource fuente(&propietarios);
            report::ReportData datos;
            datos.add(QStringLiteral("Propietarios"), &fuente);
            std::vector<report::Page> hojas = Paginar(reporte, datos);
            // Counted before the pages are moved into the preview, which takes them over. With no
            // owners or a failed read the count stays 0.
            paginas = int(hojas.size());
            VistaPreviaModal(std::move(hojas), QStringLiteral("Etiquetas"), parent);
        });
    }
    propietarios.setFiltered(false);
    propietarios.setFilter(QString());
    return paginas;
}
