/*
 * Pins down the declared layout of the register tables: file names, field types and widths, keys,
 * and the fields that must not be stored. The layouts are fetched once and each test hands them to
 * a shared checking helper together with its own list of expectations. Changing a field in the
 * schema therefore means changing its line here, and the code that reads or writes it.
 */
#include "quor/registers/schema/TablasRegistros.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

// Built once during static initialisation and shared as a constant, so no test can alter what the
// next one sees.
const QList<db::TableLayout> tablas = TablasRegistros();

TEST(TablasRegistros, DeclaresEachTableFileOnceAndSoundly)
{
    // Files are listed here with their extension; the other tests name the same tables without it.
    expectSoundTables(tablas, {"Ocupantes.DB", "Etiquetas.db", "Encargados.db", "Tareas.DB", "Sueldos.DB",
                               "SueldosD.db", "Conceptos.DB", "Juicios.DB", "Consejo.DB"});
}

// The text fields of an occupant that the tax agency's unit record writes are exactly as wide as
// their cells, the property's address and the alternative one alike.
TEST(TablasRegistros, OccupantTextsHaveTheWidthsOfTheUnitRecord)
{
    std::vector<ExpectedField> celdas = {
        {"Ocupantes", "NRODOC", String, 20},
        {"Ocupantes", "APEYNOMBRE", String, 30},
        {"Ocupantes", "NRODOC_PROP", String, 20},
        {"Ocupantes", "APEYNOMBRE_PROP", String, 30},
        {"Ocupantes", "NIF", String, 20},
        {"Ocupantes", "DOMICILIO_EXTERIOR", String, 50},
        {"Ocupantes", "DETALLE_OTROS", String, 30},
        {"Ocupantes", "REPRESENTANTE", String, 60},
        {"Ocupantes", "CUIT_REPRESENTANTE", String, 11},
    };
    // Both addresses have the same eleven cells, so one list is built per suffix: "CALLE" gives
    // CALLE_OCUPA, then CALLE_ALTERN. With the nine fields above, 31 are checked.
    for (const QString sufijo : {"_OCUPA", "_ALTERN"}) {
        // PCIA is the one cell held as a number, so it has no width.
        const std::vector<ExpectedField> domicilio = {
            {"Ocupantes", "CALLE" + sufijo, String, 30},     {"Ocupantes", "NUMERO" + sufijo, String, 6},
            {"Ocupantes", "PISO" + sufijo, String, 5},       {"Ocupantes", "DEPTO" + sufijo, String, 5},
            {"Ocupantes", "SECTOR" + sufijo, String, 5},     {"Ocupantes", "TORRE" + sufijo, String, 5},
            {"Ocupantes", "MANZANA" + sufijo, String, 5},    {"Ocupantes", "LOCALIDAD" + sufijo, String, 60},
            {"Ocupantes", "PCIA" + sufijo, SmallInt},        {"Ocupantes", "CODPOSTAL" + sufijo, String, 10},
            {"Ocupantes", "UF" + sufijo, String, 6},
        };
        celdas.insert(celdas.end(), domicilio.begin(), domicilio.end());
    }
    expectFields(tablas, celdas);
}

// What the caretakers window, the salary-scale import, the pay-slip computation and the label
// printing read and write.
TEST(TablasRegistros, FieldsTheirUsersRelyOn)
{
    // Only text fields state a width. The 4 of the concept's CODIGO matches the four digits
    // CodigoConcepto writes, as in "0010". The types differ between tables on purpose of the
    // check: BRUTO and NETO of a caretaker are Float, while the totals of a slip are Currency.
    std::vector<ExpectedField> casos = {
        {"Ocupantes", "ID", Integer},
        {"Ocupantes", "FECHA", Date},
        {"Ocupantes", "EXTRANJERO", Boolean},
        {"Etiquetas", "PaperLenght", Float},
        {"Etiquetas", "Columns", SmallInt},
        {"Encargados", "EDIFICIO", Integer},
        {"Encargados", "TAREA", Integer},
        {"Encargados", "BRUTO", Float},
        {"Encargados", "NETO", Float},
        {"Encargados", "CARACTER", String, 1},
        {"Encargados", "NOTAS", Memo},
        {"Tareas", "DESCRIPCION", String, 50},
        {"Sueldos", "ID", AutoInc},
        {"Sueldos", "ENCARGADO", Integer},
        {"Sueldos", "TOTAL_NETO", Currency},
        {"Sueldos", "LEY_17250_FECHA", Date},
        {"SueldosD", "UNIDADES", Float},
        {"SueldosD", "DESCUENTOS", Currency},
        {"Conceptos", "CODIGO", String, 4},
        {"Conceptos", "VALOR", Currency},
        {"Conceptos", "PORCENTUAL", Boolean},
        {"Juicios", "CODIGO", AutoInc},
        {"Juicios", "CONSORCIO", Integer},
        {"Juicios", "MONTO", Currency},
        {"Consejo", "CONSORCIO", Integer},
        {"Consejo", "MAIL", String, 100},
    };
    // Expands to CAT1, CAT2, CAT3 and CAT4, the pay of a task for each building category.
    const auto categorias = numberedFields("Tareas", "CAT%1", 1, 4, Currency);
    casos.insert(casos.end(), categorias.begin(), categorias.end());
    expectFields(tablas, casos);
}

// A pay slip holds each concept once; its lines follow the slip through the first key field.
TEST(TablasRegistros, KeysAndIndexes)
{
    // Etiquetas has no key at all. Conceptos is keyed by ID, the number a person may change, so
    // renumbering a concept changes its key. In SueldosD the pair forms the key: concept 2 may
    // stand on slip 1 and on slip 2, but not twice on slip 1.
    expectKeys(tablas, {
                           {"Ocupantes", "", {"ID"}},
                           {"Etiquetas", "", {}},
                           {"Encargados", "", {"CODIGO"}},
                           {"Tareas", "", {"CODIGO"}},
                           {"Sueldos", "", {"ID"}},
                           {"SueldosD", "", {"SUELDO_ID", "CODIGO"}},
                           {"Conceptos", "", {"ID"}},
                           {"Juicios", "", {"CODIGO"}},
                           {"Consejo", "", {"CODIGO"}},
                       });
}

// These values are worked out or looked up from other data; declaring one in the layout would turn
// it into a column of the file.
TEST(TablasRegistros, StoresNoCalculatedOrLookupField)
{
    expectNotStored(tablas, {{"Encargados", "SueldoBruto"},
                             {"Encargados", "TareaDescripcion"},
                             {"Encargados", "EdificioName"},
                             {"Sueldos", "BcoCta"},
                             {"Conceptos", "TipoDescr"}});
}

} // namespace
