/*
 * Works out the default slip and writes it into the report. modelo() sums the row with its
 * balances, lets redondearYEscribir() round the total and put it into words, and only then derives
 * the sign, the amounts and their texts. llenar() copies that finished model and the sheet's
 * context into the report's named elements, and llenarLinea() fills the band of one other
 * account's balance. Derived layouts change the result through conRecibo() and
 * redondearYEscribir().
 */
#include "quor/slips/disenos/TFormBoletas.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DetalleDeBoleta.h"
#include "quor/slips/boletas/MembreteDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// "CUIT: ... - RPA: ...", or the one of them that is filled.
QString Matricula(const ContextoDeBoletas &c)
{
    QStringList partes;
    if (!c.adminCuit.isEmpty())
        partes << q("CUIT: ") + c.adminCuit;
    if (!c.adminMatricula.isEmpty())
        partes << q("RPA: ") + c.adminMatricula;
    return partes.join(q(" - "));
}

// A balance amount: blank when zero.
QString SinCero(const QString &texto)
{
    // The comparison is made on the formatted text, not on the number, so whatever is written as
    // 0.00 is left blank.
    return texto == q("0.00") || texto == q("$ 0.00") ? QString() : texto;
}


// Gives a pointer into the band itself, so writing through it changes the band; it is null when no
// element has that name, which callers must check.
report::Element *EnBanda(report::Band &band, const char *nombre)
{
    for (report::Element &e : band.elements)
        if (e.name == q(nombre))
            return &e;
    return nullptr;
}

} // namespace

void TFormBoletas::redondearYEscribir(ModeloDeBoleta &b, const ContextoDeBoletas &c) const
{
    // Zero and negative totals stay as summed; conRedondeo is set only when rounding really
    // changed the amount.
    if (c.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoDeUnidad(b.datos.numero, b.total, c);
        b.total = r.total;
        b.redondeo = r.diferencia;
        b.conRedondeo = r.diferencia != 0;
    }
    // Comes after the rounding so that the words state the same total as the figures.
    b.letras = LetrasDeBoleta(b.total, b.total > 0);
}

ModeloDeBoleta TFormBoletas::modelo(const DatosDeBoleta &d, const ContextoDeBoletas &c) const
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarConSaldos(d, c);
    b.total = b.sumas.total;
    // Needs b.total already set, and replaces it; everything below must read the rounded value.
    redondearYEscribir(b, c);
    // Written as a negation so that a total that is not a number also counts as negative. A total
    // of -350 gives amounts of 0 and asterisks, while 0 is not negative and prints as money.
    b.negativo = !(b.total >= 0);
    b.importe1 = b.importe2 = b.negativo ? 0 : b.total;
    b.vencimiento1 = b.vencimiento2 = d.vence;
    b.textoImporte1 = b.textoImporte2 = b.negativo ? q(kAsteriscosLetras) : TextoMoneda(b.total);
    // Without a receipt these keys are never stored, and llenar() then reads empty texts for them.
    if (conRecibo()) {
        b.textos[q("Recibo")] = NumeroDeRecibo(d.edificio, d.reciboNro);
        b.textos[q("QRLabelMatricula")] = Matricula(c);
    }
    b.textos[q("QRLabelPeriodo2")] = d.saldoAnte > 1 ? q("(Pago a cuenta)") : c.descripcion;
    return b;
}

void TFormBoletas::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &r) const
{
    const DatosDeBoleta &d = b.datos;
    for (const char *s : {"1", "2"}) {
        Poner(r, q("QRLabelMatricula") + q(s), b.textos.value(q("QRLabelMatricula")));
        Poner(r, q("Edificio") + q(s), c.nombreEdificio);
        Poner(r, q("DireccionEdificio") + q(s), c.direccionEdificio);
        Poner(r, q("Nombre") + q(s), d.nombre);
        Poner(r, q("Codigo") + q(s), QString::number(d.propietario));
        Poner(r, q("Unidad") + q(s), d.unidad);
    }
    Poner(r, q("Direccion1"), d.direccion);
    Poner(r, q("Localidad1"), d.localidadPostal());
    Poner(r, q("Provincia1"), d.provincia);
    Poner(r, q("Liquidacion1"), QString::number(d.planilla));
    Poner(r, q("PeriodoLiquidado1"), c.descripcion);
    Poner(r, q("Cuit2"), c.cuitEdificio);
    for (const char *n : {"QRLabelReciboNro1", "QRLabelReciboNro2", "QRLabelReciboNro3", "QRLabelReciboNro4"})
        Poner(r, q(n), b.textos.value(q("Recibo")));

    Poner(r, q("QRLabel21"), c.nombreHoja + QLatin1Char(' ') + c.descripcion);
    LlenarDetalle(r, b);
    // The titles need balance lines and a sheet of account 0; either one missing hides them.
    const bool titulos = !d.otrasCuentas.isEmpty() && c.cuenta == 0;
    MostrarTitulos(r, {"Titulo1", "Titulo2", "Titulo3", "Titulo4"}, titulos);

    // The figure is printed without its sign, which the column carries instead: -350 prints as 350
    // at the position ColumnaDe gives for the signed total.
    Poner(r, q("QRLabelTotal"), TextoMoneda(std::fabs(b.total)));
    Mover(r, q("QRLabelTotal"), ColumnaDe(b.total));
    Poner(r, q("QRLabelTotal2"), b.textoImporte1);
    Poner(r, q("Vence"), FechaCorta(d.vence));
    Poner(r, q("QRMemo2"), c.adminNota3);
    Poner(r, q("LabelMonto1"), b.letras);
    Poner(r, q("QRMemo1"), d.notaLegal);
    Poner(r, q("QRLabelPeriodo"), EtiquetaPeriodo(d, c));
    for (const char *n : {"QRLabelPeriodo2", "QRLabelPeriodo3"})
        Poner(r, q(n), b.textos.value(q("QRLabelPeriodo2")));
    for (const char *s : {"3", "4"}) {
        Poner(r, q("Nombre") + q(s), d.nombre);
        Poner(r, q("Unidad") + q(s), d.unidad);
        Poner(r, q("Codigo") + q(s), QString::number(d.propietario));
        Poner(r, q("Legal") + q(s), d.textoLega);
    }
}

void TFormBoletas::llenarLinea(const ModeloDeBoleta &, const SaldoDeOtraCuenta &s, report::Band &band) const
{
    const auto poner = [&band](const char *nombre, const QString &texto) {
        if (report::Element *e = EnBanda(band, nombre))
            e->text = texto;
    };
    poner("QRDBDescripcio", s.descripcion);
    poner("QRDBSaldoE", SinCero(TextoNumero(s.saldoE)));
    // For a balance under legales the interest cell holds the textoLega instead of an amount.
    poner("QRDBText11", s.legales ? s.textoLega : SinCero(TextoNumero(s.saldoI)));
    poner("QRDBSaldoG", SinCero(TextoNumero(s.saldoG)));
    poner("QRDBText15", SinCero(TextoNumero(std::fabs(s.total))));
    if (report::Element *total = EnBanda(band, "QRDBText15"))
        total->left = ColumnaDe(s.total);
}
