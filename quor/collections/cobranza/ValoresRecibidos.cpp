/*
 * Words the texts that the desk, the receipts and the ledger show for a cheque, a bank payment or
 * foreign currency, and settles fractions of a cent in the money available. The functions keep no
 * state: each works from its arguments and the fixed lists of kind names, indexed by the value's
 * kind.
 */
#include "quor/collections/cobranza/ValoresRecibidos.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QStringList>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The kinds as the value dialog captions them; the receipts name them as TiposPago does.
const QStringList NombresDeTipo = {q("Cheque"), q("Depósito"), q("Transferencia"), q("Dep. Banelco"),
                                   q("Debito Automático/Postnet"), q("Otros")};

// The shortest decimal text of an amount: 100 -> "100", 1050.5 -> "1050.5".
QString Corto(double importe)
{
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0.3"; from 1e15 on the
    // text turns to exponent form.
    return QString::number(importe, 'g', 15);
}

} // namespace

QString NombreDeTipo(int tipo)
{
    // A kind outside the list gives an empty text.
    return NombresDeTipo.value(tipo);
}

QString PrefijoDeValor(const TMyCheque &valor)
{
    return q("(") + NombreDeTipo(valor.TipoPago) + q(") ");
}

QString LineaDeValor(const TMyCheque &valor)
{
    // A note replaces the number and the bank together.
    const QString detalle = valor.Nota.isEmpty() ? valor.Numero + q(" ") + valor.Banco : valor.Nota;
    return TiposPago.value(valor.TipoPago) + q(" ") + detalle + q(" ") + FechaCorta(valor.FechaCobro.date()) + q(" $")
           + FormatearImporte(valor.Importe);
}

QString ConceptoDeDivisa(const TMyMoneda &divisa)
{
    // Quantity and pesos go without thousands separators; only the rate is written as money.
    return divisa.Nombre + Corto(divisa.Cantidad) + q("=$") + Corto(divisa.Importe) + q(" (") + divisa.Nombre + q("1 = ")
           + ImporteMoneda(divisa.Cotizacion, 15) + q(")");
}

QString GastosConValor(int tipo)
{
    switch (tipo) {
    case TipoCheque: return q("RGP con cheque");
    case TipoDeposito: return q("RGP con depósito");
    case TipoTransferencia: return q("RGP con transferencia");
    case TipoDepBanelco: return q("RGP con depósito pago mis cuentas");
    default: return {};
    }
}

QString PreguntaAlBorrar(int tipo)
{
    switch (tipo) {
    case TipoCheque: return q("¿Realmente quiere borrar este cheque?");
    case TipoDeposito: return q("¿Realmente quiere borrar este deposito?");
    case TipoTransferencia: return q("¿Realmente quiere borrar esta transferencia?");
    case TipoDepBanelco: return q("¿Realmente quiere borrar este deposito banelco?");
    default: return q("¿Realmente quiere borrar esta entrada?");
    }
}

double AjustarDisponible(double disponible)
{
    // 0.007 becomes 0.01 and 0.003 becomes 0, so no positive amount below a cent is left; zero and
    // negative amounts pass through.
    if (disponible >= 0.005 && disponible < 0.01)
        return 0.01;
    if (disponible > 0 && disponible < 0.005)
        return 0;
    return disponible;
}
