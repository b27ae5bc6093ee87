/*
 * Lays out the Pago Fácil slip with two due dates in one band: the owner's and the network's
 * halves side by side, and two receipts below them. The texts come ready from ModeloPF4, and
 * llenar puts them in by element name. A value printed in several places has one key and suffixed
 * copies, such as Vence1, Vence1_2 and Vence1_4, so the copies cannot disagree.
 */
#include "quor/slips/disenosredes/DisenoPF4.h"

#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"
#include "quor/slips/redes/ModeloPF4.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A receipt half with both due amounts.
void Recibo(report::Band &band, double left, const QString &sufijo, const QString &total1, const QString &total2)
{
    // Every offset is counted from left, so the same code draws both halves: 1 gives a frame from
    // 1 to 99 mm, 101 one from 101 to 199. It ends at 80 + 54 = 134 mm, inside the band's 135.7.
    band.elements.push_back(Recuadro(Nombre("MarcoRecibo") + sufijo, left, 80, 98, 54));
    Par(band, Nombre("Consorcio:"), Nombre("EdificioNombre") + sufijo, left + 2, 82, 20, 74);
    Par(band, Nombre("Propietario:"), Nombre("PropNombre") + sufijo, left + 2, 86, 20, 74);
    Par(band, Nombre("Unidad:"), Nombre("Unidad") + sufijo, left + 2, 90, 20, 30);
    Par(band, Nombre("Período Liq.:"), Nombre("Periodo") + sufijo, left + 2, 94, 20, 74);
    Leyenda(band, Nombre("FECHA DE PAGO:"), left + 2, 98, 30);
    Par(band, Nombre("1er. Vencimiento:"), Nombre("Vence1") + sufijo, left + 2, 103, 28, 22);
    // The totals come as whole names instead of taking the suffix, because their keys are numbered
    // apart from the other fields.
    Importe(band, total1, left + 64, 103, 8, true);
    Par(band, Nombre("2do. Vencimiento:"), Nombre("Vence2") + sufijo, left + 2, 107, 28, 22);
    Importe(band, total2, left + 64, 107, 8, true);
    Leyenda(band, Nombre("Efectivo"), left + 2, 113, 20);
    Leyenda(band, Nombre("IMPORTE"), left + 64, 113, 30, 8, false, report::Alignment::Right);
    Leyenda(band, Nombre("Cheque/Giro Nº"), left + 2, 118, 30);
    Leyenda(band, Nombre("C/Banco:"), left + 50, 118, 20);
}

} // namespace

DisenoPF4::DisenoPF4() : DisenoDeRed(Nombre("TFormBoletasPF4")) {}

ModeloDeBoleta DisenoPF4::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    return ModeloPF4(datos, contexto);
}

report::Report DisenoPF4::reporte(const ContextoDeBoletas &) const
{
    // Two bands of 135.7 mm take 271.4 of the 297 mm of an A4 sheet, before margins, so a page has
    // room for two slips and not three.
    report::Band band = Banda(report::BandKind::Detail, Nombre("Boleta"), 135.7);
    band.elements.push_back(Recuadro(Nombre("MarcoPropietario"), 1, 1, 98, 76));
    Campo(band, Nombre("AdminNombre"), 3, 2, 94, 9, true);
    Campo(band, Nombre("QRLabelDir"), 3, 6.5, 94, 7);
    Par(band, Nombre("Propietario:"), Nombre("PropNombre"), 3, 11, 20, 74);
    Par(band, Nombre("Consorcio:"), Nombre("EdificioNombre"), 3, 15, 20, 74);
    Par(band, Nombre("Unidad:"), Nombre("Unidad"), 3, 19, 20, 30);
    Par(band, Nombre("Período Liq.:"), Nombre("Periodo"), 3, 23, 20, 74);
    // Detail and amounts are separate memos with the same top and height, so their lines pair up
    // by position. Both end at 28 + 28 = 56 mm and the total starts at 57: a taller memo means
    // moving all that follows.
    Lineas(band, Nombre("QRMemoDetalle"), 3, 28, 60, 28);
    Lineas(band, Nombre("QRMemoMontos"), 63, 28, 32, 28, report::Alignment::Right);
    Leyenda(band, Nombre("TOTAL A PAGAR:"), 3, 57, 40, 8, true);
    // These numbered totals are not the QRLabelTotal that llenar moves by sign, so they stay in
    // this column for any amount.
    Importe(band, Nombre("QRLabelTotal0"), 65, 57, 8, true);
    Par(band, Nombre("1er. Vencimiento:"), Nombre("Vence1"), 3, 62, 28, 22);
    Importe(band, Nombre("QRLabelTotal1"), 65, 62, 8, true);
    Par(band, Nombre("2do. Vencimiento:"), Nombre("Vence2"), 3, 66, 28, 22);
    Importe(band, Nombre("QRLabelTotal2"), 65, 66, 8, true);
    // The network's half.
    band.elements.push_back(Recuadro(Nombre("MarcoRed"), 101, 1, 98, 76));
    Leyenda(band, Nombre("Talón para abonar en centros autorizados PAGO FACIL"), 103, 2, 94, 8, true);
    Campo(band, Nombre("QRLabelDir_2"), 103, 6.5, 94, 7);
    Par(band, Nombre("Consorcio:"), Nombre("EdificioNombre_2"), 103, 11, 20, 74);
    Par(band, Nombre("Convenio:"), Nombre("Convenio"), 103, 15, 20, 40);
    Leyenda(band, Nombre("VENCIMIENTO"), 103, 21, 30, 8, true);
    Leyenda(band, Nombre("TOTAL A COBRAR"), 160, 21, 37, 8, true, report::Alignment::Right);
    Campo(band, Nombre("Vence1_2"), 103, 25, 30);
    Importe(band, Nombre("QRLabelTotal3"), 167, 25, 8, true);
    Campo(band, Nombre("Vence2_2"), 103, 29, 30);
    Importe(band, Nombre("QRLabelTotal4"), 167, 29, 8, true);
    Leyenda(band, Nombre("FECHA LIMITE PARA COBRANZA"), 103, 34, 60, 7);
    // The bars take 102 to 198 mm, within the network's frame of 101 to 199. llenar turns the
    // digits into bars by the element's font.
    CodigoI25(band, Nombre("QRCodeBar"), 102, 50, 96);
    Campo(band, Nombre("QRLabelDir_3"), 3, 72, 94, 7);
    // The left receipt uses the plain keys QRLabelTotal5 and QRLabelTotal6, and the right one
    // their "_2" copies, so both show the same amounts.
    Recibo(band, 1, Nombre("_4"), Nombre("QRLabelTotal5"), Nombre("QRLabelTotal6"));
    Recibo(band, 101, Nombre("_5"), Nombre("QRLabelTotal5_2"), Nombre("QRLabelTotal6_2"));
    return ReporteDeUnaBanda(nombre(), Nombre("Boletas"), report::PaperSize::A4, band);
}
