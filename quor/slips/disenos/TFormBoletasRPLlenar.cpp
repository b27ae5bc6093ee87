/*
 * Copies a computed Rapipago slip into its report. llenar() writes the owner's summary, then calls
 * Cobro() for the paying part and Recibos() for the two receipt halves. Nothing is charged or
 * rounded here: the amounts, words and code come ready from modelo(), which has to run first.
 */
#include "quor/slips/disenos/TFormBoletasRP.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DetalleDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }


void Recibos(report::Report &r, const ModeloDeBoleta &b, const ContextoDeBoletas &c)
{
    const DatosDeBoleta &d = b.datos;
    // Both halves carry the same data, under names that differ only in the last letter: NombreA
    // and NombreB.
    for (const char *s : {"A", "B"}) {
        const QString sufijo = q(s);
        Poner(r, q("Nombre") + sufijo, d.nombre);
        Poner(r, q("Edificio") + sufijo, c.nombreEdificio);
        Poner(r, q("Unidad") + sufijo, d.unidad);
        Poner(r, q("Codigo") + sufijo, QString::number(d.propietario));
        Poner(r, q("Periodo") + sufijo, c.descripcion);
        Poner(r, q("Legal") + sufijo, d.textoLega);
    }
}

void Cobro(report::Report &r, const ModeloDeBoleta &b, const ContextoDeBoletas &c)
{
    const DatosDeBoleta &d = b.datos;
    Poner(r, q("QRDBText2"), c.nombreEdificio);
    Poner(r, q("QRDBText13"), c.cuitEdificio);
    Poner(r, q("QRDBText3"), c.direccionEdificio);
    Poner(r, q("QRDBRichText1"), c.comentarioEdificio);
    Poner(r, q("QRDBText5"), QString::number(d.propietario));
    Poner(r, q("QRDBText25"), d.nombre);
    Poner(r, q("QRDBText26"), d.unidad);
    Poner(r, q("QRLabelPeriodo"), EtiquetaPeriodo(d, c));
    Poner(r, q("QRDBText52"), FechaCorta(c.vence));
    Poner(r, q("QRDBText53"), FechaCorta(c.vence2));
    // For an owner under legales the paying part shows the textoLega in place of the first amount
    // and nothing for the second.
    Poner(r, q("QRLabelTotal3"), d.legales ? d.textoLega : b.textoImporte1);
    Poner(r, q("QRLabelTotal4"), d.legales ? QString() : b.textoImporte2);
    // The bars and the readable digits come from the same code, so they cannot differ; both start
    // from an empty text when modelo() made no code.
    Poner(r, q("QRCodeBar"), TextoI25(b.codigo));
    Poner(r, q("CodigoLegible"), b.codigo);
}

} // namespace

void TFormBoletasRP::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &r) const
{
    const DatosDeBoleta &d = b.datos;
    Poner(r, q("QRDBText20"), c.nombreEdificio);
    Poner(r, q("QRDBText4"), c.direccionEdificio);
    Poner(r, q("QRDBText16"), d.nombre);
    Poner(r, q("QRDBText17"), d.direccion);
    Poner(r, q("QRLabelDir2"), d.localidadPostal());
    Poner(r, q("QRDBText54"), d.provincia);
    Poner(r, q("QRDBText22"), QString::number(d.planilla));
    Poner(r, q("QRDBText24"), c.descripcion);
    Poner(r, q("QRDBText23"), QString::number(d.propietario));

    Poner(r, q("QRLabel21"), c.nombreHoja);
    LlenarDetalle(r, b);

    const bool titulos = !b.textos.value(q("Titulos")).isEmpty();
    MostrarTitulos(r, {"QRLabelTitle1", "QRLabelTitle2", "QRLabelTitle3", "QRLabelTitle4"}, titulos);
    // The memo names double as the keys under which modelo() stored the texts; a key never stored
    // gives an empty text and clears the memo.
    for (const char *memo : {"QRMemoDescripcion", "QRMemoSaldo", "QRMemoInteres", "QRMemoGastos", "QRMemoTotal"})
        Poner(r, q(memo), b.textos.value(q(memo)));

    Poner(r, q("QRLabelTotal"), TextoMoneda(b.total > 0 ? b.total : std::fabs(b.total)));
    // Only a total above zero goes in the kColumnaDebe column. A total of -350 prints as 350 in
    // kColumnaHaber, and zero goes there too.
    Mover(r, q("QRLabelTotal"), b.total > 0 ? kColumnaDebe : kColumnaHaber);
    Poner(r, q("QRDBText34"), FechaCorta(c.vence));
    Poner(r, q("QRDBText37"), FechaCorta(c.vence2));
    // These include the commission, so they can be higher than the summary's QRLabelTotal, and
    // they are asterisks when the total is negative.
    Poner(r, q("QRLabelTotal1"), b.textoImporte1);
    Poner(r, q("QRLabelTotal2"), b.textoImporte2);
    Poner(r, q("LabelMonto1"), b.letras);
    Poner(r, q("QRMemo1"), d.notaLegal);
    Cobro(r, b, c);
    Recibos(r, b, c);
}
