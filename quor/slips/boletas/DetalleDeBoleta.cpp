/*
 * Writes a slip's summary figures into elements that the layout has already placed in the report.
 * LlenarDetalle reads the model, and Importe sets each amount's text and column together.
 */
#include "quor/slips/boletas/DetalleDeBoleta.h"

#include "quor/slips/boletas/ModeloDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include <cmath>

namespace {

// The column follows the signed amount even when the sign isn't printed: with `sinSigno`, -150
// goes without its minus into the credit column.
void Importe(report::Report &r, const char *elemento, double importe, bool sinSigno, ColumnasDeBoleta c)
{
    Poner(r, QString::fromLatin1(elemento), TextoNumero(sinSigno ? std::fabs(importe) : importe));
    Mover(r, QString::fromLatin1(elemento), ColumnaDe(importe, c.debe, c.haber));
}

} // namespace

void LlenarDetalle(report::Report &r, const ModeloDeBoleta &b, ColumnasDeBoleta c)
{
    const DatosDeBoleta &d = b.datos;
    Importe(r, "QRDBText7", d.totalExpe, false, c);
    Importe(r, "QRDBText9", d.saldoAnte, true, c);
    Importe(r, "QRDBInteres", d.intereses, false, c);
    // Must come after the interest's Importe, whose text it replaces; the column set there stays.
    if (d.legales)
        Poner(r, QStringLiteral("QRDBInteres"), d.textoLega);
    Importe(r, "QRDBGastos_Ext", d.gastosExt, true, c);
    Poner(r, QStringLiteral("QRLabelRedondeo"), TextoNumero(b.redondeo));
    Mostrar(r, QStringLiteral("QRLabelRedondeo"), b.conRedondeo);
    Mostrar(r, QStringLiteral("QRLabelRedondeoTitle"), b.conRedondeo);
}

void MostrarTitulos(report::Report &r, std::initializer_list<const char *> titulos, bool visibles)
{
    for (const char *titulo : titulos)
        Mostrar(r, QString::fromLatin1(titulo), visibles);
}
