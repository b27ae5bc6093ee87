/*
 * Lays out the owner's and the network's halves side by side in one band, for plain paper or for
 * pre-printed stationery. Both variants place their data at the same positions; the flag drops the
 * fixed captions and the legend and changes the band height slightly. The texts come from
 * ModeloPagoFacil and reach the elements by name through the base class's llenar.
 */
#include "quor/slips/disenosredes/DisenoPagoFacil.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"
#include "quor/slips/redes/ModeloPagoFacil.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The false tells the base that these slips list no balances of other accounts.
DisenoPagoFacil::DisenoPagoFacil(bool preimpreso)
    : DisenoDeRed(preimpreso ? Nombre("TFormBoletasPagoFacil2") : Nombre("TFormBoletasPagoFacil"), false),
      preimpreso_(preimpreso)
{
}

ModeloDeBoleta DisenoPagoFacil::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    return ModeloPagoFacil(datos, contexto);
}

report::Report DisenoPagoFacil::reporte(const ContextoDeBoletas &) const
{
    // Three bands fit an A4 sheet in height: 3 * 93.9 = 281.7 and 3 * 93.4 = 280.2 of 297 mm,
    // before margins.
    report::Band band = Banda(report::BandKind::Detail, Nombre("Boleta"), preimpreso_ ? 93.4 : 93.9);
    // The captions are printed on the stationery of type 306.
    const auto rotulo = [&](const char *texto, double left, double top, double ancho, bool negrita = false) {
        if (!preimpreso_)
            Leyenda(band, Nombre(texto), left, top, ancho, 7, negrita);
    };
    // The frames end at 1 + 90 = 91 mm and are drawn in both variants, on stationery too.
    band.elements.push_back(Recuadro(Nombre("MarcoPropietario"), 1, 1, 118, 90));
    band.elements.push_back(Recuadro(Nombre("MarcoRed"), 121, 1, 78, 90));
    rotulo("Talón de pago para el propietario", 3, 2, 100, true);
    Campo(band, Nombre("AdminNombre"), 3, 6, 112, 8, true);
    rotulo("CONSORCIO:", 3, 11, 20);
    Campo(band, Nombre("EdificioNombre"), 23, 11, 60);
    rotulo("CUIT:", 84, 11, 9);
    Campo(band, Nombre("EdificioCuit"), 93, 11, 25);
    rotulo("SUTERyH:", 3, 15, 20);
    Campo(band, Nombre("EdificioSuteryh"), 23, 15, 30);
    Campo(band, Nombre("QRLabelLocalidad1"), 60, 15, 58);
    rotulo("PROPIETARIO:", 3, 19, 20);
    Campo(band, Nombre("NombrePro"), 23, 19, 70);
    Campo(band, Nombre("PropCodigo"), 95, 19, 22);
    rotulo("UNIDAD:", 3, 23, 20);
    Campo(band, Nombre("Unidad"), 23, 23, 25);
    rotulo("PERIODO:", 50, 23, 15);
    Campo(band, Nombre("Periodo"), 65, 23, 52);
    // A null caption marks a row whose title is itself data: it goes in a field named after the
    // amount plus "Title", such as QRLabelRedondeoTitle. Those titles print on the stationery as
    // well, while the fixed captions do not.
    const std::pair<const char *, const char *> lineas[] = {
        {"SALDO ANTERIOR", "SaldoAnterior"},    {"EXPENSAS", "Expensas"},
        {"INTERESES", "Intereses"},             {"GASTOS PARTICULARES", "GastosParticulares"},
        {nullptr, "QRLabelRedondeo"},           {nullptr, "QRLabelComision"},
        {"TOTAL A PAGAR", "QRLabelSubtotal"},
    };
    // Seven rows of 4 mm run from 29 to 53 and leave y at 57, so the due dates land at 59 and 63.
    // A new row pushes them down by itself, but the pre-printed captions would no longer line up.
    double y = 29;
    for (const auto &[texto, importe] : lineas) {
        if (texto)
            rotulo(texto, 3, y, 60);
        else
            Campo(band, Nombre(importe) + Nombre("Title"), 3, y, 60, 7);
        Importe(band, Nombre(importe), 85, y);
        y += 4;
    }
    rotulo("1er. Vencimiento", 3, y + 2, 28);
    Campo(band, Nombre("Vence1"), 31, y + 2, 22);
    Importe(band, Nombre("QRLabelTotal1"), 85, y + 2, 8, true);
    rotulo("2do. Vencimiento", 3, y + 6, 28);
    Campo(band, Nombre("Vence2"), 31, y + 6, 22);
    Importe(band, Nombre("QRLabelTotal2"), 85, y + 6, 8, true);
    // The network's half.
    if (!preimpreso_)
        Campo(band, Nombre("QRLabelLeyenda"), 123, 2, 74, 8, true);
    Campo(band, Nombre("EdificioNombre_2"), 123, 8, 74);
    Campo(band, Nombre("QRLabelLocalidad2"), 123, 12, 74);
    rotulo("IMPORTE A COBRAR:", 160, 18, 37);
    rotulo("1er. VTO", 123, 22, 15);
    Campo(band, Nombre("Vence1_2"), 138, 22, 20);
    Importe(band, Nombre("QRLabelTotal3"), 167, 22, 8, true);
    rotulo("2do. VTO", 123, 26, 15);
    Campo(band, Nombre("Vence2_2"), 138, 26, 20);
    Importe(band, Nombre("QRLabelTotal4"), 167, 26, 8, true);
    // The bars span 123 to 197 mm, inside the network's frame of 121 to 199.
    CodigoI25(band, Nombre("QRCodeBar"), 123, 60, 74);
    return ReporteDeUnaBanda(nombre(), Nombre("Boletas"), report::PaperSize::A4, band);
}
