/*
 * Builds a slip's band by appending elements at millimetre positions, with no layout pass. Each
 * method ends in `push_back` on the band given to the constructor, which must outlive this object.
 * Named elements start empty and are found again by name when a slip is filled, so their names are
 * shared with the filling code.
 */
#include "quor/slips/boletas/HojaDeBoleta.h"

#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

} // namespace

void HojaDeBoleta::rotulo(const char *texto, double left, double top, double ancho, double tamano, bool negrita)
{
    band_.elements.push_back(Rotulo(QString(), q(texto), left, top, ancho, tamano, negrita));
}

report::Element &HojaDeBoleta::dato(const char *nombre, double left, double top, double ancho, double tamano,
                                    bool negrita, report::Alignment alineacion)
{
    band_.elements.push_back(Rotulo(q(nombre), QString(), left, top, ancho, tamano, negrita, alineacion));
    // The reference points into the band's own container, so callers set its properties at once,
    // before they add another element.
    return band_.elements.back();
}

report::Element &HojaDeBoleta::importe(const char *nombre, double top, bool negrita)
{
    // The box starts at the debit column's edge, the same left position that Mover later changes,
    // and its right alignment keeps the decimals in line.
    return dato(nombre, kColumnaDebe, top, kAnchoImporte, 8, negrita, report::Alignment::Right);
}

report::Element &HojaDeBoleta::memo(const char *nombre, double left, double top, double ancho, double alto,
                                    report::Alignment alineacion)
{
    report::Element &e = dato(nombre, left, top, ancho, 8, false, alineacion);
    e.wordWrap = true;
    // Replaces the height for a single line that Rotulo gave (3.6 mm at 8 points).
    e.height = alto;
    return e;
}

// `ancho` is the width of the title alone, which starts 6 mm right of the number and 1 mm lower.
void HojaDeBoleta::parte(const char *numero, const char *titulo, double left, double top, double ancho)
{
    rotulo(numero, left, top, 6, 12, true);
    rotulo(titulo, left + 6, top + 1, ancho, 8, true);
}

void HojaDeBoleta::detalleDeResumen(double top, double ancho)
{
    recuadro(1, top, ancho, 5);
    rotulo("DETALLE", 2.1, top + 0.6, 40, 8, true);
    rotulo("DEBITO", kColumnaDebe + 8, top + 0.6, 20, 8, true);
    rotulo("CREDITO", kColumnaHaber + 8, top + 0.6, 20, 8, true);
    dato("QRLabel21", 2.1, top + 7, 120);
    importe("QRDBText7", top + 7);
    rotulo("Saldo expensa anterior", 2.1, top + 11, 60);
    importe("QRDBText9", top + 11);
    rotulo("Intereses Acumulados", 2.1, top + 15, 60);
    importe("QRDBInteres", top + 15);
    rotulo("Gastos particulares", 2.1, top + 19, 60);
    importe("QRDBGastos_Ext", top + 19);
    // This caption has a name, unlike its neighbours, because LlenarDetalle hides it along with
    // its amount.
    dato("QRLabelRedondeoTitle", 2.1, top + 23, 60).text = QStringLiteral("Redondeo");
    importe("QRLabelRedondeo", top + 23);
}

void HojaDeBoleta::linea(double top, double left, double ancho)
{
    band_.elements.push_back(LineaHorizontal(QString(), left, top, ancho));
}

void HojaDeBoleta::recuadro(double left, double top, double ancho, double alto)
{
    band_.elements.push_back(Recuadro(QString(), left, top, ancho, alto));
}

// `y` runs down the half, so rows and the legal line push the payment boxes lower. With top 100,
// two rows and a legal text, the rows stand at 112 and 116, the legal text at 120 and "Efectivo"
// at 125.
void HojaDeBoleta::mitadDeRecibo(const char *numero, const char *titulo, double left, double top, const QByteArray &nombre,
                                 const QList<FilaDeRecibo> &filas, const QByteArray &legal, double ancho)
{
    const double derecha = left + ancho;
    parte(numero, titulo, left, top, ancho - 15);
    dato(nombre.constData(), left, top + 7, ancho, 8, true);
    double y = top + 12;
    for (const FilaDeRecibo &f : filas) {
        rotulo(f.rotulo, left, y, 25, 8, true);
        if (!f.dato.isEmpty())
            dato(f.dato.constData(), left + 26, y, ancho - 27);
        y += 4;
    }
    if (!legal.isEmpty()) {
        dato(legal.constData(), left, y, ancho, 8, true);
        y += 4;
    }
    y += 1;
    rotulo("Efectivo", left, y, 30);
    rotulo("Cheque/Giro Nº", left, y + 4, 30);
    rotulo("C/Banco:", left, y + 8, 30);
    rotulo("IMPORTE", derecha - 35, y, 30, 8, true);
    // Ends 1 mm inside the right edge: at left 0 and width 95 it spans 58 to 94.
    recuadro(derecha - 37, y + 4, 36, 8);
}
