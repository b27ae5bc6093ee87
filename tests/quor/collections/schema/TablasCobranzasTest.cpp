/*
 * Checks the declared layouts of the collections tables without opening a database. One list of
 * layouts feeds the tests, which compare it with the expected file names, fields, keys and
 * indexes, and with names that must not be stored. The structural check is itself tried on a small
 * layout broken in several ways, since a check that found nothing would let the other test pass
 * for no reason.
 */
#include "quor/collections/schema/TablasCobranzas.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

// Built once, before the tests run, and constant, so no test can alter what another one reads.
const QList<db::TableLayout> tablas = TablasCobranzas();

TEST(TablasCobranzas, DeclaresEachTableFileOnceAndSoundly)
{
    expectSoundTables(tablas, {"Saldos.DB", "CtaCte.DB", "Recibos.DB", "RecibosD.DB", "Intimaciones.db",
                              "CobranzasAplicadas.DB", "PagosAplicados.DB", "EntradasDePagos.DB"});
}

// The structural check itself must see the faults it is there for.
TEST(TablasCobranzas, LayoutCheckFindsBrokenLayouts)
{
    // The sound starting point: it must give no problems, or the counts below would prove nothing
    // about the changes.
    const db::TableLayout sana{"T", {{"A", Float}, {"B", String, 10}}, {"A"}, {{"byB", {"B"}}}};
    ASSERT_TRUE(layoutProblems(sana).isEmpty());
    // Applies one change to a new copy of the sound layout and counts the problems found, so the
    // faults do not add up from call to call.
    auto rota = [&](auto cambio) {
        db::TableLayout t = sana;
        cambio(t);
        return layoutProblems(t).size();
    };
    // Names that differ just in case count as the same: "a" repeats field "A", and further down
    // "BYB" repeats index "byB".
    EXPECT_GT(rota([](db::TableLayout &t) { t.fields << db::FieldDef{"a", Date}; }), 0);
    // A text field needs a length, while a Float must not carry one, as the next case shows.
    EXPECT_GT(rota([](db::TableLayout &t) { t.fields[1].size = 0; }), 0);
    EXPECT_GT(rota([](db::TableLayout &t) { t.fields[0].size = 4; }), 0);
    EXPECT_GT(rota([](db::TableLayout &t) { t.primaryKey = {"C"}; }), 0);
    EXPECT_GT(rota([](db::TableLayout &t) { t.indexes << db::IndexDef{"BYB", {"A"}}; }), 0);
    // The first field exists and the second does not, so the check has to look past the start of
    // the index.
    EXPECT_GT(rota([](db::TableLayout &t) { t.indexes[0].fields = {"B", "Z"}; }), 0);
    // A layout's own name goes without the file extension.
    EXPECT_GT(rota([](db::TableLayout &t) { t.name = "T.DB"; }), 0);
}

// Fields that the slips, the liquidation, the ledger and the letters read or write.
TEST(TablasCobranzas, FieldsOtherSubsystemsRelyOn)
{
    expectFields(tablas, {
        {"Saldos", "PROPIETARI", Float},
        {"Saldos", "CUENTA", Float},
        {"Saldos", "EDIFICIO", SmallInt},
        {"Saldos", "DESCRIPCIO", String, 50},
        {"Saldos", "SALDO_E", Float},
        {"Saldos", "SALDO_I", Float},
        {"Saldos", "SALDO_G", Float},
        {"Saldos", "FECHA", Date},
        {"Saldos", "BOLETA", Boolean},
        {"Saldos", "LEGALES", Boolean},
        {"Saldos", "TEXTO_LEGA", String, 30},
        {"Saldos", "NOTA_LEGAL", String, 200},
        {"Saldos", "DESCRIPCION_ANTERIOR", String, 50},
        {"Saldos", "REDONDEO_ANTERIOR", Float},
        {"CtaCte", "NROOP", Float},
        {"CtaCte", "CONCEPTO", String, 255},
        {"CtaCte", "GASTOS_DES", String, 255},
        {"CtaCte", "INTERES_PA", Float},
        {"CtaCte", "TOTAL", Float},
        {"CtaCte", "REF", Float},
        {"CtaCte", "RUBRO", SmallInt},
        {"CtaCte", "PAGADO", Boolean},
        {"Recibos", "NUMERO", AutoInc},
        {"Recibos", "PROPIETARIO", Float},
        {"Recibos", "CANCELADO", Boolean},
        {"RecibosD", "NUMERO", Integer},
        {"RecibosD", "ID", AutoInc},
        {"RecibosD", "CONCEPTO", String, 255},
        {"Intimaciones", "Codigo", Float},
        {"Intimaciones", "Nota", FormattedMemo},
        {"Intimaciones", "Pie", FormattedMemo},
    });
}

TEST(TablasCobranzas, KeysAndIndexes)
{
    // An empty second value stands for the primary key, the others name an index. CtaCte is
    // expected to have no primary key, so its byPropietario order does not by itself prove that a
    // number is unique within an account.
    expectKeys(tablas, {
        {"Saldos", "", {"PROPIETARI", "CUENTA"}},
        {"CtaCte", "", {}},
        {"CtaCte", "byPropietario", {"PROPIETARI", "CUENTA", "NROOP"}},
        {"CtaCte", "byPropietarioFecha", {"PROPIETARI", "FECHA", "CUENTA", "NROOP"}},
        {"Recibos", "", {"NUMERO"}},
        {"RecibosD", "", {"ID"}},
        {"RecibosD", "byNumero", {"NUMERO"}},
        {"Intimaciones", "", {"Codigo"}},
        {"CobranzasAplicadas", "", {"Archivo", "Linea", "Clase"}},
        {"PagosAplicados", "", {"Red", "Pago", "Clase"}},
        {"PagosAplicados", "byFecha", {"Fecha"}},
        {"PagosAplicados", "byArchivo", {"Archivo"}},
        {"PagosAplicados", "byPropietario", {"Propietario", "Fecha"}},
        {"EntradasDePagos", "", {"Red", "Pago"}},
        {"EntradasDePagos", "byPropietario", {"Propietario", "Fecha"}},
    });
}

TEST(TablasCobranzas, StoresNoCalculatedOrLookupField)
{
    // Names that must be absent from the stored fields; a column added under one of them makes
    // this fail.
    expectNotStored(tablas, {{"Saldos", "Total"}, {"Recibos", "PropietarioName"}, {"Recibos", "Unidad"},
                             {"Recibos", "EdificioName"}});
}

} // namespace
