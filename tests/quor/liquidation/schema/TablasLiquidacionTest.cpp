/*
 * Guards the declared layouts of the liquidation tables, working on the declarations alone with no
 * table file opened. TablasLiquidacion() is called once and its list is shared by the tests, which
 * look tables up by name. They compare related tables with each other, since rows are copied
 * between them, and check the fields, keys and indexes that other code depends on. A change to a
 * layout that fails here needs a matching change wherever those rows are copied or searched.
 */
#include "quor/liquidation/schema/TablasLiquidacion.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

// Built during static initialisation, before the first test runs, and constant so that no test can
// affect another.
const QList<db::TableLayout> tablas = TablasLiquidacion();

// Lists the nine expected files: five working tables and four archives. Newplan, which holds the
// fixed rows, has no archive. A table added to the schema has to be added here too.
TEST(TablasLiquidacion, DeclaresEachTableFileOnceAndSoundly)
{
    expectSoundTables(tablas, {"CtaEdificio.DB", "Planillas.DB", "Newplan.DB", "Liquidacion.DB", "Gastos.DB",
                               "LiquidacionOld.db", "PlanillasOld.db", "CtaEdificioOld.db", "GastosOld.db"});
}

// Rows move between a table and its archive by primary key, so both must agree field for field.
TEST(TablasLiquidacion, ArchivesCopyTheirTablesFieldsAndKey)
{
    // The archive is found by adding "Old" to the table's name, so this loop depends on that
    // naming.
    for (const char *nombre : {"CtaEdificio", "Planillas", "Liquidacion", "Gastos"}) {
        SCOPED_TRACE(nombre);
        const db::TableLayout tabla = layoutNamed(tablas, nombre);
        const db::TableLayout archivo = layoutNamed(tablas, QString(nombre) + "Old");
        // Fatal, because the loop indexes both field lists with the same position. Fields are
        // compared in order, so inserting one in the middle of a table means inserting it at the
        // same place in its archive.
        ASSERT_EQ(archivo.fields.size(), tabla.fields.size());
        for (qsizetype i = 0; i < tabla.fields.size(); ++i) {
            EXPECT_EQ(archivo.fields[i].name, tabla.fields[i].name);
            EXPECT_EQ(archivo.fields[i].type, tabla.fields[i].type);
            EXPECT_EQ(archivo.fields[i].size, tabla.fields[i].size);
        }
        EXPECT_EQ(archivo.primaryKey, tabla.primaryKey);
        // Archives keep the primary key only. Secondary indexes such as byTipoCuenta or byFecha
        // stay with the working tables and are not to be repeated here.
        EXPECT_TRUE(archivo.indexes.isEmpty());
    }
}

// A new sheet copies each fixed row into a sheet line field by field.
TEST(TablasLiquidacion, FixedRowsCopyIntoSheetLinesOfTheSameTypes)
{
    const db::TableLayout fijas = layoutNamed(tablas, "Newplan");
    const db::TableLayout lineas = layoutNamed(tablas, "Planillas");
    // NUMERO is not among the copied fields: it is part of the key of Planillas but not of that of
    // Newplan, so a new line must get its sheet number separately.
    QStringList copiados = {"EDIFICIO", "TIPOCUENTA", "RUBRO", "ITEM", "CUENTA", "DETALLE", "FIJO", "TITULO", "SUBTOTAL"};
    for (int n = 1; n <= 10; ++n)
        copiados << QString("COL%1").arg(n);
    for (const QString &campo : copiados) {
        SCOPED_TRACE(campo.toStdString());
        // The lookup gives a null pointer for an unknown field, so both results are asserted
        // before their types are read.
        ASSERT_NE(fijas.field(campo), nullptr);
        ASSERT_NE(lineas.field(campo), nullptr);
        EXPECT_EQ(fijas.field(campo)->type, lineas.field(campo)->type);
    }
}

// What the sheet window, the liquidation, its acceptance, the slips, the collections desk and the
// payments read and write.
TEST(TablasLiquidacion, FieldsOtherSubsystemsRelyOn)
{
    // Each case names the table, the field and its type, with a size for the strings. Types differ
    // between similar numbers: EDIFICIO is a small integer, while PLANILLA, CUENTA and PROPIETARI
    // are floating point.
    std::vector<ExpectedField> casos = {
        {"CtaEdificio", "EDIFICIO", SmallInt},
        {"CtaEdificio", "PLANILLA", Float},
        {"CtaEdificio", "CUENTA", Float},
        {"CtaEdificio", "CUOTA", SmallInt},
        {"CtaEdificio", "LIQUIDADA", Boolean},
        {"CtaEdificio", "DESCRIPCIO", String, 50},
        {"CtaEdificio", "NOTAS", FormattedMemo},
        {"CtaEdificio", "VENCE2", Date},
        {"CtaEdificio", "BOLETA", Boolean},
        {"CtaEdificio", "PERIODO_ID", SmallInt},
        {"Planillas", "RUBRO", SmallInt},
        {"Planillas", "ITEM", Float},
        {"Planillas", "REF", Float},
        {"Planillas", "DETALLE", String, 255},
        {"Planillas", "GASTOS_NC", Boolean},
        {"Liquidacion", "EDIFICIO", SmallInt},
        {"Liquidacion", "PROPIETARI", Float},
        {"Liquidacion", "NOMBREPRO", String, 30},
        {"Liquidacion", "TOTAL_EXPE", Float},
        {"Liquidacion", "SUBTOTAL", Float},
        {"Liquidacion", "REDONDEO", Float},
        {"Liquidacion", "LEGALES", Boolean},
        {"Liquidacion", "TEXTOEXTRA", String, 200},
        {"Liquidacion", "TOTAL_ANTERIOR", Currency},
        {"Liquidacion", "RECIBONRO", Float},
        {"Gastos", "REF", Float},
        {"Gastos", "EDIFICIO", SmallInt},
        {"Gastos", "COMPROBANT", String, 1},
        {"Gastos", "PV", SmallInt},
        {"Gastos", "IMPORTE", Currency},
        {"Gastos", "SALDO", Currency},
        {"Gastos", "SUBCUENTA", Float},
        {"Gastos", "OP", Integer},
    };
    // Expands the numbered families instead of listing them by hand: "COL%1" stands for COL1 to
    // COL10, and the four DESC fields are strings of 255.
    for (const auto &serie : {numberedFields("CtaEdificio", "TOTAL_COL%1", 1, 10, Float),
                              numberedFields("CtaEdificio", "PRORRATEAR%1", 1, 10, Float),
                              numberedFields("Planillas", "COL%1", 1, 10, Float),
                              numberedFields("Liquidacion", "TOTAL_COL%1", 1, 10, Float),
                              numberedFields("Liquidacion", "COEF%1", 1, 10, Float),
                              numberedFields("Gastos", "DESC%1", 1, 4, String, 255)})
        casos.insert(casos.end(), serie.begin(), serie.end());
    expectFields(tablas, casos);
}

// Sheets, lines and liquidation rows are found by key in these field orders; vouchers are also
// browsed by number and by date.
TEST(TablasLiquidacion, KeysAndIndexes)
{
    // An empty index name stands for the primary key. The order of the fields is part of the
    // check: with EDIFICIO first and NUMERO next, the rows of one building's sheet lie together
    // and can be reached by the leading fields.
    expectKeys(tablas, {
                           {"CtaEdificio", "", {"EDIFICIO", "PLANILLA", "CUENTA"}},
                           {"Planillas", "", {"EDIFICIO", "NUMERO", "TIPOCUENTA", "RUBRO", "ITEM"}},
                           {"Newplan", "", {"EDIFICIO", "TIPOCUENTA", "RUBRO", "ITEM"}},
                           {"Liquidacion", "", {"EDIFICIO", "NUMERO", "TIPOCUENTA", "PROPIETARI"}},
                           {"Liquidacion", "byTipoCuenta", {"TIPOCUENTA"}},
                           {"Gastos", "", {"REF"}},
                           {"Gastos", "ByNumero", {"NUMERO"}},
                           {"Gastos", "byFecha", {"FECHA"}},
                       });
}

// These names must be absent from the stored layouts, as their values are worked out or looked up
// from other data; storing them would add columns that could disagree with their source.
TEST(TablasLiquidacion, StoresNoCalculatedOrLookupField)
{
    expectNotStored(tablas, {{"Planillas", "Porcentual"},
                             {"Planillas", "RubroDesc"},
                             {"Gastos", "EdificioName"},
                             {"Gastos", "CuentaCod"},
                             {"Gastos", "CuentaName"},
                             {"Gastos", "NombreProve"},
                             {"Gastos", "RubroName"},
                             {"Gastos", "ComprobanteST"}});
}

} // namespace
