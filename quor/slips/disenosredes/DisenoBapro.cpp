/*
 * Builds the BAPRO slips from a table of formats, one instance per row. For a slip, modelo takes
 * the network's texts from ModeloBapro and adds the sheet and period labels; reporte lays out the
 * bands that the base class's llenar later fills by element name. The names set here must
 * therefore match those the layout helpers give their elements.
 */
#include "quor/slips/disenosredes/DisenoBapro.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/disenosredes/ReportesDeRed.h"

namespace {

QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The base is initialised before formato_, so it reads the name and type while formato is still
// whole; the move comes last.
DisenoBapro::DisenoBapro(Formato formato)
    : DisenoDeRed(formato.nombre, true, false, formato.tipo == SlipBapro::Bapro3), formato_(std::move(formato))
{
}

QList<DisenoBapro::Formato> DisenoBapro::formatos()
{
    using P = report::PaperSize;
    // The three numbers are the header, line and stub heights in millimetres: on A4, 91.6 + 170.7
    // = 262.3 of 297.
    return {
        {Nombre("TFormBoletasBapro"), SlipBapro::Bapro, P::Legal, 99.7, 5.3, 203.2},
        {Nombre("TFormBoletasBapro3"), SlipBapro::Bapro3, P::A4, 91.6, 4.8, 170.7},
        {Nombre("TFormBoletasBapro2"), SlipBapro::Bapro2, P::Legal, 99.7, 5.3, 203.2},
        {Nombre("TFormBoletasBapro4"), SlipBapro::Bapro4, P::A4, 91.6, 4.8, 170.7},
    };
}

Palabras DisenoBapro::palabras() const
{
    if (formato_.tipo == SlipBapro::Bapro3)
        return PalabrasDeOperador();
    if (formato_.tipo == SlipBapro::Bapro4)
        return PalabrasDeInquilino();
    return {};
}

ModeloDeBoleta DisenoBapro::modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const
{
    ModeloDeBoleta b = ModeloBapro(formato_.tipo, datos, contexto);
    if (formato_.tipo != SlipBapro::Bapro4)
        b.textos[Nombre("QRLabel21")] = contexto.nombreHoja;
    b.textos[Nombre("QRLabelPeriodo")] = EtiquetaPeriodo(datos, contexto);
    return b;
}

report::Report DisenoBapro::reporte(const ContextoDeBoletas &) const
{
    const Palabras p = palabras();
    report::Band cabecera = CabeceraDeResumen(p, formato_.cabecera);
    if (formato_.tipo == SlipBapro::Bapro3) {
        // Only Bapro3 asks the base for the particular-expense detail, so only its header, 91.6 mm
        // high, has this row at 82.
        Leyenda(cabecera, Nombre("Gastos particulares:"), 2, 82, 30, 7);
        Campo(cabecera, Nombre("QRLabelDetallesDeGastos"), 32, 82, 166, 7);
    }
    report::Band pie = PieBapro(p, formato_.tipo == SlipBapro::Bapro2, formato_.pie);
    return ReporteConSaldos(formato_.nombre, Nombre("Boletas"), formato_.papel, cabecera, formato_.linea, pie);
}
