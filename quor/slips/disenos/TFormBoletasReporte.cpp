/*
 * Describes the default slip as three drawing functions handed to ReporteConSaldos: Encabezado for
 * the header, Linea for a balance line, and a footer made of Totales, ReciboDelPropietario and
 * RecibosDeOficina. The word for the person addressed comes from destinatario() and is worked into
 * headings and captions, so the same layout serves different recipients. Fields carry a numeric
 * suffix for the part they stand in, such as Nombre1 and Nombre2. TFormBoletasVence2 adds its own
 * fields to the finished footer at fixed millimetres, so changes to the footer must be checked
 * against its table as well.
 */
#include "quor/slips/disenos/TFormBoletas.h"

#include "quor/slips/boletas/HojaDeBoleta.h"
#include "quor/slips/boletas/MembreteDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReporteConSaldos.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

// The default slip on A4, millimetres from each band's top-left corner: the owner's summary in
// the header (99.7), one line per balance of another account (5.3) and, in the footer (153.5),
// the total, the receipt authorised for the owner and the two receipts for the office.

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }
// Joins a field's base name and its suffix, "Nombre" and "3" giving "Nombre3", in an array that
// owns the text.
QByteArray n(const char *base, const char *sufijo) { return QByteArray(base) + sufijo; }

using report::Alignment;

void Encabezado(HojaDeBoleta &h, const ContextoDeBoletas &c, const QString &a)
{
    // AgregarMembrete returns a left position, which the registration line below then takes as its
    // own.
    const double left = AgregarMembrete(h.band(), c, 2, q("1"));
    h.dato("QRLabelMatricula1", left, 19, 100);
    // With a as "PROPIETARIO" the heading reads "Resumen para el propietario". The pointer from
    // qPrintable is valid only until this statement ends.
    h.parte("1", qPrintable(q("Resumen para el ") + a.toLower()), 140, 2, 60);
    // filas stores a bare pointer to this text, so the array needs a name and must live as long as
    // the loop; a temporary would leave the pointer dangling.
    const QByteArray rotuloA = (a + q(":")).toUtf8();
    const struct {
        const char *rotulo, *dato;
        double left, top;
    } filas[] = {{"EDIFICIO:", "Edificio1", 2.1, 25},       {"DIRECCION:", "DireccionEdificio1", 2.1, 29},
                 {rotuloA.constData(), "Nombre1", 2.1, 34}, {nullptr, "Direccion1", 2.1, 38},
                 {nullptr, "Localidad1", 2.1, 42},          {nullptr, "Provincia1", 2.1, 46},
                 {"Liquidación Nº:", "Liquidacion1", 120, 25}, {"Recibo Nº:", "QRLabelReciboNro1", 120, 29},
                 {"PERIODO LIQUIDADO:", "PeriodoLiquidado1", 120, 33}, {"CODIGO:", "Codigo1", 120, 37}};
    for (const auto &f : filas) {
        // The rows under the name have no caption of their own. Their field still starts 33 mm in,
        // so the address lines up beneath the name at 35.1.
        if (f.rotulo)
            h.rotulo(f.rotulo, f.left, f.top, 32, 8, true);
        h.dato(f.dato, f.left + 33, f.top, f.left > 100 ? 50 : 85);
    }
    h.detalleDeResumen(52);
    const struct {
        const char *nombre, *texto;
        double left;
    } titulos[] = {{"Titulo1", "Otras cuentas", 2.1}, {"Titulo2", "Saldo", 64}, {"Titulo3", "Intereses ac.", 92},
                   {"Titulo4", "Gastos", 120}};
    for (const auto &t : titulos)
        h.dato(t.nombre, t.left, 93, 26, 8, true, t.left > 60 ? Alignment::Right : Alignment::Left).text = q(t.texto);
}

// The columns at 64, 92 and 120, each 26 wide, repeat the headings set in Encabezado. Change both
// together or amounts and headings drift apart.
void Linea(HojaDeBoleta &h)
{
    h.dato("QRDBDescripcio", 2.1, 0.8, 60);
    h.dato("QRDBSaldoE", 64, 0.8, 26, 8, false, Alignment::Right);
    h.dato("QRDBText11", 92, 0.8, 26, 8, false, Alignment::Right);
    h.dato("QRDBSaldoG", 120, 0.8, 26, 8, false, Alignment::Right);
    h.importe("QRDBText15", 0.8);
}

void Totales(HojaDeBoleta &h, const QString &a)
{
    h.recuadro(1, 1, 193, 5);
    h.rotulo("SALDO FINAL:", 100, 7, 28, 8, true);
    h.rotulo("TOTAL A PAGAR", kColumnaDebe, 1.6, 30, 7, true);
    h.rotulo(qPrintable(q("A FAVOR ") + a), kColumnaHaber, 1.6, 33, 7, true);
    h.importe("QRLabelTotal", 7, true);
    h.rotulo("VENCIMIENTO:", 2.1, 12, 25, 8, true);
    h.dato("Vence", 28, 12, 25, 8, true);
    // The memo ends at 60 + 134 = 194, the same right edge as the box above, which starts at 1 and
    // is 193 wide.
    h.memo("QRMemo2", 60, 12, 134, 8);
    h.rotulo("UNIDAD:", 2.1, 16, 25, 8, true);
    h.dato("Unidad1", 28, 16, 25);
    h.rotulo("SON: ", 2.1, 21, 10, 8, true);
    h.memo("LabelMonto1", 12, 21, 182, 4);
    // It ends at 34 mm, two short of the cut line that ReciboDelPropietario draws at 36.
    h.memo("QRMemo1", 2.1, 26, 192, 8);
}

void ReciboDelPropietario(HojaDeBoleta &h, const ContextoDeBoletas &c, const QString &a)
{
    h.linea(36);
    h.parte("2", qPrintable(q("Recibo autorizado para el ") + a.toLower()), 2.1, 37, 100);
    const double left = AgregarMembrete(h.band(), c, 44, q("2"));
    h.dato("QRLabelMatricula2", left, 61, 100);
    h.rotulo("RECIBO NRO.:", 140, 44, 25, 8, true);
    h.dato("QRLabelReciboNro2", 165, 44, 30, 8, true);
    const QByteArray rotuloA = (a + q(":")).toUtf8();
    // "PROPIETARIO" is shortened to "CODIGO PROP.:", while another word is used whole: "INQUILINO"
    // would give "CODIGO INQUILINO:". As with rotuloA, the array is named because filas keeps a
    // pointer into it.
    const QByteArray codigoA = (a == q("PROPIETARIO") ? q("CODIGO PROP.:") : q("CODIGO ") + a + q(":")).toUtf8();
    const struct {
        const char *rotulo, *dato;
        double left, top;
    } filas[] = {{"EDIFICIO:", "Edificio2", 2.1, 66},     {"CUIT:", "Cuit2", 2.1, 70},
                 {codigoA.constData(), "Codigo2", 2.1, 74}, {"DIRECCION:", "DireccionEdificio2", 2.1, 78},
                 {rotuloA.constData(), "Nombre2", 2.1, 82}, {"UNIDAD:", "Unidad2", 2.1, 86},
                 {"PERIODO:", "QRLabelPeriodo", 2.1, 90},   {"TOTAL A ABONAR:", "QRLabelTotal2", 120, 66}};
    for (const auto &f : filas) {
        h.rotulo(f.rotulo, f.left, f.top, 28, 8, true);
        // The test on left picks out the one row in the right-hand column, TOTAL A ABONAR at 120:
        // its field is narrower and bold. A further row placed there would take on both.
        h.dato(f.dato, f.left + 29, f.top, f.left > 100 ? 45 : 85, 8, f.left > 100);
    }
    h.recuadro(119, 71, 76, 27);
    h.rotulo("FECHA DE PAGO:", 121, 72, 40);
    h.rotulo("Efectivo", 121, 76, 30);
    h.rotulo("Cheque/Giro Nº", 121, 80, 30);
    h.rotulo("C/Banco:", 121, 84, 30);
    h.rotulo("SON:", 121, 88, 30);
    h.rotulo("TOTAL ABONADO: $", 121, 93, 40, 8, true);
}

void RecibosDeOficina(HojaDeBoleta &h, const QString &a)
{
    h.linea(100);
    // The period field has its own column because its number runs one behind the suffix: half 3
    // uses QRLabelPeriodo2 and half 4 uses QRLabelPeriodo3. The EDIFICIO row takes the field named
    // QRLabelReciboNro3 or QRLabelReciboNro4, so whatever fills it must use that name.
    const struct {
        const char *numero, *titulo;
        double left;
        const char *s, *periodo;
    } mitades[] = {{"3", "Recibo para el proceso", 2.1, "3", "QRLabelPeriodo2"},
                   {"4", "Recibo para la administración", 106, "4", "QRLabelPeriodo3"}};
    const QByteArray rotuloA = (a + q(":")).toUtf8();
    for (const auto &m : mitades)
        h.mitadDeRecibo(m.numero, m.titulo, m.left, 102, n("Nombre", m.s),
                        {{"EDIFICIO:", n("QRLabelReciboNro", m.s)}, {"UNIDAD:", n("Unidad", m.s)},
                         {rotuloA.constData(), n("Codigo", m.s)}, {"PERIODO:", m.periodo}, {"FECHA DE PAGO:", {}}},
                        n("Legal", m.s));
}

} // namespace

report::Report TFormBoletas::reporte(const ContextoDeBoletas &c) const
{
    // The lambdas below capture a and c by reference, so they have to run before this function
    // returns.
    const QString a = destinatario();
    // Header and footer take 253.2 mm together. With 10 mm margins an A4 page has 277, which
    // leaves 23.8, or room for four balance lines of 5.3.
    return ReporteConSaldos(
        nombre(), q("Boletas"), report::PaperSize::A4, {99.7, 5.3, 153.5},
        [&](HojaDeBoleta &h) { Encabezado(h, c, a); }, Linea,
        [&](HojaDeBoleta &h) {
            Totales(h, a);
            ReciboDelPropietario(h, c, a);
            RecibosDeOficina(h, a);
        });
}
