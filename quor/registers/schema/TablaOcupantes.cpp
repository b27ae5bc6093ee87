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
        {"PCIA" + s, SmallInt},
        {"CODPOSTAL" + s, String, 10},
        {"UF" + s, String, 6},
    };
}

} // namespace

// One row per unit (ID is the owner code): who occupies it and in what capacity, the owner's
// identity, the addresses, the form of payment and, for foreigners, their residence and
// representative. List choices are kept as codes or as positions in the window's lists.
db::TableLayout TablaOcupantes()
{
    return {
        "Ocupantes",
        QList<db::FieldDef>{
            {"ID", Integer},
            {"OCUPANTE", SmallInt},
            {"TIPODOC", SmallInt},
            {"NRODOC", String, 20},
            {"APEYNOMBRE", String, 30},
            {"TIPODOC_PROP", SmallInt},
            {"NRODOC_PROP", String, 20},
            {"APEYNOMBRE_PROP", String, 30},
            {"EXTRANJERO_PROP", Boolean},
        }
            + Domicilio("OCUPA")
            + QList<db::FieldDef>{{"MODO_PAGO", SmallInt}}
            + Domicilio("ALTERN")
            + QList<db::FieldDef>{
                {"EXTRANJERO", Boolean},
                {"TIPO_PERSONA", SmallInt},
                {"RESIDENTE", Boolean},
                {"NIF", String, 20},
                {"DOMICILIO_EXTERIOR", String, 50},
                {"PAIS_TRIBUTO", SmallInt},
                {"ENTIDAD", SmallInt},
                {"DETALLE_OTROS", String, 30},
                {"FECHA", Date},
                {"NACIONALIDAD", SmallInt},
                {"PAIS_NACIMIENTO", SmallInt},
                {"REPRESENTANTE", String, 60},
                {"CUIT_REPRESENTANTE", String, 11},
            },
        {"ID"},
        {},
    };
}
