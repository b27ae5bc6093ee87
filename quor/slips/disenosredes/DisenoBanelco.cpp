/*
 * Serves two Banelco slips from one class, with lista_ choosing between a summary under fixed
 * captions and a list with one line per amount. modelo checks the building's network number, has
 * the matching function compute the slip and adds the joined address lines. reporte draws both
 * versions on one full-page band that differs only in the detail block and the province line.
 * archivoDeDeuda names the debt file, again according to lista_. Fields are tied to their texts by
 * name, so keys in b.textos and names in reporte must stay equal.
 */
#include "quor/slips/disenosredes/DisenoBanelco.h"

#include "quor/slips/boletas/ArchivoDeDeuda.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"
#include "quor/slips/redes/ModeloBanelco.h"
#include "quor/slips/redes/ReglasBanelco.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <stdexcept>

namespace {

// Serves for field names and for printed words alike; the latter contain accents, hence UTF-8.
QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The statement lines of the first layout: fixed captions with the row's amounts, then the
// other accounts due the same day.
void Resumen(report::Band &band, double top)
{
    LineasDeDetalle(band, Palabras(), top, false);
    // With top at 50 the headings stand at 80 and the memos run from 84 to 96, above the final
    // total at 100.
    const double y = top + 30;
    const std::pair<const char *, double> titulos[] = {
        {"QRLabelTitle1", 2}, {"QRLabelTitle2", 80}, {"QRLabelTitle3", 105}, {"QRLabelTitle4", 130}};
    for (const auto &[titulo, left] : titulos)
        Campo(band, Nombre(titulo), left, y, 24, 8, true);
    Lineas(band, Nombre("QRMemoDescripcion"), 2, y + 4, 76, 12);
    // This memo and the next two are 30 wide and right-aligned, so their figures end at 102, 127
    // and 152, in even steps of 25.
    Lineas(band, Nombre("QRMemoSaldo"), 72, y + 4, 30, 12, report::Alignment::Right);
    Lineas(band, Nombre("QRMemoInteres"), 97, y + 4, 30, 12, report::Alignment::Right);
    Lineas(band, Nombre("QRMemoGastos"), 122, y + 4, 30, 12, report::Alignment::Right);
    Lineas(band, Nombre("QRMemoTotal"), kColumnaDebe, y + 4, kAnchoDeImporte, 12, report::Alignment::Right);
}

// The list of the second layout: every amount a line, debits and credits in their columns.
void Lista(report::Band &band, double top)
{
    Leyenda(band, Nombre("DETALLE"), 2, top, 60, 8, true);
    Leyenda(band, Nombre("DEBITO"), kColumnaDebe, top, kAnchoDeImporte, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("CREDITO"), kColumnaHaber, top, kAnchoDeImporte, 8, true, report::Alignment::Right);
    // The three memos share top and height, so an entry reads across as one row only if each text
    // has the same number of lines, with blanks where a column has no amount. From 55 they reach
    // 97, just above the total at 100.
    Lineas(band, Nombre("QRMemoDetalles"), 2, top + 5, 120, 42);
    Lineas(band, Nombre("QRMemoImportes"), kColumnaDebe, top + 5, kAnchoDeImporte, 42, report::Alignment::Right);
    Lineas(band, Nombre("QRMemoCreditos"), kColumnaHaber, top + 5, kAnchoDeImporte, 42, report::Alignment::Right);
}

} // namespace

qint64 NumeroBanelco(const QString &numero)
{
    // A blank number is allowed and yields 0, so a building without one can still print its slips.
    if (numero.trimmed().isEmpty())
        return 0;
    // The optional keeps "not a number" apart from zero: a text for which NumeroEntero yields 0
    // passes, while one it cannot read stops the printing with a message that quotes it.
    const std::optional<qint64> entero = NumeroEntero(numero);
    if (!entero)
        throw std::runtime_error(
            (Nombre("El número BANELCO \"") + numero.trimmed()
             + Nombre("\" del edificio no es un número entero.\rCorríjalo en las cuentas de cobranza para poder imprimir."))
                .toStdString());
    return *entero;
}

// The base class is initialised before lista_, so its arguments must use the parameter; the member
// has no value yet at that point.
DisenoBanelco::DisenoBanelco(bool lista)
    : DisenoDeRed(lista ? Nombre("TFormBoletasRPBanelco2") : Nombre("TFormBoletasRPBanelco"), lista, !lista),
      lista_(lista)
{
}

ModeloDeBoleta DisenoBanelco::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    // The number is read first, so a wrong one throws before any of the slip is computed.
    const qint64 banelco = NumeroBanelco(contexto.numeroBanelco);
    ModeloDeBoleta b = lista_ ? ModeloRPBanelco2(datos, contexto, banelco) : ModeloRPBanelco(datos, contexto, banelco);
    // Set after the model is made, so these lines replace whatever it may have stored under the
    // same keys.
    b.textos[Nombre("QRLabel20")] =
        contexto.direccionEdificio + Nombre(" | ") + contexto.localidadEdificio + Nombre(" - ") + contexto.provinciaEdificio;
    b.textos[Nombre("AdminLinea")] = contexto.adminNombre + Nombre(" | CUIT: ") + contexto.adminCuit
        + Nombre(" | Matrícula: ") + contexto.adminMatricula;
    const QString localidad = datos.localidadPostal();
    // The list version adds the province to the town because its page has no PropProvincia field;
    // the other prints the province on a line of its own.
    b.textos[Nombre("QRLabelDir2")] = lista_ ? localidad + QLatin1Char(' ') + datos.provincia : localidad;
    return b;
}

// The list version returns a relative path. Building 12 with account 0 gives "12/", the month and
// year text of the due date, and ".dat". An account above 0 also adds a space and the sheet's
// name, cleaned first because it becomes part of a file name, where a slash would mean another
// folder.
QString DisenoBanelco::archivoDeDeuda(const ContextoDeBoletas &contexto) const
{
    if (!lista_)
        return ArchivoDeDeudaDeHoja(contexto);
    QString nombre = MesAnioTexto(contexto.vence);
    if (contexto.cuenta > 0)
        nombre += QLatin1Char(' ') + ReemplazarCaracteresArchivo(contexto.nombreHoja);
    return QString::number(contexto.edificio) + QLatin1Char('/') + nombre + Nombre(".dat");
}

// The context is not used: the layout depends only on lista_, and the texts are filled in later by
// name.
report::Report DisenoBanelco::reporte(const ContextoDeBoletas &) const
{
    const Palabras p;
    report::Band band = Banda(report::BandKind::Detail, Nombre("Boleta"), 277);
    // The frame runs round the 190 mm the band spans between the office's default margins: every
    // text stays inside it.
    band.frame = {true, true, true, true};
    Membrete(band, Nombre("QRImage1"), 2);
    Campo(band, Nombre("AdminLinea"), 2.1, 19, 120, 7);
    Parte(band, Nombre("1"), p.resumen, 2);
    Par(band, Nombre("EDIFICIO:"), Nombre("EdificioNombre"), 2, 24, 22, 80);
    Campo(band, Nombre("QRLabel20"), 24, 28, 100);
    // The caption starts at 2 and takes 26, so its field begins at 28, the left given to the
    // address lines below. Widening the caption means shifting those lines as well.
    Par(band, Nombre("PROPIETARIO:"), Nombre("PropNombre"), 2, 33, 26, 80);
    Campo(band, Nombre("PropDireccion"), 28, 37, 80);
    Campo(band, Nombre("QRLabelDir2"), 28, 41, 80);
    // Only the summary version has this line, matching the choice made in modelo for QRLabelDir2.
    if (!lista_)
        Campo(band, Nombre("PropProvincia"), 28, 45, 80);
    Par(band, Nombre("Liquidación Nº:"), Nombre("Liquidacion"), 120, 33, 28, 20);
    Par(band, Nombre("PERIODO LIQUIDADO:"), Nombre("Periodo"), 120, 37, 32, 36);
    Par(band, Nombre("CODIGO:"), Nombre("PropCodigo"), 120, 41, 28, 20);
    // Both blocks start at 50 and must end before the total at 100: the list reaches 97 and the
    // summary 96.
    if (lista_)
        Lista(band, 50);
    else
        Resumen(band, 50);
    TotalFinal(band, p, 100);
    Par(band, Nombre("1er. Vencimiento"), Nombre("Vence1"), 2, 123, 28, 22);
    Importe(band, Nombre("QRLabelTotal1"), 60, 123, 8, true);
    Par(band, Nombre("2do. Vencimiento"), Nombre("Vence2"), 2, 127, 28, 22);
    Importe(band, Nombre("QRLabelTotal2"), 60, 127, 8, true);
    // Part "2": the owner's receipt, valid only through a payment network.
    band.elements.push_back(LineaHorizontal(Nombre("Corte1"), 0, 133, 190));
    Parte(band, Nombre("2"), Nombre("Recibo autorizado para el propietario solamente con intervención de medio de pago habilitado"), 135, 2);
    // The bar code spans 2 to 122 across, which leaves the strip from 130 to 188 for the
    // electronic payment code at the same height.
    CodigoI25(band, Nombre("QRCodeBar"), 2, 142, 120);
    // Data already printed in the summary appears again from here on. The suffix _2 gives the
    // second copy its own name, so each copy has to be filled.
    Par(band, Nombre("EDIFICIO:"), Nombre("EdificioNombre_2"), 2, 158, 20, 80);
    Par(band, Nombre("CUIT:"), Nombre("EdificioCuit"), 110, 158, 12, 40);
    Par(band, Nombre("DIRECCION:"), Nombre("EdificioDireccion_2"), 2, 162, 20, 80);
    Par(band, Nombre("BANCO:"), Nombre("EdificioBanco"), 2, 166, 20, 100);
    Par(band, Nombre("CONVENIO:"), Nombre("Convenio"), 110, 166, 20, 30);
    // Only a caption: no field is placed beside it.
    Leyenda(band, Nombre("CTA.NUMERO:"), 150, 166, 25);
    Par(band, Nombre("CODIGO PROP.:"), Nombre("PropCodigo_2"), 2, 170, 24, 30);
    Par(band, Nombre("1er.Vencimiento:"), Nombre("Vence1_2"), 110, 170, 28, 22);
    Importe(band, Nombre("QRLabelTotal3"), 158, 170, 8, true);
    Par(band, Nombre("2do.Vencimiento:"), Nombre("Vence2_2"), 110, 174, 28, 22);
    Importe(band, Nombre("QRLabelTotal4"), 158, 174, 8, true);
    Par(band, Nombre("PROPIETARIO:"), Nombre("PropNombre_2"), 2, 174, 26, 80);
    Par(band, Nombre("UNIDAD:"), Nombre("Unidad_2"), 2, 178, 18, 30);
    Par(band, Nombre("PERIODO:"), Nombre("QRLabelPeriodo"), 2, 182, 18, 100);
    Leyenda(band, Nombre("CODIGO DE PAGO ELECTRONICO"), 130, 142, 58, 8, true, report::Alignment::Center);
    Campo(band, Nombre("QRLabelPE"), 130, 147, 58, 12, true, report::Alignment::Center);
    Leyenda(band, Nombre("FECHA DE PAGO:"), 2, 187, 30);
    Leyenda(band, Nombre("Efectivo"), 40, 187, 20);
    Leyenda(band, Nombre("Cheque/Giro Nº"), 70, 187, 30);
    Leyenda(band, Nombre("C/Banco:"), 110, 187, 20);
    Leyenda(band, Nombre("SON:"), 2, 191, 20);
    Leyenda(band, Nombre("TOTAL ABONADO: $"), 110, 191, 40);
    // Repeats the electronic code on the payment line; 150 + 10 + 28 ends at 188, within the
    // frame.
    Par(band, Nombre("CPE:"), Nombre("QRLabelPE2"), 150, 191, 10, 28);
    band.elements.push_back(LineaHorizontal(Nombre("Corte2"), 0, 197, 190));
    // The two receipts start at 200, 3 mm below the second cut line, with number 4 passed before
    // number 3.
    DosRecibos(band, p, 200, 40, Nombre("4"), Nombre("3"));
    return ReporteDeUnaBanda(nombre(), Nombre("Boletas Rapipago"), report::PaperSize::A4, band);
}
