/*
 * Checks the layouts that TablasComunes() declares for the four tables shared between programs
 * against lists of expected fields, keys and indexes written out here. The tests read one common
 * list of layouts and hand it, with their expectations, to the helpers of LayoutExpectations.h.
 * One list of fields holds what the other subsystems rely on, a second what Reclamos declares, so
 * a field may appear in both. A change to a shared layout has to satisfy both lists.
 */
#include "common/TablasComunes.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

// Built once, during static initialization and so before the first test runs; it is const, so no
// test can alter what the next one sees.
const QList<db::TableLayout> tablas = TablasComunes();

TEST(TablasComunes, DeclaresEachSharedTableFileOnceAndSoundly)
{
    // The tables are named here by file, with the extension; the expectations of the tests below
    // use the bare table name.
    expectSoundTables(tablas, {"Admin.DB", "Edificio.DB", "Propieta.DB", "Proveedo.DB"});
}

// The building settings that the sheets, the liquidation, the slips, the collections and the
// ledger read, the owner fields they prorate with, and the field that marks a current data folder.
TEST(TablasComunes, FieldsOtherSubsystemsRelyOn)
{
    // A width is given for the String fields only, since the other types are expected by type
    // alone. Propieta.EDIFICIO has the same SmallInt type as Edificio.COD, the building code it
    // refers to, so the two must change together.
    std::vector<ExpectedField> casos = {
        {"Admin", "CATEGORIA", String, 1},
        {"Admin", "LOGO", String, 250},
        {"Admin", "NOTA3", Memo},
        {"Edificio", "COD", SmallInt},
        {"Edificio", "NOMBRE", String, 50},
        {"Edificio", "CATEGORIA", SmallInt},
        {"Edificio", "BANCO", Float},
        {"Edificio", "BOLETA", Float},
        {"Edificio", "INTXEXP", Float},
        {"Edificio", "REDONDEO", Boolean},
        {"Edificio", "REDONDEOMINIMO", SmallInt},
        {"Edificio", "REDONDEOTIPO", SmallInt},
        {"Edificio", "COLUMNADEP", Boolean},
        {"Edificio", "PLANILLA_G", String, 100},
        {"Edificio", "PLANILLA_P", String, 100},
        {"Edificio", "PLANILLA_EC", String, 100},
        {"Edificio", "PERIODO", SmallInt},
        {"Edificio", "TIPO", Integer},
        {"Edificio", "CODPCIA", Integer},
        {"Edificio", "PIE2", Memo},
        {"Propieta", "COD", Float},
        {"Propieta", "EDIFICIO", SmallInt},
        {"Propieta", "UNIDAD", String, 15},
        {"Propieta", "ETIQUETA", Boolean},
        {"Propieta", "SUPERFICIE_CUBIERTA", Float},
        {"Proveedo", "COD", Float},
        {"Proveedo", "CUIT", String, 20},
    };
    // Adds the fields that differ only in a number, which takes the place of %1: COL%1 from 1 to
    // 10 stands for COL1 to COL10, and SEG_COBER%1 covers just 4 to 6. The list is not const
    // because these series are appended to it, so that the single check after the loop covers them
    // along with the fields written out above.
    for (const auto &serie : {numberedFields("Edificio", "COL%1", 1, 10, String, 15),
                              numberedFields("Edificio", "COL_DESC%1", 1, 10, String, 30),
                              numberedFields("Edificio", "COL%1_FIJO", 1, 10, Boolean),
                              numberedFields("Edificio", "SEG_COBER%1", 4, 6, String, 100),
                              numberedFields("Propieta", "COEF%1", 1, 10, Float),
                              numberedFields("Propieta", "MONTOFIJO%1", 1, 4, Currency),
                              numberedFields("Propieta", "RUBRO%1", 1, 4, SmallInt)})
        casos.insert(casos.end(), serie.begin(), serie.end());
    expectFields(tablas, casos);
}

// Reclamos finds buildings, owners and suppliers by name; the spellings of the index differ.
TEST(TablasComunes, KeysAndIndexes)
{
    // Admin is listed without key fields, while the other three tables have COD. Proveedo has two
    // entries over NOMBRE whose names differ only in the case of the first letter; both spellings
    // are expected, so neither should be dropped as a duplicate.
    expectKeys(tablas, {
                           {"Admin", "", {}},
                           {"Edificio", "", {"COD"}},
                           {"Edificio", "byNombre", {"NOMBRE"}},
                           {"Propieta", "", {"COD"}},
                           {"Propieta", "byNombre", {"NOMBRE"}},
                           {"Proveedo", "", {"COD"}},
                           {"Proveedo", "byNombre", {"NOMBRE"}},
                           {"Proveedo", "ByNombre", {"NOMBRE"}},
                       });
}

// Every field that Reclamos declares on the four shared tables, with its type and its width:
// the file must have it, of the same type, at least that wide.
TEST(TablasComunes, HoldsWhatReclamosDeclares)
{
    // Widths belong to a table and not to a field name: CPOSTAL is 8 wide in Edificio and 4 in
    // Propieta, so one cannot be copied from the other.
    const std::vector<ExpectedField> reclamos = {
        {"Edificio", "COD", SmallInt},        {"Edificio", "NOMBRE", String, 50},
        {"Edificio", "DIRECCION", String, 25}, {"Edificio", "TELEFONO", String, 15},
        {"Edificio", "CUIT", String, 20},     {"Edificio", "LOCALIDAD", String, 50},
        {"Edificio", "CPOSTAL", String, 8},   {"Edificio", "PROVINCIA", String, 50},
        {"Edificio", "COMENTARIO", Memo},     {"Propieta", "COD", Float},
        {"Propieta", "NOMBRE", String, 30},   {"Propieta", "DIRECCION", String, 30},
        {"Propieta", "CPOSTAL", String, 4},   {"Propieta", "LOCALIDAD", String, 30},
        {"Propieta", "TELEFONO", String, 12}, {"Propieta", "TELEFONO2", String, 12},
        {"Propieta", "MAIL", String, 30},     {"Propieta", "LLAVES", String, 50},
        {"Propieta", "EDIFICIO", SmallInt},   {"Propieta", "UNIDAD", String, 15},
        {"Propieta", "GAS", String, 10},      {"Propieta", "LUZ", String, 10},
        {"Propieta", "OSN", String, 10},      {"Propieta", "MUNICIPAL", String, 10},
        {"Propieta", "INMOBIL", String, 10},  {"Propieta", "POLIGONO", String, 15},
        {"Propieta", "COMENTARIO", Memo},     {"Propieta", "FECHA", Date},
        {"Propieta", "HORARIO", String, 50},  {"Proveedo", "COD", Float},
        {"Proveedo", "NOMBRE", String, 30},   {"Proveedo", "DIRECCION", String, 30},
        {"Proveedo", "TELEFONO", String, 12}, {"Proveedo", "TELEFONO2", String, 12},
        {"Proveedo", "MAIL", String, 30},     {"Proveedo", "RUBROS", String, 50},
        {"Proveedo", "CBU", String, 30},      {"Proveedo", "BANCO", String, 30},
        {"Proveedo", "COMENTARIO", Memo},     {"Admin", "NOMBRE", String, 50},
        {"Admin", "DIRECCION", String, 50},   {"Admin", "TELEFONO", String, 50},
        {"Admin", "COMENTARIO", String, 50},  {"Admin", "LOCALIDAD", String, 50},
        {"Admin", "NOTA1", Memo},             {"Admin", "NOTA2", Memo},
        {"Admin", "NOTA3", Memo},             {"Admin", "LOGO", String, 250},
    };
    // The last argument, which the check of the other subsystems' fields leaves out, asks for the
    // width as a minimum: a declared width of 30 is met by a column of 50 but not by one of 20.
    expectFields(tablas, reclamos, true);
}

TEST(TablasComunes, StoresNoLookupField)
{
    // The period itself is stored, as PERIODO in the fields test above; PeriodoDes is a lookup and
    // must not become a column of the file.
    expectNotStored(tablas, {{"Edificio", "PeriodoDes"}});
}

} // namespace
