/*
 * Fills the tables that the payment tests share and adds invoices on request, leaving the dataset
 * on the new row so that a payment can act on it directly.
 */
#include "tests/quor/accounting/pagos/PagoDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

PagoDePrueba::PagoDePrueba()
{
    AgregarFila(dm.Rubros, {{"CODIGO", 10}, {"DESCRIPCION", q("MANTENIMIENTO")}});
    AgregarFila(dm.Rubros, {{"CODIGO", 40}, {"DESCRIPCION", q("EXTRACCIONES")}});
    AgregarFila(dm.Rubros, {{"CODIGO", 41}, {"DESCRIPCION", q("DEPOSITOS")}});
    // The codes are held as text and must match rubros 40 and 41 added above, which bank movements
    // use as their Subcuenta.
    dm.RubroExtracciones = q("40");
    dm.RubroDepositos = q("41");
    AgregarFila(dm.Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1001}, {"CODIGO", q("1001")}, {"NOMBRE", q("Banco Nación")}, {"CTACTE", true}});
    AgregarFila(dm.Accounts, {{"EDIFICIO", 0}, {"NUMERO", 1000}, {"CODIGO", q("1000")}, {"NOMBRE", q("Caja central")}, {"CTACTE", false}});
}

double PagoDePrueba::factura(double saldo, double numero, const QDate &vence, int edificio)
{
    AgregarFila(dm.Gastos, {{"EDIFICIO", edificio}, {"CUENTA", 0}, {"PROVEEDOR", 101}, {"RUBRO", 10}, {"NUMERO", numero},
                            {"IMPORTE", saldo}, {"SALDO", saldo}, {"VENCIMIEN1", vence}, {"DESC1", q("Reparación")}});
    // REF is not among the values given, so it is read back from the row just added.
    return dm.Gastos->fieldByName(q("REF"))->asFloat();
}
