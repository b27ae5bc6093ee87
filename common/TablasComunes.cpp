/*
 * Gathers the shared layouts and sizes copy fields from them.
 */
#include "TablasComunes.h"

QList<db::TableLayout> TablasComunes()
{
    return {TablaAdmin(), TablaEdificio(), TablaPropieta(), TablaProveedo()};
}

db::FieldDef CopiaDe(const char *nombre, const db::TableLayout &original, const char *campo)
{
    // A `campo` the layout lacks gives width 0.
    const db::FieldDef *fuente = original.field(QString::fromLatin1(campo));
    return {QString::fromLatin1(nombre), db::FieldType::String, fuente ? fuente->size : 0};
}
