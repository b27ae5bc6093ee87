#include "TablasRegistros.h"

using enum db::FieldType;

namespace {

// An address as the tax agency's unit record lays it out; the property's address and the
// alternative one differ only in their suffix ("OCUPA", "ALTERN"). The text sizes are the
// widths of the record's cells.
QList<db::FieldDef> Domicilio(const QString &sufijo)
{
    const QString s = "_" + sufijo;
    return {
        {"CALLE" + s, String, 30},
        {"NUMERO" + s, String, 6},
        {"PISO" + s, String, 5},
        {"DEPTO" + s, String, 5},
        {"SECTOR" + s, String, 5},
        {"TORRE" + s, String, 5},
        {"MANZANA" + s, String, 5},
        {"LOCALIDAD" + s, String, 60},
        // A position in the list of the 24 provinces; -1 when none is chosen.
        db::holding({"PCIA" + s, SmallInt}, db::codeFrom(-1, 23)),
        {"CODPOSTAL" + s, String, 10},
        {"UF" + s, String, 6},
    };
}

} // namespace

// One row per unit (ID is the owner code): who occupies it and in what capacity, the owner's
// identity, the addresses, the form of payment and, for foreigners, their residence and
// representative. List choices are kept as codes or as positions in the window's lists, -1 where
// none is chosen.
db::TableLayout TablaOcupantes()
{
    return {
        "Ocupantes",
        QList<db::FieldDef>{
            db::holding({"ID", Integer}, db::code()),
            db::holding({"OCUPANTE", SmallInt}, db::code(6)),
            db::holding({"TIPODOC", SmallInt}, db::code(99)),
            {"NRODOC", String, 20},
            {"APEYNOMBRE", String, 30},
            db::holding({"TIPODOC_PROP", SmallInt}, db::code(99)),
            {"NRODOC_PROP", String, 20},
            {"APEYNOMBRE_PROP", String, 30},
            {"EXTRANJERO_PROP", Boolean},
        }
            + Domicilio("OCUPA")
            + QList<db::FieldDef>{db::holding({"MODO_PAGO", SmallInt}, db::code(9))}
            + Domicilio("ALTERN")
            + QList<db::FieldDef>{
                {"EXTRANJERO", Boolean},
                db::holding({"TIPO_PERSONA", SmallInt}, db::code()),
                {"RESIDENTE", Boolean},
                {"NIF", String, 20},
                {"DOMICILIO_EXTERIOR", String, 50},
                db::holding({"PAIS_TRIBUTO", SmallInt}, db::codeFrom(-1, db::Domain::Widest)),
                db::holding({"ENTIDAD", SmallInt}, db::codeFrom(-1, db::Domain::Widest)),
                {"DETALLE_OTROS", String, 30},
                {"FECHA", Date},
                db::holding({"NACIONALIDAD", SmallInt}, db::codeFrom(-1, db::Domain::Widest)),
                db::holding({"PAIS_NACIMIENTO", SmallInt}, db::codeFrom(-1, db::Domain::Widest)),
                {"REPRESENTANTE", String, 60},
                {"CUIT_REPRESENTANTE", String, 11},
            },
        {"ID"},
        {},
    };
}
