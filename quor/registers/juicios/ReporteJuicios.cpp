/*
 * Describes the printed list of lawsuits and previews it. ReporteJuicios builds only the layout, a
 * title band and a detail band tied to the data set "Juicios", without touching any data;
 * ImprimirJuicios then pages that layout over the table it is given.
 */
#include "quor/registers/juicios/ReporteJuicios.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/registers/Impresion.h"

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

report::Report ReporteJuicios()
{
    report::Report r;
    r.name = q("TFormReportJuicios");
    r.title = q("DATOS DE JUICIOS");
    report::Band titulo = Banda(report::BandKind::Title, q("Titulo"), 14);
    titulo.elements.push_back(Etiqueta(q("QRLabelTitulo"), q("DATOS DE JUICIOS"), 0, 2, 190, 14, true));
    r.bands.push_back(titulo);

    report::Band detalle;
    detalle.kind = report::BandKind::Detail;
    detalle.name = q("Detalle");
    detalle.dataSet = q("Juicios");
    detalle.height = 38;
    detalle.frame = {true, true, true, true};
    const std::pair<const char *, const char *> filas[] = {{"CARATULA:", "CARATULA"}, {"Objeto:", "OBJETO"},
                                                           {"Nº expediente:", "EXPEDIENTE"}, {"Estado:", "ESTADO"},
                                                           {"Juzgado/secretaría:", "JUZGADO"}};
    // The five rows stand at 2, 8, 14, 20 and 26, which leaves top at 32 for the amount below.
    // Another row needs 6 more in the band's height of 38.
    double top = 2;
    for (const auto &[etiqueta, campo] : filas) {
        detalle.elements.push_back(Etiqueta(q("Label") + q(campo), q(etiqueta), 3, top, 40, 9, true));
        detalle.elements.push_back(Dato(q(campo), 45, top, 140));
        top += 6;
    }
    detalle.elements.push_back(Etiqueta(q("LabelMONTO"), q("MONTO RECLAMADO ($):"), 3, top, 40, 9, true));
    detalle.elements.push_back(Dato(q("MONTO"), 45, top, 40, q("$ #,##0.00")));
    r.bands.push_back(detalle);
    return r;
}

void ImprimirJuicios(db::Table &juicios, QWidget *padre)
{
    report::Report r = ReporteJuicios();
    // Paging reads the table, so it runs inside EjecutarOperacion together with the preview.
    EjecutarOperacion([&] { VistaPrevia(PaginarTabla(r, juicios), r.title, padre); });
}
