/*
 * Runs the office generator under a fixed clock, then adds a demand letter and an invoice paid by
 * cheque. The generator goes first, because the invoice looks up its supplier, rubro and bank
 * account among rows already there. A Gastos row that cannot be started or a missing bank account
 * is thrown as FallaDePlanilla.
 */
#include "tests/support/muestra/TrabajoDeMuestra.h"

#include "bench/support/FilaNueva.h"
#include "bench/support/GeneradorDeOficina.h"
#include "common/Numeracion.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/pagos/PagosConBanco.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"

#include <QTextDocument>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The letter's texts are stored as RTF, so plain text goes through a QTextDocument, where a line
// break starts a new paragraph.
QString Rtf(const char *texto)
{
    QTextDocument documento;
    documento.setPlainText(q(texto));
    return EscribirRtf(documento);
}

void AgregarModeloDeIntimacion(TDM1 &dm)
{
    Fila(*dm.Intimaciones,
         {{"Nombre", q("Intimación de pago")},
          {"Nota", Rtf("De nuestra consideración:\n\nSe le informa que la unidad {UNIDAD} del {EDIFICIO} adeuda "
                       "{TOTAL} ({total_letras}). Le solicitamos regularizar la deuda antes del {VENCIMIENTO}.")},
          {"Pie", Rtf("Sin otro particular, saludamos a usted atentamente.\nLa Administración")}});
}

// A March invoice of building 1's lift company, paid with a cheque of its bank account dated in
// April: a cheque dated after the day waits as a deferred cheque of the invoice.
void PagarConChequeDiferido(TDM1 &dm)
{
    // Opened before the first write and confirmed after the last; a throw in between leaves it
    // unconfirmed.
    OperacionDePlanilla operacion(dm);
    DatosDeComprobante d;
    d.proveedor = dm.Proveedores->lookup(q("NOMBRE"), {q("Ascensores del Plata S.A.")}, q("COD"));
    d.edificio = 1;
    d.rubro = int(dm.Rubros->lookup(q("DESCRIPCION"), {q("ABONO ASCENSORES")}, q("CODIGO")).toInt());
    d.columna = 2;
    d.fecha = DiaDeLaMuestra;
    d.comprobante = q("F");
    d.letra = q("C");
    d.pv = 1;
    d.numero = 4711;
    d.importe = 48500;
    d.descripcion = QStringList{q("abono ascensores marzo 2026")};
    if (!dm.Gastos->append())
        throw FallaDePlanilla{dm.Gastos->lastError().message};
    GrabarComprobante(dm, d, true);
    const QList<CuentaBancaria> cuentas = CuentasBancarias(dm, FiltroDeAlcance({q("Edificio")}, {1}));
    // The constLast call below needs a list that is not empty.
    if (cuentas.isEmpty())
        throw FallaDePlanilla{q("No se encontró la cuenta bancaria del edificio 1")};
    // Forty days after 2 March 2026 is 11 April, later than the payment day, which makes the
    // cheque a deferred one.
    PagarConCheque(dm, {d.importe, DiaDeLaMuestra.addDays(40), q("00012345"), cuentas.constLast()}, DiaDeLaMuestra);
    operacion.confirmar();
}

} // namespace

void TrabajarEnLaMuestra(TDM1 &dm)
{
    // Sets the clock itself, so the dates do not depend on the caller having done so.
    const sys::Clock::Override dia(DiaDeLaMuestra);
    GenerarOficina(dm, {1, 10, 3, QDate(2025, 12, 1)});
    AgregarModeloDeIntimacion(dm);
    PagarConChequeDiferido(dm);
}
