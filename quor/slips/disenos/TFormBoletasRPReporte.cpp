/*
 * Lays out one Rapipago slip as a single detail band holding the whole sheet. reporte makes the
 * band, wraps it in a Hoja, and then Resumen, Cobro and Recibos append their pieces to it from top
 * to bottom. Some helpers write through the Hoja and others straight into the band, so both must
 * refer to the same object. Positions are fixed and do not flow, so a block that grows overlaps
 * the next one unless that one is moved too.
 */
#include "quor/slips/disenos/TFormBoletasRP.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/HojaDeBoleta.h"
#include "quor/slips/boletas/MembreteDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

// The page of a Rapipago slip, millimetres from the band's top-left corner: the owner's summary
// (0-126), the paying part with the bar code (128-205) and the two receipt halves (209-277).
// Everything stands within the band's frame on A4 with the options' usual margins of 10 mm.

namespace {

// Captions such as "Liquidación Nº:" hold accented letters, so the literals are decoded as UTF-8.
QString q(const char *texto) { return QString::fromUtf8(texto); }

const double Ancho = 190; // of the band: A4 less its margins

using report::Alignment;
using Hoja = HojaDeBoleta;

// band must be the one h was built on: the letterhead goes directly into band while everything
// else goes through h.
void Resumen(Hoja &h, report::Band &band, const ContextoDeBoletas &c)
{
    AgregarMembrete(band, c, 2, q("1"));
    h.parte("1", "Resumen para el propietario", 136, 2, Ancho - 142);
    h.rotulo("EDIFICIO:", 2.1, 22, 20, 8, true);
    h.dato("QRDBText20", 25, 22, 90);
    h.rotulo("DIRECCION:", 2.1, 26, 20, 8, true);
    h.dato("QRDBText4", 25, 26, 90);
    h.rotulo("PROPIETARIO:", 2.1, 31, 22, 8, true);
    h.dato("QRDBText16", 25, 31, 90, 8, true);
    h.dato("QRDBText17", 25, 35, 90);
    h.dato("QRLabelDir2", 25, 39, 90);
    h.dato("QRDBText54", 25, 43, 90);
    h.rotulo("Liquidación Nº:", 120, 22, 30, 8, true);
    h.dato("QRDBText22", 152, 22, 36);
    h.rotulo("PERIODO LIQUIDADO:", 120, 26, 32, 8, true);
    h.dato("QRDBText24", 152, 26, 36);
    h.rotulo("CODIGO:", 120, 30, 30, 8, true);
    h.dato("QRDBText23", 152, 30, 36);

    h.detalleDeResumen(48, Ancho - 1.5);

    // The last row has no heading, so its titulo and texto are null and only the memo is added.
    // The memos run from 81 to 95 mm, which ends them just above the box at 96.
    const struct {
        const char *titulo, *texto, *memo;
        double left, ancho;
    } columnas[] = {{"QRLabelTitle1", "Otras cuentas", "QRMemoDescripcion", 2.1, 60},
                    {"QRLabelTitle2", "Saldo", "QRMemoSaldo", 64, 26},
                    {"QRLabelTitle3", "Intereses", "QRMemoInteres", 92, 26},
                    {"QRLabelTitle4", "Gastos Part.", "QRMemoGastos", 120, 26},
                    {nullptr, nullptr, "QRMemoTotal", kColumnaDebe, kAnchoImporte}};
    for (const auto &col : columnas) {
        // Text columns align left and amounts right, decided by position alone: 2.1 gives Left,
        // while 64, 92 and 120 give Right. A new text column placed beyond 60 would be
        // right-aligned.
        const Alignment alineacion = col.left > 60 ? Alignment::Right : Alignment::Left;
        // dato returns the element it has just added, so the fixed heading is set on it here.
        if (col.titulo)
            h.dato(col.titulo, col.left, 77, col.ancho, 8, true, alineacion).text = q(col.texto);
        h.memo(col.memo, col.left, 81, col.ancho, 14, alineacion);
    }

    // Starting at 1 with a width of 188.5, the box ends at 189.5, half a millimetre inside the
    // band's 190.
    h.recuadro(1, 96, Ancho - 1.5, 5);
    h.rotulo("SALDO FINAL:", 60, 102, 40, 8, true);
    h.rotulo("TOTAL", kColumnaDebe + 8, 96.6, 20, 8, true);
    h.rotulo("A FAVOR PROPIETARIO", kColumnaHaber - 3, 96.6, kAnchoImporte + 3, 7, true);
    h.importe("QRLabelTotal", 102, true);
    h.rotulo("1er. Vencimiento", 60, 106, 30, 8, true);
    h.dato("QRDBText34", 90, 106, 25);
    // importe returns its element, so the left it chose can be replaced. Here the amount is pinned
    // to the debit column; the totals at 102 and 110 keep the position importe gives them.
    h.importe("QRLabelTotal1", 106, true).left = kColumnaDebe;
    h.rotulo("2do. Vencimiento", 60, 110, 30, 8, true);
    h.dato("QRDBText37", 90, 110, 25);
    h.importe("QRLabelTotal2", 110, true);
    h.rotulo("SON: ", 2.1, 115, 10, 8, true);
    h.memo("LabelMonto1", 12, 115, Ancho - 13, 4);
    // Six millimetres from 119.5 end at 125.5, which leaves the cut line at 127 free.
    h.memo("QRMemo1", 2.1, 119.5, Ancho - 3.1, 6);
}

void Cobro(Hoja &h)
{
    h.linea(127, 0, Ancho);
    h.parte("2", "Recibo autorizado para el propietario solamente con intervención de medio de pago habilitado", 2.1, 129, 170);
    // CONVENIO and CTA.NUMERO have a null dato, so they print as captions with no field beside
    // them. The rows step by 4 mm from 137 to 173, clear of the bar code that reporte puts at 183.
    const struct {
        const char *rotulo, *dato;
        double top;
    } filas[] = {{"EDIFICIO:", "QRDBText2", 137},   {"CUIT:", "QRDBText13", 141},       {"DIRECCION:", "QRDBText3", 145},
                 {"BANCO:", "QRDBRichText1", 149},  {"CONVENIO:", nullptr, 153},        {"CTA.NUMERO:", nullptr, 157},
                 {"CODIGO PROP.:", "QRDBText5", 161}, {"PROPIETARIO:", "QRDBText25", 165}, {"UNIDAD:", "QRDBText26", 169},
                 {"PERIODO:", "QRLabelPeriodo", 173}};
    for (const auto &f : filas) {
        h.rotulo(f.rotulo, 2.1, f.top, 24, 8, true);
        if (f.dato)
            h.dato(f.dato, 27, f.top, 95);
    }
    h.rotulo("1er.Vencimiento:", 125, 137, 28, 8, true);
    h.dato("QRDBText52", 125, 141, 25);
    h.dato("QRLabelTotal3", 152, 141, 36, 9, true, Alignment::Right);
    h.rotulo("2do.Vencimiento:", 125, 146, 28, 8, true);
    h.dato("QRDBText53", 125, 150, 25);
    h.dato("QRLabelTotal4", 152, 150, 36, 9, true, Alignment::Right);
    // The box spans 124 to 188 across and 156 to 186 down. The captions that follow belong inside
    // it, the last at 181, so moving the box means moving them as well.
    h.recuadro(124, 156, 64, 30);
    h.rotulo("FECHA DE PAGO:", 126, 157, 40);
    h.rotulo("Efectivo", 126, 162, 30);
    h.rotulo("Cheque/Giro Nº", 126, 166, 30);
    h.rotulo("C/Banco:", 126, 170, 30);
    h.rotulo("SON:", 126, 174, 30);
    h.rotulo("TOTAL ABONADO: $", 126, 181, 40, 8, true);
}

void Recibos(Hoja &h)
{
    h.linea(207, 0, Ancho);
    // Both halves hold the same fields, told apart by the suffix s: "Nombre" becomes NombreA in
    // receipt 4 on the left and NombreB in receipt 3 on the right.
    const struct {
        const char *numero, *titulo;
        double left;
        const char *s;
    } mitades[] = {{"4", "Recibo para el proceso", 2.1, "A"}, {"3", "Recibo para la administración", 96, "B"}};
    for (const auto &m : mitades) {
        // The result is a QByteArray that owns its characters, so the joined name outlives the
        // call to n.
        const auto n = [&m](const char *base) { return QByteArray(base) + m.s; };
        h.mitadDeRecibo(m.numero, m.titulo, m.left, 209, n("Nombre"),
                        {{"EDIFICIO:", n("Edificio")}, {"UNIDAD:", n("Unidad")}, {"PROPIETARIO:", n("Codigo")},
                         {"PERIODO:", n("Periodo")}, {"FECHA DE PAGO:", {}}},
                        n("Legal"), 92);
    }
}

} // namespace

report::Report TFormBoletasRP::reporte(const ContextoDeBoletas &c) const
{
    report::Report r;
    r.name = nombre();
    r.title = q("Boletas Rapipago");
    r.page.paper = report::PaperSize::A4;
    // The height is the A4 sheet's 297 mm less 10 mm at the top and bottom, so one slip fills one
    // page.
    report::Band band = Banda(report::BandKind::Detail, q("DetailBand1"), 277);
    band.dataSet = QString::fromLatin1(kTablaBoletas);
    band.frame.left = band.frame.right = band.frame.top = band.frame.bottom = true;
    band.newPage = true;
    // h writes into band, so band has to outlive it and must not be moved away until every block
    // has been added.
    Hoja h(band);
    Resumen(h, band, c);
    Cobro(h);
    // The bar code takes 4 to 114 mm across and 183 to 196 down, left of the payment box that
    // starts at 124. Its readable digits follow at 197 with the same left and width, centred
    // beneath the bars.
    band.elements.push_back(BarrasI25(q("QRCodeBar"), 4, 183, 110, 13));
    h.dato("CodigoLegible", 4, 197, 110, 8, false, Alignment::Center);
    Recibos(h);
    r.bands.push_back(std::move(band));
    return r;
}
