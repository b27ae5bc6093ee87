/*
 * Builds one slip layout with two due dates in two steps. modelo takes the slip data from
 * ModeloVence2Barrio and adds the administrator's note to its texts. reporte draws the page from
 * fixed captions and empty named fields that are filled per slip. It fills a header band and a
 * foot band, then hands both to ReporteConSaldos, which puts the balance line between them.
 */
#include "quor/slips/disenosredes/DisenoVence2Barrio.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"
#include "quor/slips/redes/ModeloVence2Barrio.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

DisenoVence2Barrio::DisenoVence2Barrio() : DisenoDeRed(Nombre("TFormBoletasVence2Barrio")) {}

ModeloDeBoleta DisenoVence2Barrio::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    ModeloDeBoleta b = ModeloVence2Barrio(datos, contexto);
    // A note that begins with {\rtf becomes an empty text, so no markup reaches the AdminNota3
    // memo. It is set after ModeloVence2Barrio returns, so it replaces any value stored there
    // under that key.
    b.textos[Nombre("AdminNota3")] = contexto.adminNota3.startsWith(QLatin1String("{\\rtf")) ? QString() : contexto.adminNota3;
    return b;
}

report::Report DisenoVence2Barrio::reporte(const ContextoDeBoletas &) const
{
    const Palabras p;
    report::Band cabecera = Banda(report::BandKind::Detail, Nombre("Cabecera"), 100);
    Membrete(cabecera, Nombre("QRImage1"), 2);
    Parte(cabecera, Nombre("1"), p.resumen, 2);
    EncabezadoDeResumen(cabecera, p, 22);
    Par(cabecera, Nombre("RECIBO NRO.:"), Nombre("QRLabelRecibo1"), 120, 43, 24, 25);
    // The balance titles are switched off here because this layout places its own below. From 50
    // mm the detail rows run at 55, 59, 63 and 67 and the rounding row at 71, which leaves the
    // titles at 80 clear.
    LineasDeDetalle(cabecera, p, 50, false);
    const std::pair<const char *, double> titulos[] = {
        {"QRLabelTitle1", 2}, {"QRLabelTitle2", 70}, {"QRLabelTitle3", 95}, {"QRLabelTitle4", 115}};
    for (const auto &[titulo, left] : titulos)
        Campo(cabecera, Nombre(titulo), left, 80, 24, 8, true);

    report::Band pie = Banda(report::BandKind::GroupFooter, Nombre("Pie"), 170);
    TotalFinal(pie, p, 1);
    Lineas(pie, Nombre("AdminNota3"), 2, 22, 120, 10);
    Leyenda(pie, Nombre("Vencimientos"), 130, 22, 30, 8, true);
    Par(pie, Nombre("1er. Vencimiento"), Nombre("Vence1"), 130, 26, 28, 22);
    Par(pie, Nombre("Importe"), Nombre("QRLabelTotal1"), 130, 30, 14, 36);
    Par(pie, Nombre("2do. Vencimiento"), Nombre("Vence2"), 130, 34, 28, 22);
    Par(pie, Nombre("Importe"), Nombre("QRLabelTotal3"), 130, 38, 14, 36);
    ReciboDelPropietario(pie, p, Nombre("2"), 44, Nombre("QRLabelTotal2"));
    // The receipt starts at 44, so its two spare rows on the right fall at 44 + 14 = 58 and 44 +
    // 20 = 64.
    Par(pie, Nombre("RECIBO NRO.:"), Nombre("QRLabelRecibo2"), 110, 58, 24, 25);
    Par(pie, Nombre("CUIT:"), Nombre("EdificioCuit"), 110, 64, 12, 40);
    Par(pie, Nombre("Vencimientos"), Nombre("Vence1_3"), 2, 84, 24, 22);
    Campo(pie, Nombre("Vence2_3"), 50, 84, 22);
    pie.elements.push_back(LineaHorizontal(Nombre("Corte2"), 0, 90, 200));
    // The receipts cover 92 to 132 mm, so the extra rows at 134 and 138 lie just below their
    // frames.
    DosRecibos(pie, p, 92, 40, Nombre("4"), Nombre("3"));
    Par(pie, Nombre("RECIBO NRO.:"), Nombre("QRLabelRecibo3"), 2, 134, 24, 25);
    Campo(pie, Nombre("QRLabelPeriodo2"), 2, 138, 96);
    Campo(pie, Nombre("QRLabelPeriodo3"), 102, 138, 96);
    return ReporteConSaldos(nombre(), Nombre("Boletas"), report::PaperSize::A4, cabecera, 5.3, pie);
}
