/*
 * Lays out the detailed statement as a single A4 band: the statement on top, the owner's receipt
 * under it and two more receipts below a cut line. modelo takes the texts from ModeloDetalladas
 * and adds the registration and building lines, which reporte places by the same names. The base
 * class's llenar joins the two, so a name changed on one side only leaves its element without
 * text.
 */
#include "quor/slips/disenosredes/DisenoDetalladas.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"
#include "quor/slips/redes/ModeloDetalladas.h"

namespace {

// The literals hold accented letters, such as "Período", so they must be decoded as UTF-8.
QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

DisenoDetalladas::DisenoDetalladas() : DisenoDeRed(Nombre("TFormBoletasDetalladas")) {}

QString LineaDeMatricula(const QString &cuit, const QString &matricula)
{
    // The dash appears only between two filled parts: "1" and "2" give "CUIT: 1 - RPA: 2", while
    // "1" alone gives "CUIT: 1". With neither the line is empty and the label prints blank.
    if (!cuit.isEmpty() && !matricula.isEmpty())
        return Nombre("CUIT: ") + cuit + Nombre(" - ") + Nombre("RPA: ") + matricula;
    if (!cuit.isEmpty())
        return Nombre("CUIT: ") + cuit;
    if (!matricula.isEmpty())
        return Nombre("RPA: ") + matricula;
    return {};
}

ModeloDeBoleta DisenoDetalladas::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    ModeloDeBoleta b = ModeloDetalladas(datos, contexto);
    b.textos[Nombre("QRLabelMatricula")] = LineaDeMatricula(contexto.adminCuit, contexto.adminMatricula);
    // One text for the whole building line, because it prints in a single field 176 mm wide.
    b.textos[Nombre("EdificioConsorcio")] = contexto.nombreEdificio + Nombre(" - ") + contexto.direccionEdificio
        + Nombre(" - ") + contexto.localidadEdificio + Nombre(" - CUIT: ") + contexto.cuitEdificio;
    return b;
}

report::Report DisenoDetalladas::reporte(const ContextoDeBoletas &) const
{
    const Palabras p;
    // The band takes 277 of the 297 mm of an A4 sheet, so each slip fills a page.
    report::Band band = Banda(report::BandKind::Detail, Nombre("Boleta"), 277);
    Membrete(band, Nombre("QRImage1"), 2);
    // The prefix makes llenar place this line beside the logo, or at the margin without one; the
    // 2.1 here is only a starting value.
    Campo(band, Nombre("MembreteQRLabelMatricula"), 2.1, 17, 95, 7);
    Parte(band, Nombre("1"), p.resumen, 2);
    Par(band, Nombre("Recibo Nº:"), Nombre("QRLabelReciboNro1"), 120, 10, 18, 40);
    Par(band, Nombre("Consorcio:"), Nombre("EdificioConsorcio"), 2, 24, 20, 176);
    Par(band, Nombre("Propietario:"), Nombre("PropPoligono"), 2, 28, 20, 60);
    Campo(band, Nombre("PropNombre"), 22, 32, 100, 8, true);
    Campo(band, Nombre("PropDireccion"), 22, 36, 100);
    Campo(band, Nombre("PropLocalidad"), 22, 40, 100);
    Campo(band, Nombre("PropProvincia"), 22, 44, 100);
    Par(band, Nombre("CODIGO PROPIETARIO:"), Nombre("PropCodigo"), 120, 32, 34, 20);
    Par(band, Nombre("Período liquidado:"), Nombre("Periodo"), 120, 36, 30, 48);
    Par(band, Nombre("VENCIMIENTO:"), Nombre("VenceFila"), 120, 40, 24, 22);
    Leyenda(band, Nombre("DETALLE"), 2, 50, 60, 8, true);
    Leyenda(band, Nombre("DEBITO"), kColumnaDebe, 50, kAnchoDeImporte, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("CREDITO"), kColumnaHaber, 50, kAnchoDeImporte, 8, true, report::Alignment::Right);
    // The three memos share top and height so that line n of the detail stands beside line n of
    // the amounts and credits; move or resize them together. They end at 55 + 60 = 115 mm, just
    // above the captions at 117.
    Lineas(band, Nombre("QRMemoDetalles"), 2, 55, 126, 60);
    Lineas(band, Nombre("QRMemoImportes"), kColumnaDebe, 55, kAnchoDeImporte, 60, report::Alignment::Right);
    Lineas(band, Nombre("QRMemoCreditos"), kColumnaHaber, 55, kAnchoDeImporte, 60, report::Alignment::Right);
    Leyenda(band, Nombre("TOTAL A PAGAR"), kColumnaDebe, 117, kAnchoDeImporte, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("SALDO A FAVOR"), kColumnaHaber, 117, kAnchoDeImporte, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("SALDO FINAL:"), 90, 121, 38, 9, true);
    // Placed in the debit column, but llenar moves it under "SALDO A FAVOR" when the total is not
    // above zero. The two captions must stay at these same column positions.
    Importe(band, Nombre("QRLabelTotal"), kColumnaDebe, 121, 9, true);
    Leyenda(band, Nombre("SON: "), 2, 126, 10, 8, true);
    Campo(band, Nombre("LabelMonto1"), 12, 126, 186);
    Lineas(band, Nombre("NotaLegal"), 2, 130, 196, 7);
    ReciboDelPropietario(band, p, Nombre("2"), 140, Nombre("QRLabelTotal2"));
    Campo(band, Nombre("MembreteQRLabelMatricula_2"), 2.1, 157, 95, 7);
    Par(band, Nombre("RECIBO NRO.:"), Nombre("QRLabelReciboNro2"), 110, 154, 24, 40);
    // The suffix keeps element names distinct within the band; the text is still that of
    // PropCodigo.
    Par(band, Nombre("CODIGO PROP.:"), Nombre("PropCodigo_2"), 110, 160, 24, 30);
    Par(band, Nombre("VENCIMIENTO:"), Nombre("VenceFila_2"), 110, 168, 24, 22);
    Leyenda(band, Nombre("TOTAL ABONADO: $"), 110, 176, 40);
    band.elements.push_back(LineaHorizontal(Nombre("Corte2"), 0, 182, 200));
    DosRecibos(band, p, 184, 40, Nombre("4"), Nombre("3"));
    Campo(band, Nombre("QRLabelReciboNro3"), 55, 186, 38, 7);
    Campo(band, Nombre("QRLabelReciboNro4"), 150, 186, 38, 7);
    return ReporteDeUnaBanda(nombre(), Nombre("Boletas"), report::PaperSize::A4, band);
}
