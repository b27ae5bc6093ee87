/*
 * Computes and fills the window-envelope slip. modelo settles the total first and derives sign,
 * words and amounts from it, storing the free texts in b.textos under the names of the fields that
 * show them. llenar then copies the model into the report by field name, and llenarLinea does the
 * same for one balance of another account. completa() steers all three, so a subclass without
 * letterhead reuses them by overriding that one method.
 */
#include "quor/slips/disenos/TFormBoletasVentana.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DetalleDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// Zero gives an empty text, so the cell stays blank. With sinSigno, -30 is written as 30.
QString SinCero(double importe, bool sinSigno)
{
    return importe == 0 ? QString() : TextoNumero(sinSigno ? std::fabs(importe) : importe);
}


} // namespace

QString GastosFijosDeBoleta(const DatosDeBoleta &d)
{
    QString texto;
    for (size_t i = 0; i < d.gastosFijos.size(); ++i) {
        const GastoFijo &g = d.gastosFijos[i];
        // A charge of zero is left out together with its text; a negative one is kept.
        if (g.monto == 0)
            continue;
        if (i > 0)
            texto += q(" / ");
        texto += g.texto + QLatin1Char(' ') + TextoMoneda(g.monto);
    }
    return texto;
}

ModeloDeBoleta TFormBoletasVentana::modelo(const DatosDeBoleta &d, const ContextoDeBoletas &c) const
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarConSaldos(d, c);
    b.total = b.sumas.total;
    // Rounding comes before the sign, words and amounts below, which all read b.total. Credits and
    // zero are not rounded.
    if (c.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoAPesoEntero(b.total);
        b.total = r.total;
        b.redondeo = r.diferencia;
        b.conRedondeo = r.diferencia != 0;
    }
    // Zero does not count as negative here, so a slip for 0 prints an amount and not asterisks.
    // Written this way, a total that is not a number does count as negative.
    b.negativo = !(b.total >= 0);
    b.letras = LetrasDeBoleta(b.total, !b.negativo);
    // This slip has one due date, so both amounts and both dates are set alike.
    b.importe1 = b.importe2 = b.negativo ? 0 : b.total;
    b.vencimiento1 = b.vencimiento2 = d.vence;
    b.textoImporte1 = b.textoImporte2 = b.negativo ? q(kAsteriscosLetras) : TextoMoneda(b.total);
    b.textos[q("QRLabel1")] = GastosFijosDeBoleta(d);
    // The slip's own legal note wins; the office's note steps in only when that is empty and the
    // full version is printed.
    b.textos[q("QRMemo1")] = d.notaLegal.isEmpty() && completa() ? c.adminNota3 : d.notaLegal;
    if (completa()) {
        // The limit is strict: a saldoAnte of exactly 1 still prints the sheet's description.
        b.textos[q("QRLabelPeriodo")] =
            d.saldoAnte > 1 ? q("A cuenta de intereses, expensas, exp. extraordinarias y otros conceptos adeudados.")
                            : c.descripcion;
        b.textos[q("QRLabelPeriodo2")] = d.saldoAnte > 1 ? q("(Pago a cuenta)") : c.descripcion;
    }
    return b;
}

void TFormBoletasVentana::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &r) const
{
    const DatosDeBoleta &d = b.datos;
    Poner(r, q("AdminSobre"), c.adminNombre);
    Poner(r, q("Nombre"), d.nombre);
    Poner(r, q("Direccion"), d.direccion);
    Poner(r, q("Localidad"), d.localidadPostal());
    Poner(r, q("Provincia"), d.provincia);
    Poner(r, q("Hoja"), c.nombreHoja);
    // The arrays count from 0 and the field names from 1, so coef[0] goes to Coef1. Six decimals
    // are always written: 0.0125 becomes "0.012500".
    for (int n = 0; n < 2; ++n) {
        Poner(r, q("Coef%1").arg(n + 1), QString::number(d.coef[n], 'f', 6));
        Poner(r, q("Prorratear%1").arg(n + 1), TextoMoneda(c.prorratear[n]));
    }
    Poner(r, q("Edificio"), c.nombreEdificio);
    Poner(r, q("Codigo"), QString::number(d.propietario));
    Poner(r, q("Unidad"), d.unidad);
    LlenarDetalle(r, b, {kDebeVentana, kHaberVentana});
    Poner(r, q("QRLabel1"), b.textos.value(q("QRLabel1")));
    const bool titulos = !d.otrasCuentas.isEmpty() && c.cuenta == 0;
    MostrarTitulos(r, {"Titulo1", "Titulo2", "Titulo3", "Titulo4"}, titulos);

    // The amount is printed without its sign and the column carries it: -150 appears as 150 under
    // credit. A total of zero also goes to the credit column.
    Poner(r, q("QRLabelTotal"), TextoMoneda(std::fabs(b.total)));
    Mover(r, q("QRLabelTotal"), b.total > 0 ? kDebeVentana : kHaberVentana);
    Poner(r, q("QRLabelTotal2"), b.textoImporte1);
    for (const char *v : {"Vence1", "Vence2", "Vence3", "Vence4"})
        Poner(r, q(v), FechaCorta(d.vence));
    Poner(r, q("LabelMonto1"), b.letras);
    Poner(r, q("QRMemo1"), b.textos.value(q("QRMemo1")));
    if (completa())
        Poner(r, q("QRLabelPeriodo"), b.textos.value(q("QRLabelPeriodo")));
    for (const char *s : {"3", "4"}) {
        Poner(r, q("Nombre") + q(s), d.nombre);
        Poner(r, q("Unidad") + q(s), d.unidad);
        Poner(r, q("Codigo") + q(s), QString::number(d.propietario));
        Poner(r, q("Edificio") + q(s), c.nombreEdificio);
    }
    // Both office receipts show the short period text, which modelo stores once, under
    // QRLabelPeriodo2.
    if (completa())
        for (const char *periodo : {"QRLabelPeriodo2", "QRLabelPeriodo3"})
            Poner(r, q(periodo), b.textos.value(q("QRLabelPeriodo2")));
}

void TFormBoletasVentana::llenarLinea(const ModeloDeBoleta &, const SaldoDeOtraCuenta &s, report::Band &band) const
{
    // The envelope without letterhead keeps every sign; the other drops it but from SALDO_E.
    const bool sinSigno = completa();
    // Cells are recognised by name and others are left as they are. When legales is set,
    // QRDBText11 shows textoLega in place of the interest.
    for (report::Element &e : band.elements) {
        if (e.name == q("QRDBDescripcio"))
            e.text = s.descripcion;
        else if (e.name == q("QRDBSaldoE"))
            e.text = SinCero(s.saldoE, false);
        else if (e.name == q("QRDBText11"))
            e.text = s.legales ? s.textoLega : SinCero(s.saldoI, false);
        else if (e.name == q("QRDBSaldoG"))
            e.text = SinCero(s.saldoG, sinSigno);
        else if (e.name == q("QRDBText15")) {
            e.text = SinCero(s.total, sinSigno);
            // The position is set again on each call, so a band used for one line after another
            // does not keep the previous line's column.
            e.left = ColumnaDe(s.total, kDebeVentana, kHaberVentana);
        }
    }
}
