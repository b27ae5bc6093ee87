/*
 * Compares the table layouts returned by TablasContabilidad() with expectations written out by
 * hand. The four tests share one list of layouts and pass it to the helpers of LayoutExpectations,
 * each looking at a different side: the set of files, the types and lengths of chosen fields, the
 * keys and indexes, and the names that must not be stored. A deliberate change to one of these in
 * the schema therefore has to be made here as well.
 */
#include "quor/accounting/schema/TablasContabilidad.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

// Built once at program start and const, so no test can alter what the next one sees.
const QList<db::TableLayout> tablas = TablasContabilidad();

// Files are named here with their extension, while the tests below use the bare table name:
// "OPagoD2.db" here is "OPagoD2" there. A table added to the schema needs its file name in this
// list.
TEST(TablasContabilidad, DeclaresEachTableFileOnceAndSoundly)
{
    expectSoundTables(tablas, {"Movimientos.DB", "Accounts.DB", "Rubros.db", "Cuentas.DB", "Divisas.db",
                              "Caja.DB", "Caja_ed.DB", "Resumen.DB", "Periodos.db", "Diferidos.DB",
                              "OPago.DB", "OPagoD.DB", "OPagoD2.db", "CtaProveedores.DB", "Bancos.DB",
                              "RegistroDePagos.db"});
}

// Fields that collections, liquidation, slips and the cash statement read or write.
TEST(TablasContabilidad, FieldsOtherSubsystemsRelyOn)
{
    // Each row gives table, field and type, and for String fields the length too. The type belongs
    // to the table and not to the name: CODIGO is a String of 4 in Accounts, a SmallInt in Rubros
    // and a Float in Bancos, so a row cannot be copied from one table to another unchecked. This
    // is a selection, not the full layout; Resumen, for example, appears with Total alone, though
    // its key has four more fields.
    expectFields(tablas, {
        {"Movimientos", "NroOp", Integer},
        {"Movimientos", "Edificio", SmallInt},
        {"Movimientos", "Periodo", SmallInt},
        {"Movimientos", "Cuenta", SmallInt},
        {"Movimientos", "Subcuenta", SmallInt},
        {"Movimientos", "Fecha", Date},
        {"Movimientos", "Hora", Time},
        {"Movimientos", "Detalle", String, 100},
        {"Movimientos", "Debe", Currency},
        {"Movimientos", "Haber", Currency},
        {"Movimientos", "Moneda", Integer},
        {"Movimientos", "Ref", Integer},
        {"Movimientos", "Columna", SmallInt},
        {"Movimientos", "Cerrada", Boolean},
        {"Accounts", "NUMERO", Float},
        {"Accounts", "CODIGO", String, 4},
        {"Accounts", "CTACTE", Boolean},
        {"Rubros", "CODIGO", SmallInt},
        {"Rubros", "DESCRIPCION", String, 50},
        {"Cuentas", "DESCRIPCION", String, 255},
        {"Divisas", "DESCRIPCIO", String, 25},
        {"Caja", "REF", Float},
        {"Caja", "COD", Float},
        {"Caja", "HORA", String, 8},
        {"Caja", "FECHA_CH", Date},
        {"Caja", "MONTO_IN", Float},
        {"Caja", "DIVISA", SmallInt},
        {"Caja", "GASTO_COD", Float},
        {"Caja_ed", "PERIODO", Float},
        {"Caja_ed", "GAST_TEXT1", String, 100},
        {"Caja_ed", "GAST_TEXT4", String, 50},
        {"Caja_ed", "TEXTO_EX5", String, 50},
        {"Caja_ed", "PUNITORIOACOBRAR5", Float},
        {"Caja_ed", "OTROSPASIVOS_DESC", String, 50},
        {"Resumen", "Total", Currency},
        {"Periodos", "Descripcion", String, 50},
        {"Periodos", "Cierre", Date},
        {"Diferidos", "Numero", String, 15},
        {"Diferidos", "Pagado", Boolean},
        {"Diferidos", "OP", Integer},
        {"OPago", "TOTAL", Currency},
        {"OPago", "NOTAS", Memo},
        {"OPagoD", "FACTURA_ID", Float},
        {"OPagoD2", "TIPO", String, 10},
        {"OPagoD2", "BANCO", String, 50},
        {"CtaProveedores", "CONCEPTO", String, 50},
        {"CtaProveedores", "CONTABLE", Float},
        {"CtaProveedores", "OP", Integer},
        {"Bancos", "CODIGO", Float},
        {"Bancos", "NUMERO", String, 30},
        {"Bancos", "CONVENIO", Float},
        {"Bancos", "ARCHIVO", String, 100},
    });
}

// Keys and the indexes that windows select by name, in either spelling; an empty index name is
// the primary key. Detail tables need their master's field first.
TEST(TablasContabilidad, KeysAndIndexes)
{
    // The order inside the braces is the order of the key. With OPAGO_ID first in OPagoD, the
    // lines of one order lie together and ID has to be unique only within it: (7, 1) and (8, 1)
    // can both exist, a second (7, 1) cannot. In the same way Periodos can hold the same Periodo
    // for two values of Edificio. Periodos lists "byDesc" and "ByDesc" with the same fields
    // because both spellings must lead to the same index.
    expectKeys(tablas, {
        {"Movimientos", "", {"NroOp"}},
        {"Movimientos", "byRef", {"Ref"}},
        {"Movimientos", "byCuenta", {"Cuenta", "Subcuenta"}},
        {"Movimientos", "byFecha", {"Fecha"}},
        {"Movimientos", "byEdificio", {"Edificio", "Cuenta", "Subcuenta"}},
        {"Accounts", "", {"EDIFICIO", "NUMERO"}},
        {"Accounts", "ByCodigo", {"CODIGO"}},
        {"Rubros", "byDesc", {"DESCRIPCION"}},
        {"Cuentas", "byRubro", {"RUBRO"}},
        {"Cuentas", "byDesc", {"DESCRIPCION"}},
        {"Caja", "", {"REF"}},
        {"Caja", "byFecha", {"FECHA"}},
        {"Caja", "byFecha_Ch", {"FECHA_CH"}},
        {"Caja_ed", "", {"EDIFICIO", "PERIODO"}},
        {"Resumen", "", {"Edificio", "Periodo", "Cuenta", "Subcuenta"}},
        {"Resumen", "ByCuenta", {"Cuenta", "Subcuenta"}},
        {"Periodos", "", {"Edificio", "Periodo"}},
        {"Periodos", "byDesc", {"Edificio", "Descripcion"}},
        {"Periodos", "ByDesc", {"Edificio", "Descripcion"}},
        {"Diferidos", "", {"NroOp"}},
        {"Diferidos", "byFecha", {"Fecha"}},
        {"OPago", "", {"ID"}},
        {"OPagoD", "", {"OPAGO_ID", "ID"}},
        {"OPagoD2", "", {"OPAGO_ID", "ID"}},
        {"CtaProveedores", "", {"PROVEEDOR", "NROOP"}},
        {"CtaProveedores", "byCod", {"COD"}},
        {"Bancos", "", {"CODIGO"}},
    });
}

// Values worked out from other fields or fetched from another table must stay out of the stored
// layout, since a stored copy could fall out of step with its source.
TEST(TablasContabilidad, StoresNoCalculatedOrLookupField)
{
    // The ban holds for a table and field together, not for the name alone: Periodo may not be
    // stored in Accounts but is a real field of Movimientos, and Codigo is barred from Movimientos
    // while Accounts stores its own CODIGO.
    expectNotStored(tablas, {
        {"Movimientos", "Subtotal"},   {"Movimientos", "Codigo"},       {"Movimientos", "CuentaName"},
        {"Movimientos", "PeriodoDes"}, {"Movimientos", "SubCuentaDesc"}, {"Movimientos", "CtaCte"},
        {"Accounts", "Periodo"},       {"Accounts", "EdificioName"},     {"Caja", "Impuesto"},
        {"Caja", "TotalCheque"},       {"Caja_ed", "TotalIngresos"},     {"Caja_ed", "TotalAPagar"},
        {"Resumen", "CuentaDesc"},     {"OPago", "ProveedorName"},       {"OPagoD", "FacturaNro"},
    });
}

} // namespace
