/*
 * Draws the pieces that the network slips share by appending elements to a band the caller owns.
 * Leyenda adds a fixed caption and Campo an empty field whose name lets the slip's text be found.
 * Importe, Par and the larger parts are built mostly on these two. Positions are computed from the
 * `top` passed in, so a caller must leave enough height before the next part. Wording that depends
 * on who receives the slip travels in a Palabras.
 */
#include "quor/slips/disenosredes/PiezasDeRed.h"

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"


namespace {

// The captions hold accented letters, so the literals are read as UTF-8; a Latin-1 conversion
// would garble words such as "período".
QString Nombre(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Fixed captions need names of their own only to be found; they are numbered in the band.
QString NombreDeLeyenda(const report::Band &band)
{
    // The number is the count of elements already in the band: a band "Pie" holding three elements
    // gives "PieRotulo3". Names stay distinct because the new element is pushed before the next
    // name is asked for. Renaming the band later does not rename these elements.
    return QStringLiteral("%1Rotulo%2").arg(band.name).arg(band.elements.size());
}


} // namespace

void Campo(report::Band &band, const QString &nombre, double left, double top, double ancho, double tamano,
           bool negrita, report::Alignment alineacion)
{
    // The text is left empty on purpose; the name is what ties the element to its value.
    band.elements.push_back(::Rotulo(nombre, QString(), left, top, ancho, tamano, negrita, alineacion));
}

void Leyenda(report::Band &band, const QString &texto, double left, double top, double ancho, double tamano,
             bool negrita, report::Alignment alineacion)
{
    band.elements.push_back(::Rotulo(NombreDeLeyenda(band), texto, left, top, ancho, tamano, negrita, alineacion));
}

void Importe(report::Band &band, const QString &nombre, double left, double top, double tamano, bool negrita)
{
    Campo(band, nombre, left, top, kAnchoDeImporte, tamano, negrita, report::Alignment::Right);
}

Palabras PalabrasDeOperador()
{
    return PalabrasPara(Nombre("operador"));
}

// Starts from the general wording for "inquilino" and then replaces the first two detail captions,
// since PalabrasPara leaves those at the owners' defaults.
Palabras PalabrasDeInquilino()
{
    Palabras p = PalabrasPara(Nombre("inquilino"));
    p.expensa = Nombre("Alquiler del período");
    p.saldo = Nombre("Saldo alquiler anterior");
    return p;
}

// Derives the captions from one lower-case word. For "operador", persona is "OPERADOR", aFavor is
// "A FAVOR OPERADOR" and stub is "Operador". The fields expensa and saldo keep their defaults.
// persona must be set before aFavor, which is built from it.
Palabras PalabrasPara(const QString &quien)
{
    Palabras p;
    p.persona = quien.toUpper();
    p.resumen = Nombre("Resumen para el ") + quien;
    p.recibo = Nombre("Recibo autorizado para el ") + quien;
    p.aFavor = Nombre("A FAVOR ") + p.persona;
    p.stub = quien.left(1).toUpper() + quien.mid(1);
    return p;
}

void Parte(report::Band &band, const QString &numero, const QString &titulo, double top, double left)
{
    Leyenda(band, numero, left, top, 8, 16, true);
    // The title takes the width left up to 200 mm: with `left` at 120 it starts at 129 and is 71
    // wide.
    Leyenda(band, titulo, left + 9, top + 2, 200 - left - 9, 8, true);
}

void Membrete(report::Band &band, const QString &imagen, double top, const QString &sufijo)
{
    band.elements.push_back(Imagen(imagen, 2.1, top, 22, 16));
    const char *lineas[] = {"AdminNombre", "QRLabelDir", "AdminTelefono", "AdminComentario"};
    double y = top;
    for (const char *linea : lineas) {
        // Comparing doubles for equality is exact here: y starts as a copy of top and only grows,
        // so the test holds for the first line alone.
        const bool nombre = y == top;
        Campo(band, Nombre("Membrete") + Nombre(linea) + sufijo, 2.1, y, 95, nombre ? 10 : 7, nombre);
        y += nombre ? 5 : 3.6;
    }
}

// Takes rows from `top` to `top` + 21. The address lines start at 28 mm, which is where the
// owner's name begins after its 26 mm caption at 2.
void EncabezadoDeResumen(report::Band &band, const Palabras &p, double top)
{
    Par(band, Nombre("EDIFICIO:"), Nombre("EdificioNombre"), 2, top, 22, 80);
    Par(band, Nombre("DIRECCION:"), Nombre("EdificioDireccion"), 2, top + 4, 22, 80);
    Par(band, p.persona + QLatin1Char(':'), Nombre("PropNombre"), 2, top + 9, 26, 80);
    Campo(band, Nombre("PropDireccion"), 28, top + 13, 80);
    Campo(band, Nombre("PropLocalidad"), 28, top + 17, 80);
    Campo(band, Nombre("PropProvincia"), 28, top + 21, 80);
    Par(band, Nombre("Liquidación Nº:"), Nombre("Liquidacion"), 120, top + 9, 28, 20);
    Par(band, Nombre("PERIODO LIQUIDADO:"), Nombre("Periodo"), 120, top + 13, 32, 45);
    Par(band, Nombre("CODIGO:"), Nombre("PropCodigo"), 120, top + 17, 28, 20);
}

// The rows follow each other at fixed steps: titles at `top`, four lines at `top` + 5, 9, 13 and
// 17, rounding at `top` + 21 and the optional balance titles at `top` + 26. A caller that places
// something below must count from these offsets.
void LineasDeDetalle(report::Band &band, const Palabras &p, double top, bool titulosSaldos)
{
    Leyenda(band, Nombre("DETALLE"), 2, top, 60, 8, true);
    Leyenda(band, Nombre("DEBITO"), kColumnaDebe, top, kAnchoDeImporte, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("CREDITO"), kColumnaHaber, top, kAnchoDeImporte, 8, true, report::Alignment::Right);
    band.elements.push_back(LineaHorizontal(NombreDeLeyenda(band), 2, top + 4, 186));
    const std::pair<QString, const char *> lineas[] = {
        {p.expensa, "QRDBText7"},
        {p.saldo, "QRDBText9"},
        {Nombre("Intereses Acumulados"), "QRDBInteres"},
        {Nombre("Gastos particulares"), "QRDBGastos_Ext"},
    };
    double y = top + 5;
    for (const auto &[rotulo, importe] : lineas) {
        // This compares pointers, not text. It works because `importe` refers to the same array
        // entry on the first pass and the other literals differ. The first caption gets the fixed
        // name QRLabel21 so that it can be found by name; the others get running names.
        if (importe == lineas[0].second)
            band.elements.push_back(::Rotulo(Nombre("QRLabel21"), rotulo, 2, y, 110));
        else
            Leyenda(band, rotulo, 2, y, 110);
        Importe(band, Nombre(importe), kColumnaDebe, y);
        y += 4;
    }
    Campo(band, Nombre("QRLabelRedondeoTitle"), 2, y, 60);
    Importe(band, Nombre("QRLabelRedondeo"), kColumnaDebe, y);
    if (!titulosSaldos)
        return;
    y += 5;
    const std::pair<const char *, double> titulos[] = {
        {"Otras cuentas", 2}, {"Saldo", 70}, {"Intereses ac.", 95}, {"Gastos", 115}};
    // The names end in the first four letters of each title, giving TituloSaldosOtra,
    // TituloSaldosSald, TituloSaldosInte and TituloSaldosGast. Changing a title can therefore
    // change its element's name.
    for (const auto &[titulo, left] : titulos)
        band.elements.push_back(::Rotulo(Nombre("TituloSaldos") + Nombre(titulo).left(4), Nombre(titulo), left, y, 24, 8, true));
}

// Binds the band to the table of balances, but leaves its parent unset; ReporteConSaldos links it
// to the header band.
report::Band LineaDeSaldo(double alto)
{
    report::Band band = Banda(report::BandKind::SubDetail, Nombre("QRSubDetail1"), alto);
    band.dataSet = QString::fromLatin1(kTablaSaldosDeBoleta);
    Campo(band, Nombre("SaldoDescripcio"), 2, 0.5, 66);
    Importe(band, Nombre("SaldoE"), 60, 0.5);
    Campo(band, Nombre("SaldoI"), 92, 0.5, 22, 8, false, report::Alignment::Right);
    Importe(band, Nombre("SaldoG"), 95, 0.5);
    Importe(band, Nombre("SaldoTotal"), kColumnaDebe, 0.5);
    return band;
}

// The last row is a memo 7 mm high at `top` + 13, so the part ends at `top` + 20. Callers that
// pass 1 have free room from 21 mm on.
void TotalFinal(report::Band &band, const Palabras &p, double top)
{
    Leyenda(band, Nombre("TOTAL"), kColumnaDebe, top, kAnchoDeImporte, 8, true, report::Alignment::Right);
    // Starting 6 mm further left and being 6 mm wider keeps the right edge on the credit column
    // while making room for the longer caption.
    Leyenda(band, p.aFavor, kColumnaHaber - 6, top, kAnchoDeImporte + 6, 7, true, report::Alignment::Right);
    Leyenda(band, Nombre("SALDO FINAL:"), 90, top + 4, 38, 9, true);
    Importe(band, Nombre("QRLabelTotal"), kColumnaDebe, top + 4, 9, true);
    Leyenda(band, Nombre("SON: "), 2, top + 9, 10, 8, true);
    Campo(band, Nombre("LabelMonto1"), 12, top + 9, 176);
    Lineas(band, Nombre("NotaLegal"), 2, top + 13, 186, 7);
}

// Everything hangs from `top` inside a frame 50 mm high. The owner's half has one amount column
// per due date, at 35 and 68 mm. The totals are named QRLabelTotal1 and QRLabelTotal2 on the
// owner's side and QRLabelTotal3 and QRLabelTotal4 on the network's, so a layout using this stub
// must not give those names to other elements.
void TalonDeRed(report::Band &band, const QString &encabezado, double top)
{
    band.elements.push_back(Recuadro(NombreDeLeyenda(band), 1, top, 198, 50));
    Leyenda(band, Nombre("2"), 3, top + 1, 8, 16, true);
    Leyenda(band, encabezado, 14, top + 2, 180, 9, true);
    Par(band, Nombre("Propietario:"), Nombre("PropNombre_2"), 3, top + 9, 20, 75);
    Par(band, Nombre("Consorcio:"), Nombre("EdificioNombre_2"), 3, top + 13, 20, 75);
    Par(band, Nombre("Unidad:"), Nombre("Unidad_2"), 3, top + 17, 20, 25);
    Par(band, Nombre("Período Liq.:"), Nombre("Periodo_2"), 3, top + 21, 20, 60);
    Leyenda(band, Nombre("1er. Vencimiento"), 35, top + 26, 30, 8, true, report::Alignment::Right);
    Leyenda(band, Nombre("2do. Vencimiento"), 68, top + 26, 30, 8, true, report::Alignment::Right);
    Campo(band, Nombre("Vence1_2"), 35, top + 30, 30, 8, false, report::Alignment::Right);
    Campo(band, Nombre("Vence2_2"), 68, top + 30, 30, 8, false, report::Alignment::Right);
    Leyenda(band, Nombre("Importe período:"), 3, top + 34, 32);
    Importe(band, Nombre("QRLabelSubTotal"), 35, top + 34);
    Importe(band, Nombre("QRLabelSubtotal2"), 68, top + 34);
    Campo(band, Nombre("QRLabel71"), 3, top + 38, 32);
    Importe(band, Nombre("QRLabelComision"), 35, top + 38);
    Importe(band, Nombre("QRLabelComision2"), 68, top + 38);
    Leyenda(band, Nombre("TOTAL A PAGAR:"), 3, top + 42, 32, 8, true);
    Importe(band, Nombre("QRLabelTotal1"), 35, top + 42, 8, true);
    Importe(band, Nombre("QRLabelTotal2"), 68, top + 42, 8, true);
    // The network's half.
    Leyenda(band, Nombre("VENCIMIENTO"), 104, top + 9, 30, 8, true);
    Leyenda(band, Nombre("TOTAL A COBRAR"), 140, top + 9, 40, 8, true, report::Alignment::Right);
    Campo(band, Nombre("Vence1_3"), 104, top + 13, 30);
    Importe(band, Nombre("QRLabelTotal3"), 150, top + 13);
    Campo(band, Nombre("Vence2_3"), 104, top + 17, 30);
    Importe(band, Nombre("QRLabelTotal4"), 150, top + 17);
    Leyenda(band, Nombre("FECHA LIMITE PARA COBRANZA"), 104, top + 21, 60, 7);
    CodigoI25(band, Nombre("QRCodeBar"), 102, top + 27, 95);
}

void Recibo(report::Band &band, const Palabras &p, const QString &numero, const QString &titulo, double left,
            double top, double ancho, const QString &sufijo, double alto)
{
    // The space below the title is split into eight steps so that the rows stretch with the
    // height. At 40 mm a step is 33 / 8 = 4.125, which puts row 0 at `top` + 7 and row 6, the last
    // used, at `top` + 31.75.
    const double paso = (alto - 7) / 8;
    const auto y = [&](int fila) { return top + 7 + paso * fila; };
    band.elements.push_back(Recuadro(NombreDeLeyenda(band), left, top, ancho, alto));
    Leyenda(band, numero, left + 1, top + 0.5, 7, 14, true);
    Leyenda(band, titulo, left + 9, top + 2, ancho - 10, 7, true);
    Campo(band, Nombre("PropNombre") + sufijo, left + 2, y(0), ancho - 4, 8, true);
    Par(band, Nombre("EDIFICIO:"), Nombre("EdificioNombre") + sufijo, left + 2, y(1), 17, ancho - 21);
    Par(band, Nombre("UNIDAD:"), Nombre("Unidad") + sufijo, left + 2, y(2), 17, 25);
    // The second column starts at half the width. In a 93 mm receipt it begins 46.5 mm in, and
    // caption plus value (24 + 20) end at 90.5, inside the frame.
    Par(band, p.persona + QLatin1Char(':'), Nombre("PropCodigo") + sufijo, left + ancho / 2, y(2), 24, 20);
    Par(band, Nombre("PERIODO:"), Nombre("Periodo") + sufijo, left + 2, y(3), 17, ancho - 21);
    Leyenda(band, Nombre("FECHA DE PAGO:"), left + 2, y(4), 30);
    Campo(band, Nombre("TextoLega") + sufijo, left + ancho / 2, y(4), ancho / 2 - 2, 8, true);
    Leyenda(band, Nombre("Efectivo"), left + 2, y(5), 20);
    Leyenda(band, Nombre("IMPORTE"), left + ancho - 32, y(5), 30, 8, false, report::Alignment::Right);
    Leyenda(band, Nombre("Cheque/Giro Nº"), left + 2, y(6), 30);
    Leyenda(band, Nombre("C/Banco:"), left + ancho / 2, y(6), 20);
}

// The cut line and the letterhead come first, with the part's title beside the letterhead. The
// suffixes "_2" for the letterhead and "_3" for the fields are fixed, so a second call on the same
// slip would repeat element names. The last row is at `top` + 33.
void ReciboDelPropietario(report::Band &band, const Palabras &p, const QString &numero, double top,
                          const QString &total)
{
    band.elements.push_back(LineaHorizontal(NombreDeLeyenda(band), 0, top, 200));
    Membrete(band, Nombre("QRImage2"), top + 2, Nombre("_2"));
    Parte(band, numero, p.recibo, top + 2);
    Par(band, Nombre("TOTAL A ABONAR:"), total, 110, top + 10, 32, 40, 9);
    Par(band, Nombre("EDIFICIO:"), Nombre("EdificioNombre_3"), 2, top + 20, 20, 80);
    Par(band, p.persona + QLatin1Char(':'), Nombre("PropNombre_3"), 2, top + 24, 26, 80);
    Par(band, Nombre("UNIDAD:"), Nombre("Unidad_3"), 110, top + 24, 16, 30);
    Par(band, Nombre("PERIODO:"), Nombre("QRLabelPeriodo"), 2, top + 28, 18, 180);
    Leyenda(band, Nombre("FECHA DE PAGO:"), 2, top + 33, 30);
}

// The suffixes "_4" and "_5" belong to the position, left and right, and not to the printed
// numbers. A layout that prints "4" and "3" still has its right-hand fields named with "_5".
void DosRecibos(report::Band &band, const Palabras &p, double top, double alto, const QString &administracion,
                const QString &proceso)
{
    Recibo(band, p, administracion, Nombre("Recibo para la administración"), 1, top, 93, Nombre("_4"), alto);
    Recibo(band, p, proceso, Nombre("Recibo para el proceso"), 96, top, 93, Nombre("_5"), alto);
}

// The digits take the first 4 mm and the bars the next 13, so the block needs 17 mm from `top`.
void Codigo128(report::Band &band, const QString &nro, const QString &barras, double left, double top, double ancho)
{
    Campo(band, nro, left, top, ancho, 8, false, report::Alignment::Center);
    band.elements.push_back(BarrasCode128(barras, left, top + 4, ancho, 13));
}

void CodigoI25(report::Band &band, const QString &nombre, double left, double top, double ancho)
{
    band.elements.push_back(BarrasI25(nombre, left, top, ancho, 13));
}

// The value starts exactly where the caption's width ends, so the pair covers `ancho` +
// `anchoValor`. Just the value gets the name given; the caption is numbered by Leyenda.
void Par(report::Band &band, const QString &rotulo, const QString &valor, double left, double top, double ancho,
         double anchoValor, double tamano)
{
    Leyenda(band, rotulo, left, top, ancho, tamano, true);
    Campo(band, valor, left + ancho, top, anchoValor, tamano);
}

// Begins as an ordinary label and is then turned into a memo. Without the wrap and the explicit
// height a long note would not be laid out over several lines in its box.
void Lineas(report::Band &band, const QString &nombre, double left, double top, double ancho, double alto,
            report::Alignment alineacion)
{
    report::Element e = ::Rotulo(nombre, QString(), left, top, ancho, 8, false, alineacion);
    e.kind = report::ElementKind::Memo;
    e.height = alto;
    e.wordWrap = true;
    band.elements.push_back(e);
}
