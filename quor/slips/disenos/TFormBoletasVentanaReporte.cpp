/*
 * Lays out the window-envelope slip in three bands, drawn by Encabezado, Linea and Pie and put
 * together by ReporteConSaldos. The names given to fields here are the ones
 * TFormBoletasVentana::llenar and llenarLinea look up, so a rename has to be made on both sides.
 * The reduced version uses the same coordinates and simply omits pieces, which leaves gaps but
 * moves nothing. Amounts start in the debit column, and the filling code shifts some of them to
 * credit.
 */
#include "quor/slips/disenos/TFormBoletasVentana.h"

#include "quor/slips/boletas/HojaDeBoleta.h"
#include "quor/slips/boletas/MembreteDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReporteConSaldos.h"

#include <tuple>

// The window-envelope slip on A4, millimetres from each band's top-left corner: the postal
// lines 36 to 51 mm down and 37 mm in, where the envelope's window is; header 110.9, balance
// line 4.2, footer 153.5.

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

using report::Alignment;

// Uses this slip's own debit column at 125.9, not the kColumnaDebe of the other layouts. The
// credit column stands 31.8 mm further right.
void Importe(HojaDeBoleta &h, const char *nombre, double top)
{
    h.dato(nombre, kDebeVentana, top, kAnchoImporte, 8, false, Alignment::Right);
}

void Encabezado(HojaDeBoleta &h)
{
    h.dato("AdminSobre", 37, 31, 100, 8, true);
    h.dato("Nombre", 37, 36, 100, 9, true);
    h.dato("Direccion", 37, 41, 100);
    h.dato("Localidad", 37, 46, 100);
    h.dato("Provincia", 37, 51, 100);
    h.rotulo("EDIFICIO:", 5, 62, 20, 8, true);
    h.dato("Edificio", 26, 62, 90);
    h.rotulo("UNIDAD:", 120, 62, 15, 8, true);
    h.dato("Unidad", 136, 62, 20);
    h.rotulo("CODIGO:", 160, 62, 15, 8, true);
    h.dato("Codigo", 176, 62, 20);
    // The sheet's name ends at 59, one millimetre before the first coefficient at 60.
    h.dato("Hoja", 5, 68, 54, 8, true);
    // The owner's share of the sheet's first two prorated columns, in smaller print so that they fit
    // before the debit column: coefficient, then the amount prorated (up to "$ 1,000,000.00").
    for (const auto &[coef, monto, left] : {std::tuple{"Coef1", "Prorratear1", 60.0}, std::tuple{"Coef2", "Prorratear2", 95.0}}) {
        // Each pair takes 12 mm for the coefficient and 19 for the amount: the first runs from 60
        // to 91, the second from 95 to 126. The debit column begins at 125.9, so there is no room
        // to widen them.
        h.dato(coef, left, 68, 12, 7);
        h.dato(monto, left + 12, 68, 19, 7, false, Alignment::Right);
    }
    h.rotulo("DEBITO", kDebeVentana + 8, 68, 20, 8, true);
    h.rotulo("CREDITO", kHaberVentana + 8, 68, 20, 8, true);
    h.rotulo("Expensa común del período", 5, 73, 80);
    Importe(h, "QRDBText7", 73);
    h.rotulo("Deuda expensas anteriores", 5, 77, 80);
    Importe(h, "QRDBText9", 77);
    h.rotulo("Intereses acumulados", 5, 81, 80);
    Importe(h, "QRDBInteres", 81);
    h.rotulo("Gastos particulares", 5, 85, 80);
    Importe(h, "QRDBGastos_Ext", 85);
    // Added as a named field with a preset text, so the caption can be reached by name, just like
    // its amount.
    h.dato("QRLabelRedondeoTitle", 5, 89, 60).text = q("Redondeo");
    Importe(h, "QRLabelRedondeo", 89);
    h.memo("QRLabel1", 5, 94, 190, 4);
    const struct {
        const char *nombre, *texto;
        double left;
    } titulos[] = {{"Titulo1", "Otras cuentas", 5}, {"Titulo2", "Saldo", 64}, {"Titulo3", "Intereses ac.", 92},
                   {"Titulo4", "Gastos", 120}};
    // These headings stand near the foot of the 110.9 mm header, directly above the first balance
    // line. Their lefts of 64, 92 and 120 are repeated in Linea.
    for (const auto &t : titulos)
        h.dato(t.nombre, t.left, 105, 26, 8, true, t.left > 60 ? Alignment::Right : Alignment::Left).text = q(t.texto);
}

// llenarLinea compares these five names one by one; a cell whose name matches none of them simply
// stays empty.
void Linea(HojaDeBoleta &h)
{
    h.dato("QRDBDescripcio", 5, 0.3, 58);
    h.dato("QRDBSaldoE", 64, 0.3, 26, 8, false, Alignment::Right);
    h.dato("QRDBText11", 92, 0.3, 26, 8, false, Alignment::Right);
    h.dato("QRDBSaldoG", 120, 0.3, 26, 8, false, Alignment::Right);
    Importe(h, "QRDBText15", 0.3);
}

// completa decides on the legend, the letterhead and the period fields. llenar asks completa()
// before writing the period, so both must keep the same condition.
void Pie(HojaDeBoleta &h, const ContextoDeBoletas &c, bool completa)
{
    h.recuadro(1, 1, 193, 5);
    h.rotulo("TOTAL A PAGAR", kDebeVentana, 1.6, 30, 7, true);
    h.rotulo("A FAVOR PROPIETARIO", kHaberVentana, 1.6, 36, 7, true);
    h.rotulo("SALDO FINAL:", 95, 7, 28, 8, true);
    // Placed under debit to begin with; llenar moves it to the credit column when the total is not
    // above zero.
    h.dato("QRLabelTotal", kDebeVentana, 7, kAnchoImporte, 8, true, Alignment::Right);
    h.rotulo("VENCIMIENTO:", 5, 12, 25, 8, true);
    h.dato("Vence1", 31, 12, 25, 8, true);
    h.rotulo("SON: ", 5, 16, 10, 8, true);
    h.memo("LabelMonto1", 15, 16, 180, 4);
    h.memo("QRMemo1", 5, 21, 190, 8);
    if (completa) {
        // leyenda refers to an element inside the band, so finish with it before adding another:
        // growth of the list may move its elements. The legend fills 29.5 to 36, right down to the
        // cut line, which is why its print is smaller. llenar does not write to it, so its text is
        // fixed here.
        report::Element &leyenda = h.memo("QRMemo2", 5, 29.5, 190, 6.5);
        leyenda.font.size = 7;
        leyenda.text =
            q("LA CANCELACION DE LAS LIQUIDACIONES DETALLADAS NO IMPLICA LA CANCELACION DE LIQUIDACIONES ANTERIORES A OCTUBRE 2007.");
    }
    h.linea(36);
    h.parte("2", "Recibo autorizado para el propietario", 5, 37, 100);
    // Without the letterhead the strip from 44 mm stays blank, and the rows from 64 down keep
    // their places.
    if (completa)
        AgregarMembrete(h.band(), c, 44, q("2"));
    h.rotulo("TOTAL A ABONAR:", 120, 64, 28, 8, true);
    h.dato("QRLabelTotal2", 149, 64, 45, 8, true);
    h.rotulo("VENCIMIENTO:", 120, 68, 28, 8, true);
    h.dato("Vence2", 149, 68, 25, 8, true);
    if (completa) {
        h.rotulo("PERIODO:", 5, 64, 20, 8, true);
        // The long text for payments on account may need two lines, hence a memo 8 mm high. It
        // ends at 116, short of the captions at 120.
        h.memo("QRLabelPeriodo", 26, 64, 90, 8);
    }
    h.recuadro(119, 73, 76, 25);
    h.rotulo("FECHA DE PAGO:", 121, 74, 40);
    h.rotulo("Efectivo", 121, 78, 30);
    h.rotulo("Cheque/Giro Nº", 121, 82, 30);
    h.rotulo("C/Banco:", 121, 86, 30);
    h.rotulo("TOTAL ABONADO: $", 121, 92, 40, 8, true);
    h.linea(100);
    // Due date and period have columns of their own because their numbers differ: half 3 pairs
    // Vence3 with QRLabelPeriodo2.
    const struct {
        const char *numero, *titulo, *s, *vence, *periodo;
        double left;
    } mitades[] = {{"3", "Recibo para el proceso", "3", "Vence3", "QRLabelPeriodo2", 5},
                   {"4", "Recibo para la administración", "4", "Vence4", "QRLabelPeriodo3", 106}};
    for (const auto &m : mitades) {
        const auto n = [&m](const char *base) { return QByteArray(base) + m.s; };
        // The rows are built as a list because the period is optional and belongs before the
        // payment date, which is therefore appended last.
        QList<HojaDeBoleta::FilaDeRecibo> filas{{"EDIFICIO:", n("Edificio")}, {"UNIDAD:", n("Unidad")},
                                                {"PROPIETARIO:", n("Codigo")}, {"VENCIMIENTO:", m.vence}};
        if (completa)
            filas.append(HojaDeBoleta::FilaDeRecibo{"PERIODO:", m.periodo});
        filas.append(HojaDeBoleta::FilaDeRecibo{"FECHA DE PAGO:", {}});
        // The final argument is empty, so no legal-note field is named here, unlike in the default
        // slip.
        h.mitadDeRecibo(m.numero, m.titulo, m.left, 102, n("Nombre"), filas, {});
    }
}

} // namespace

report::Report TFormBoletasVentana::reporte(const ContextoDeBoletas &c) const
{
    // Being virtual, completa() gives TFormBoletasVentana2 its reduced page without a reporte of
    // its own.
    const bool todo = completa();
    // Header and footer take 264.4 mm. With 10 mm margins, 12.6 of the page's 277 remain: three
    // balance lines of 4.2, or two of the 4.5 used without letterhead.
    return ReporteConSaldos(nombre(), q("Boletas"), report::PaperSize::A4, {110.9, todo ? 4.2 : 4.5, 153.5}, Encabezado,
                            Linea, [&](HojaDeBoleta &h) { Pie(h, c, todo); });
}
