/*
 * Works out and fills the A4 slip for pre-printed stationery. modelo() takes the summed total as
 * it is, without rounding or words, and llenar() writes it with the owner's and the building's
 * data into the elements that reporte() places by name. llenarLinea() does the same for each
 * balance line, using the column positions kDebeA4 and kHaberA4.
 */
#include "quor/slips/disenos/TFormBoletasA4.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DetalleDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

QString SinCero(const QString &texto)
{
    return texto == q("0.00") ? QString() : texto;
}


} // namespace

ModeloDeBoleta TFormBoletasA4::modelo(const DatosDeBoleta &d, const ContextoDeBoletas &c) const
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarConSaldos(d, c);
    b.total = b.sumas.total;
    b.negativo = !(b.total >= 0);
    // The slip has one due date, so both amounts and both dates are equal; a negative total is
    // charged as 0.
    b.importe1 = b.importe2 = b.negativo ? 0 : b.total;
    b.vencimiento1 = b.vencimiento2 = d.vence;
    b.textoImporte1 = b.textoImporte2 = b.negativo ? q(kAsteriscosImporte) : q("$ ") + TextoSimple(b.total);
    return b;
}

void TFormBoletasA4::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &r) const
{
    const DatosDeBoleta &d = b.datos;
    Poner(r, q("Edificio"), c.nombreEdificio);
    Poner(r, q("DireccionEdificio"), c.direccionEdificio);
    Poner(r, q("Nombre"), d.nombre);
    Poner(r, q("Direccion"), d.direccion);
    Poner(r, q("Localidad"), d.localidadPostal());
    Poner(r, q("Provincia"), d.provincia);
    Poner(r, q("Numero"), QString::number(d.planilla));
    Poner(r, q("Periodo"), c.descripcion);
    Poner(r, q("Codigo"), QString::number(d.propietario));
    Poner(r, q("Unidad"), d.unidad);
    // The stationery's own columns are passed here and to each ColumnaDe call, so that the amounts
    // land in its printed boxes.
    LlenarDetalle(r, b, {kDebeA4, kHaberA4});
    Poner(r, q("QRLabelDetallesDeGastos"), d.detalleGastos);
    // The balance titles and the lower left part print only for an owner with balance lines.
    const bool conSaldos = !d.otrasCuentas.isEmpty();
    MostrarTitulos(r, {"Titulo1", "Titulo2", "Titulo3", "Titulo4"}, conSaldos);
    Poner(r, q("NombreAbajo"), conSaldos ? d.nombre : QString());
    Poner(r, q("EdificioAbajo"), conSaldos ? c.nombreEdificio : QString());
    Poner(r, q("CodigoAbajo"), conSaldos ? QString::number(d.propietario) : QString());
    Poner(r, q("UnidadAbajo"), conSaldos ? d.unidad : QString());
    Poner(r, q("PeriodoAbajo"), conSaldos ? c.descripcion : QString());

    Poner(r, q("QRExpr1"), TextoSimple(std::fabs(b.total)));
    Mover(r, q("QRExpr1"), ColumnaDe(b.total, kDebeA4, kHaberA4));
    // This one shows asterisks for a negative total, while QRExpr1 and QRExpr3 show its magnitude:
    // for -350 they print 350.
    Poner(r, q("QRExpr2"), b.textoImporte1);
    Poner(r, q("QRExpr3"), TextoSimple(std::fabs(b.total)));
    Poner(r, q("Vence"), FechaCorta(d.vence));
    Poner(r, q("QRMemo1"), d.notaLegal);
}

void TFormBoletasA4::llenarLinea(const ModeloDeBoleta &, const SaldoDeOtraCuenta &s, report::Band &band) const
{
    // Elements are matched by name in a single pass, so a name missing from the band is simply not
    // filled. The saldoE, saldoG and total figures lose their sign, saldoI keeps it, and only the
    // total's cell is moved to a column chosen by its sign.
    for (report::Element &e : band.elements) {
        if (e.name == q("QRDBDescripcio"))
            e.text = s.descripcion;
        else if (e.name == q("QRDBSaldoE"))
            e.text = SinCero(TextoNumero(std::fabs(s.saldoE)));
        else if (e.name == q("QRDBText11"))
            e.text = s.legales ? s.textoLega : SinCero(TextoNumero(s.saldoI));
        else if (e.name == q("QRDBSaldoG"))
            e.text = SinCero(TextoNumero(std::fabs(s.saldoG)));
        else if (e.name == q("QRDBText15")) {
            e.text = SinCero(TextoNumero(std::fabs(s.total)));
            e.left = ColumnaDe(s.total, kDebeA4, kHaberA4);
        }
    }
}
