/*
 * Describes the council listing as three bands (title, column headings, detail) and previews it.
 * The description holds no rows: ImprimirConsejo joins it with the table through PaginarTabla when
 * it prints.
 */
#include "quor/registers/consejo/ReporteConsejo.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/registers/Impresion.h"

#include <tuple>

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

report::Report ReporteConsejo()
{
    report::Report r;
    r.name = q("TFormReportConsejo");
    r.title = q("CONSEJO DE ADMINISTRACION");
    report::Band titulo = Banda(report::BandKind::Title, q("Titulo"), 12);
    titulo.elements.push_back(Etiqueta(q("QRLabelTitulo"), r.title, 0, 2, 190, 14, true));
    report::Band cabecera = Banda(report::BandKind::ColumnHeader, q("Cabecera"), 7);
    cabecera.frame.bottom = true;
    report::Band detalle;
    detalle.kind = report::BandKind::Detail;
    detalle.name = q("Detalle");
    detalle.dataSet = q("Consejo");
    detalle.height = 6;
    // Heading, field, left edge and width. Each column starts one unit after the previous one ends
    // (0 + 55, then 56), and the last ends at 141 + 49 = 190, the width of the title.
    const std::tuple<const char *, const char *, double, double> columnas[] = {
        {"NOMBRE Y APELLIDO", "NOMBRE", 0, 55}, {"PISO DTO", "PISODTO", 56, 18}, {"TELEFONO", "TELEFONO", 75, 32},
        {"CELULAR", "CELULAR", 108, 32}, {"MAIL", "MAIL", 141, 49}};
    // The heading and its value share left edge and width, so they stay lined up when a column is
    // moved.
    for (const auto &[encabezado, campo, left, ancho] : columnas) {
        cabecera.elements.push_back(Etiqueta(q("Label") + q(campo), q(encabezado), left, 1, ancho, 9, true));
        detalle.elements.push_back(Dato(q(campo), left, 0.5, ancho));
    }
    // The bands are copied into the report here, so elements added to them later would not appear.
    r.bands = {titulo, cabecera, detalle};
    return r;
}

void ImprimirConsejo(db::Table &consejo, QWidget *padre)
{
    report::Report r = ReporteConsejo();
    EjecutarOperacion([&] { VistaPrevia(PaginarTabla(r, consejo), r.title, padre); });
}
