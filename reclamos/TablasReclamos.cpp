/*
 * Describes the tables the claims program works with and creates the ones it owns. Each own table
 * has a function returning its name, fields, key and indexes, and TablasPropias gathers them for
 * CrearTablasPropias. The shared tables are not described again: Solo cuts them down from the full
 * layouts, so field types and widths have a single source.
 */
#include "reclamos/TablasReclamos.h"

#include "common/TablasComunes.h"

#include "platform/db/storage/Database.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// A claim keeps copies of the building's name, the owner's name and phone and the supplier's name
// and phone from Quor's tables, each as wide as Quor keeps the original.
db::TableLayout TablaReclamos()
{
    // The copied texts take their width from the source table through CopiaDe, so a change of
    // width there reaches this layout too. The byEdificio index sorts by the copied building name,
    // not by EDIFICIO_COD, and then by claim number.
    return {
        "Reclamos",
        {
            db::holding({"NUMERO", Float}, db::code()),
            {"FECHA", Date},
            db::holding({"EDIFICIO_COD", SmallInt}, NumerosQueNombran::Edificio),
            CopiaDe("EDIFICIO", TablaEdificio(), "NOMBRE"),
            {"UNIDAD", String, 30},
            db::holding({"PROPIETARI", Float}, NumerosQueNombran::Propietario),
            CopiaDe("NAMEPROP", TablaPropieta(), "NOMBRE"),
            {"CONTACTO", String, 100},
            CopiaDe("TELEFONO", TablaPropieta(), "TELEFONO"),
            {"HORARIO", String, 100},
            {"ESTADO", String, 20},
            CopiaDe("PROVEEDOR", TablaProveedo(), "NOMBRE"),
            CopiaDe("TELE_PROVE", TablaProveedo(), "TELEFONO"),
            {"DESCRIPCIO", String, 100},
            {"DETALLE", Memo},
            {"AVISADO", Boolean},
            {"OBSER1", Memo},
            {"VISITADO", Boolean},
            {"OBSER2", Memo},
            {"TERMINADO", Boolean},
            {"OBSER3", Memo},
            {"FACTURADO", Boolean},
            {"CANCELADO", Boolean},
            {"OBSER4", Memo},
            {"AFECTADOX", String, 100},
            {"FOTOS", String, 255},
            {"VENCIMIENTO", Date},
            db::holding({"PROBLEMA", SmallInt}, db::code()),
            db::holding({"SUBPROBLEMA", SmallInt}, db::code()),
            {"PARTICULAR", Boolean},
        },
        {"NUMERO"},
        {{"byNumero", {"NUMERO"}}, {"byEdificio", {"EDIFICIO", "NUMERO"}}},
    };
}

db::TableLayout TablaProblemas()
{
    // The byPadre index puts sub-problems together under their parent's code. For example, the
    // (PADRE, CODIGO) pairs (1,3), (0,4), (1,2), (0,1) are read as (0,1), (0,4), (1,2), (1,3).
    return {
        "Problemas",
        {db::holding({"CODIGO", SmallInt}, db::code()), db::holding({"PADRE", SmallInt}, db::code()), {"DESCRIPCION", String, 100}},
        {"CODIGO"},
        {{"byPadre", {"PADRE", "CODIGO"}}},
    };
}

db::TableLayout TablaReferencia()
{
    // The building is the whole key, so a building has at most one row holding its four texts.
    return {
        "Referencia",
        {db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio), {"REF1", Memo}, {"REF2", Memo}, {"REF3", Memo}, {"REF4", Memo}},
        {"EDIFICIO"},
        {},
    };
}

db::TableLayout TablaAntecedentes()
{
    // Keyed by owner alone: one memo per owner, whatever the number of claims.
    return {"Antecedentes", {db::holding({"PROPIETARI", Float}, NumerosQueNombran::Propietario), {"ANTECEDENT", Memo}}, {"PROPIETARI"}, {}};
}

db::TableLayout TablaComunes()
{
    // The claim stores CODIGO in PROPIETARI and SECTOR in UNIDAD, so SECTOR must not grow beyond
    // the 30 characters UNIDAD has.
    return {"Comunes", {db::holding({"CODIGO", Float}, db::code()), {"SECTOR", String, 30}}, {"CODIGO"}, {{"bySector", {"SECTOR"}}}};
}

QList<db::TableLayout> TablasPropias()
{
    // CrearTablasPropias works from this list, so a new own table has to be added here to be
    // created.
    return {TablaReclamos(), TablaProblemas(), TablaReferencia(), TablaAntecedentes(), TablaComunes()};
}

namespace {

// `completa` with only `campos`, in that order, keeping its keys and indexes.
db::TableLayout Solo(const db::TableLayout &completa, const QStringList &campos)
{
    db::TableLayout parte = completa;
    parte.fields.clear();
    // Every name in `campos` must be a field of `completa`, because the lookup's result is
    // dereferenced at once. Key and indexes are copied unchanged, even if they name a field left
    // out of `campos`.
    for (const QString &campo : campos)
        parte.fields << *completa.field(campo);
    return parte;
}

} // namespace

db::TableLayout EdificioCompartido()
{
    return Solo(TablaEdificio(), {"COD", "NOMBRE", "DIRECCION", "TELEFONO", "CUIT", "LOCALIDAD", "CPOSTAL",
                                  "PROVINCIA", "COMENTARIO"});
}

db::TableLayout PropietaCompartido()
{
    // The owner dialog filters by EDIFICIO and reads COD, NOMBRE, UNIDAD, TELEFONO and HORARIO, so
    // those have to stay in the list.
    return Solo(TablaPropieta(), {"COD", "NOMBRE", "DIRECCION", "CPOSTAL", "LOCALIDAD", "TELEFONO", "TELEFONO2",
                                  "MAIL", "LLAVES", "EDIFICIO", "UNIDAD", "GAS", "LUZ", "OSN", "MUNICIPAL",
                                  "INMOBIL", "POLIGONO", "COMENTARIO", "FECHA", "HORARIO"});
}

db::TableLayout ProveedoCompartido()
{
    return Solo(TablaProveedo(), {"COD", "NOMBRE", "DIRECCION", "TELEFONO", "TELEFONO2", "MAIL", "RUBROS", "CBU",
                                  "BANCO", "COMENTARIO"});
}

db::TableLayout AdminCompartido()
{
    return Solo(TablaAdmin(), {"NOMBRE", "DIRECCION", "TELEFONO", "COMENTARIO", "LOCALIDAD", "NOTA1", "NOTA2",
                               "NOTA3", "LOGO"});
}

bool CrearTablasPropias(db::Database &base, db::Error *error)
{
    return base.atomically(
        [&base](db::Error *e) {
            // A table that exists is passed over without comparing its fields, so a changed layout
            // does not reach it from here. With three of the five present, two are created. The
            // first failure returns false, which makes the whole group fail.
            for (const db::TableLayout &tabla : TablasPropias())
                if (!base.tableExists(tabla.name) && !base.createTable(tabla, e))
                    return false;
            return true;
        },
        error);
}
