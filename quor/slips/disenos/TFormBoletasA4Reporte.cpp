/*
 * Places the empty elements of the A4 slip, which the model's data fill later. Encabezado, Linea
 * and Pie each lay out one band, and reporte() passes them with the band heights to
 * ReporteConSaldos. The element names are the link with llenar() and llenarLinea(), so a name
 * changed here must be changed there too.
 */
#include "quor/slips/disenos/TFormBoletasA4.h"

#include "quor/slips/boletas/HojaDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReporteConSaldos.h"

// Pre-printed stationery: only the data, where the form's boxes are (millimetres from each
// band's top-left corner); header 94.2, balance line 5.3, footer 168.3.

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

using report::Alignment;

void Encabezado(HojaDeBoleta &h)
{
    h.dato("Edificio", 25, 28, 90, 9, true);
    h.dato("DireccionEdificio", 25, 32, 90);
    h.dato("Nombre", 25, 38, 90, 9, true);
    h.dato("Direccion", 25, 42, 90);
    h.dato("Localidad", 25, 46, 90);
    h.dato("Provincia", 25, 50, 90);
    h.rotulo("Nro.:", 140, 28, 10);
    h.dato("Numero", 150, 28, 40);
    h.dato("Periodo", 140, 32, 55);
    h.dato("Codigo", 140, 36, 40);
    h.dato("Unidad", 140, 40, 40);
    h.rotulo("Expensa común del período", 5, 60, 80);
    // All the header amounts share the left edge kDebeA4 and the same width, so that their
    // right-aligned figures line up.
    const auto importe = [&h](const char *nombre, double top) {
        h.dato(nombre, kDebeA4, top, kAnchoImporte, 8, false, Alignment::Right);
    };
    importe("QRDBText7", 60);
    importe("QRDBText9", 64);
    importe("QRDBInteres", 68);
    importe("QRDBGastos_Ext", 72);
    h.memo("QRLabelDetallesDeGastos", 45, 72, 85, 8);
    // Stationery without a rounding line: the elements stay hidden, as the slip never rounds.
    h.dato("QRLabelRedondeoTitle", 5, 76, 40).visible = false;
    h.dato("QRLabelRedondeo", kDebeA4, 76, kAnchoImporte).visible = false;
    const struct {
        const char *nombre, *texto;
        double left;
    } titulos[] = {{"Titulo1", "Resúmen de cuenta", 5}, {"Titulo2", "Saldo Expensa", 66}, {"Titulo3", "Intereses ac.", 94},
                   {"Titulo4", "Gastos", 122}};
    // Only Titulo1, at 5, is aligned left; the others, at 66, 94 and 122, are aligned right with
    // the same left edges and width of 26 as the amounts in Linea, so each title ends where its
    // figures end.
    for (const auto &t : titulos)
        h.dato(t.nombre, t.left, 88, 26, 8, true, t.left > 60 ? Alignment::Right : Alignment::Left).text = q(t.texto);
}

void Linea(HojaDeBoleta &h)
{
    h.dato("QRDBDescripcio", 5, 0.8, 60);
    h.dato("QRDBSaldoE", 66, 0.8, 26, 8, false, Alignment::Right);
    h.dato("QRDBText11", 94, 0.8, 26, 8, false, Alignment::Right);
    h.dato("QRDBSaldoG", 122, 0.8, 26, 8, false, Alignment::Right);
    h.dato("QRDBText15", kDebeA4, 0.8, kAnchoImporte, 8, false, Alignment::Right);
}

void Pie(HojaDeBoleta &h)
{
    // Starts in the kDebeA4 column; llenar() moves it according to the sign of the total.
    h.dato("QRExpr1", kDebeA4, 4, kAnchoImporte, 9, true, Alignment::Right);
    h.dato("Vence", 40, 10, 30, 9, true);
    h.memo("QRMemo1", 5, 16, 185, 10);
    h.dato("QRExpr2", 150, 60, 40, 10, true, Alignment::Right);
    // From here down is the lower part, whose left-hand elements llenar() blanks for an owner
    // without balance lines.
    h.dato("NombreAbajo", 5, 120, 90, 8, true);
    h.dato("EdificioAbajo", 5, 125, 90);
    h.dato("CodigoAbajo", 5, 130, 40);
    h.dato("UnidadAbajo", 50, 130, 40);
    h.dato("PeriodoAbajo", 5, 135, 90);
    h.dato("QRExpr3", 150, 135, 40, 9, true, Alignment::Right);
}

} // namespace

report::Report TFormBoletasA4::reporte(const ContextoDeBoletas &) const
{
    // Header and footer take 262.5 of the 297 millimetres of an A4 sheet. The 34.5 left hold at
    // most six balance lines of 5.3 (31.8), fewer once margins are counted, so raising any height
    // costs lines.
    return ReporteConSaldos(nombre(), q("Boletas A4"), report::PaperSize::A4, {94.2, 5.3, 168.3}, Encabezado, Linea, Pie);
}
