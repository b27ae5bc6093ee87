/*
 * Assembles whole reports and their large bands from the pieces in PiezasDeRed. A layout first
 * builds its bands, for example with CabeceraDeResumen and PieDeRed, and then passes them to
 * ReporteConSaldos or ReporteDeUnaBanda. Those two take the bands by value and set their kind,
 * name and links, overriding what the builder gave. Heights are chosen by the caller, while most
 * offsets inside a band are fixed.
 */
#include "quor/slips/disenosredes/ReportesDeRed.h"

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

report::Report Base(const QString &nombre, const QString &titulo, report::PaperSize papel)
{
    report::Report r;
    r.name = nombre;
    r.title = titulo;
    r.page.paper = papel;
    // Legal gets its size in millimetres here; other papers keep the page's default width and
    // height.
    if (papel == report::PaperSize::Legal) {
        r.page.width = 215.9;
        r.page.height = 355.6;
    }
    return r;
}

} // namespace

// Wires four bands into one chain: a group on the slip's INDICE, the header as detail, the balance
// line as its child, and the foot closing the group.
report::Report ReporteConSaldos(const QString &nombre, const QString &titulo, report::PaperSize papel,
                                report::Band cabecera, double altoLinea, report::Band pie)
{
    report::Report r = Base(nombre, titulo, papel);
    // One group per slip, so that its last part follows the balance lines.
    report::Band grupo = Banda(report::BandKind::GroupHeader, Nombre("GrupoBoleta"), 0);
    grupo.expression = QString::fromLatin1(kTablaBoletas) + Nombre(".INDICE");
    cabecera.kind = report::BandKind::Detail;
    cabecera.name = Nombre("DetailBand2");
    cabecera.dataSet = QString::fromLatin1(kTablaBoletas);
    report::Band linea = LineaDeSaldo(altoLinea);
    // The link is made by name, so the header must already have its final name at this point; the
    // same holds for the foot and the group.
    linea.parent = cabecera.name;
    pie.kind = report::BandKind::GroupFooter;
    pie.name = Nombre("DetailBand1");
    pie.parent = grupo.name;
    r.bands = {grupo, cabecera, linea, pie};
    return r;
}

report::Report ReporteDeUnaBanda(const QString &nombre, const QString &titulo, report::PaperSize papel,
                                 report::Band slip)
{
    report::Report r = Base(nombre, titulo, papel);
    slip.kind = report::BandKind::Detail;
    slip.name = Nombre("DetailBand1");
    slip.dataSet = QString::fromLatin1(kTablaBoletas);
    r.bands = {slip};
    return r;
}

report::Band CabeceraDeResumen(const Palabras &p, double alto, bool membrete)
{
    report::Band band = Banda(report::BandKind::Detail, Nombre("Cabecera"), alto);
    // The letterhead starts at 2 mm and its logo is 16 high, hence 22 with it and 8 without. The
    // detail then begins at 48 or 34, and its balance titles fall 26 mm lower, at 74 or 60, so
    // `alto` must reach past them.
    const double top = membrete ? 22 : 8;
    if (membrete)
        Membrete(band, Nombre("QRImage1"), 2);
    Parte(band, Nombre("1"), p.resumen, 2);
    EncabezadoDeResumen(band, p, top);
    LineasDeDetalle(band, p, top + 26, true);
    return band;
}

report::Band RecibosAlPie(const Palabras &p, double alto)
{
    report::Band band = Banda(report::BandKind::PageFooter, Nombre("PiePagina"), alto);
    // Starting at 0.5 with 1 mm less height leaves half a millimetre free above and below the
    // frames.
    DosRecibos(band, p, 0.5, alto - 1);
    return band;
}

// The parts have fixed places: total from 1 to 21 mm, stub from 24 to 74, receipt from 76 to about
// 113. The last two receipts are placed from the bottom instead, so a small `alto` would push them
// up into the receipt.
report::Band PieDeRed(const Palabras &p, const QString &encabezado, double alto, bool recibos, bool suteryh)
{
    report::Band band = Banda(report::BandKind::GroupFooter, Nombre("Pie"), alto);
    TotalFinal(band, p, 1);
    TalonDeRed(band, encabezado, 24);
    // The total has its own name, QRLabelTotal2do, because the stub above already uses
    // QRLabelTotal2 for its second due date.
    ReciboDelPropietario(band, p, Nombre("3"), 76, Nombre("QRLabelTotal2do"));
    if (suteryh)
        Par(band, Nombre("SUTERyH:"), Nombre("EdificioSuteryh"), 110, 90, 18, 40);
    Par(band, Nombre("CUIT:"), Nombre("EdificioCuit"), 110, 96, 12, 40);
    if (recibos) {
        DosRecibos(band, p, alto - 42);
    }
    return band;
}

report::Band PieBapro(const Palabras &p, bool soloExpensa, double alto)
{
    report::Band band = Banda(report::BandKind::GroupFooter, Nombre("Pie"), alto);
    TotalFinal(band, p, 1);
    // The frame runs from 24 to 104 mm with the expense block and to 80 without it. The extra 24
    // mm hold the second code, which goes from 82 to 99.
    const double top = 24, altoDelTalon = soloExpensa ? 80 : 56;
    band.elements.push_back(Recuadro(Nombre("RecuadroBapro"), 1, top, 188, altoDelTalon));
    Par(band, Nombre("2 "), Nombre("EdificioNombre_2"), 3, top + 1, 8, 120, 10);
    Par(band, p.stub, Nombre("PropCodigoNombre"), 3, top + 7, 24, 100);
    Par(band, Nombre("Ente"), Nombre("Titular"), 3, top + 11, 24, 100);
    Par(band, Nombre("Fecha 1er.Vencimiento:"), Nombre("Vence1_2"), 3, top + 15, 36, 25);
    Par(band, Nombre("Fecha 2do.Vencimiento:"), Nombre("Vence2_2"), 3, top + 19, 36, 25);
    Par(band, Nombre("Importe:"), Nombre("QRLabelImporte1"), 100, top + 15, 34, 30);
    Par(band, Nombre("Importe con recargo:"), Nombre("QRLabelImporte2"), 100, top + 19, 34, 30);
    Par(band, Nombre("Detalle:"), Nombre("HojaNombre"), 3, top + 23, 24, 80);
    Par(band, Nombre("Período:"), Nombre("Periodo_2"), 100, top + 23, 16, 60);
    // With the month's expense block the first code is the whole debt's, and its caption takes the
    // room left of both codes.
    const double codigos = soloExpensa ? 25 : 20;
    if (soloExpensa)
        Leyenda(band, Nombre("DEUDA TOTAL"), 3, top + 29, codigos - 3, 8, true);
    // The width shrinks as the start moves right, so the code ends at 180 mm in both cases: 25 +
    // 155 or 20 + 160.
    Codigo128(band, Nombre("QRLabelCodeBarNro"), Nombre("QRLabelCodeBar"), codigos, top + 29, 180 - codigos);
    if (soloExpensa) {
        const double y = top + 50;
        band.elements.push_back(Rotulo(Nombre("QRLabelSoloExpensa"), QString(), 3, y, 80, 9, true));
        Lineas(band, Nombre("QRLabelSoloImportes"), 100, y, 34, 8);
        band.elements.push_back(Rotulo(Nombre("QRLabelImporte3"), QString(), 134, y, 30, 8, false, report::Alignment::Right));
        band.elements.push_back(Rotulo(Nombre("QRLabelImporte4"), QString(), 134, y + 3.6, 30, 8, false, report::Alignment::Right));
        Codigo128(band, Nombre("QRLabelCodeBarNro2"), Nombre("QRLabelCodeBar2"), codigos, y + 8, 180 - codigos);
    }
    // Part "3" starts where the BAPRO stub's frame ends, so that the frame's last line is the
    // part's separating line and runs through none of its texts.
    ReciboDelPropietario(band, p, Nombre("3"), top + altoDelTalon, Nombre("QRLabelTotal2"));
    // The receipts are 40 mm high, so starting 42 above the bottom leaves 2 mm free.
    DosRecibos(band, p, alto - 42);
    return band;
}
