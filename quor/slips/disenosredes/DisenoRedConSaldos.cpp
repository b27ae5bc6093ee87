/*
 * Builds the network slips that list the other accounts' balances, each variant a row of one
 * table. modelo adds the sheet and period labels to the texts of ModeloRedConSaldos; reporte joins
 * a header, a line for the balances and a footer, then adds what a single network needs. The base
 * class's llenar and llenarLinea fill the result by element name.
 */
#include "quor/slips/disenosredes/DisenoRedConSaldos.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

// What the pre-printed RIPSA stationery adds to the statement: the coefficients, the particular-expense detail and the large legal-action label.
void AgregarRipsa(report::Band &cabecera, report::Band &pie)
{
    // These two rows must stay above the end of the Ripsa2 header, 78.6 mm, and the label below
    // within its footer of 147.4 mm. The expense detail is read only because the constructor asks
    // for it for Ripsa2.
    Campo(cabecera, Nombre("QRLabelCoeficientes"), 2, 66, 196, 7);
    Campo(cabecera, Nombre("QRLabelDetallesDeGastos"), 2, 70, 196, 7);
    Campo(pie, Nombre("QRLabelUnidadEnJuicio"), 2, 118, 196, 16, true, report::Alignment::Center);
}

} // namespace

// The name and network are read for the base before formato is moved into formato_; bases are
// initialised first.
DisenoRedConSaldos::DisenoRedConSaldos(Formato formato)
    : DisenoDeRed(formato.nombre, true, false, formato.red == RedConSaldos::Ripsa2), formato_(std::move(formato))
{
}

QList<DisenoRedConSaldos::Formato> DisenoRedConSaldos::formatos()
{
    using P = report::PaperSize;
    const QString ripsaOPagoFacil = Nombre("Talón para abonar en centros autorizados RIPSA o PAGO FACIL");
    const QString boletas = Nombre("Boletas");
    // Header, line and footer heights decide how many balances fit a page. For PF2 on Legal, 355.6
    // mm high, 104.5 + 198.2 leaves 52.9 mm: nine lines of 5.3, before margins.
    return {
        {Nombre("TFormBoletasPF2"), RedConSaldos::PF2, P::Legal, 104.5, 5.3, 198.2, boletas, ripsaOPagoFacil, true},
        {Nombre("TFormBoletasPF2_Dravo"), RedConSaldos::PF2Dravo, P::A4, 99.2, 4.5, 166.2, boletas,
         Nombre("Talón para abonar en centros autorizados PAGO FACIL"), true},
        {Nombre("TFormBoletasPF3"), RedConSaldos::PF3, P::Legal, 100.3, 5.3, 199.5, boletas, ripsaOPagoFacil, false},
        {Nombre("TFormBoletasPF5"), RedConSaldos::PF5, P::Legal, 100.5, 5.3, 200.8, boletas, ripsaOPagoFacil, false},
        {Nombre("TFormBoletasRP2"), RedConSaldos::RP2, P::Legal, 104.5, 5.3, 198.2, Nombre("Boletas Rapipago"),
         Nombre("Talón para abonar en centros autorizados RAPIPAGO"), true},
        {Nombre("TFormBoletasRipsa2"), RedConSaldos::Ripsa2, P::A4, 78.6, 3.7, 147.4, boletas, ripsaOPagoFacil, false},
    };
}

ModeloDeBoleta DisenoRedConSaldos::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    ModeloDeBoleta b = ModeloRedConSaldos(formato_.red, datos, contexto);
    // Set after the model is built, so it replaces any text the model gave this label. The last
    // value of each table row chooses the layouts that show the sheet's name.
    if (formato_.nombreDeHoja)
        b.textos[Nombre("QRLabel21")] = contexto.nombreHoja;
    b.textos[Nombre("QRLabelPeriodo")] = EtiquetaPeriodo(datos, contexto);
    return b;
}

report::Report DisenoRedConSaldos::reporte(const ContextoDeBoletas &) const
{
    const Palabras palabras;
    const bool ripsa = formato_.red == RedConSaldos::Ripsa2;
    // The pre-printed stationery has its own letterhead.
    const bool membrete = formato_.red == RedConSaldos::PF2 || formato_.red == RedConSaldos::PF2Dravo
        || formato_.red == RedConSaldos::RP2;
    report::Band cabecera = CabeceraDeResumen(palabras, formato_.cabecera, membrete);
    report::Band pie =
        PieDeRed(palabras, formato_.encabezado, formato_.pie, !ripsa, formato_.red == RedConSaldos::PF2);
    if (formato_.red == RedConSaldos::PF3) {
        cabecera.elements.push_back(Imagen(Nombre("QRImageLogoRipsa"), 2.1, 2, 30, 6));
        // back() is the image just added, so this line must directly follow the push. llenar puts
        // the administrator's logo only in QRImage1 and QRImage2, which is why this picture needs
        // another name.
        cabecera.elements.back().text = Nombre("logoreciboripsa.jpg");
    }
    if (formato_.red == RedConSaldos::PF3 || formato_.red == RedConSaldos::PF5 || ripsa)
        Campo(cabecera, Nombre("QRLabelCPLoca"), 28, membrete ? 46 : 32, 80);
    if (ripsa)
        AgregarRipsa(cabecera, pie);
    report::Report r = ReporteConSaldos(formato_.nombre, formato_.titulo, formato_.papel, cabecera, formato_.linea, pie);
    // The receipts are a band of their own after the footer, and their 31.8 mm count towards the
    // page: 78.6 + 147.4 + 31.8 = 257.8 of 297, which leaves ten balance lines of 3.7 before
    // margins.
    if (ripsa)
        r.bands.push_back(RecibosAlPie(palabras, 31.8));
    return r;
}
