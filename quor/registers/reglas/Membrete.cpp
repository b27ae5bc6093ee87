/*
 * Copies the administrator's letterhead texts out of the table into a plain struct, so the reports
 * need no table for them.
 */
#include "quor/registers/reglas/Membrete.h"

#include "platform/db/Table.h"

Membrete LeerMembrete(db::Table &admin)
{
    Membrete membrete;
    if (!admin.isOpen() || !admin.first() || admin.isEmpty())
        return membrete;
    // A column the table lacks gives an empty text instead of a null pointer access.
    const auto texto = [&admin](const char *campo) {
        const db::Field *f = admin.findField(QString::fromLatin1(campo));
        return f ? f->asString() : QString();
    };
    membrete.nombre = texto("NOMBRE");
    membrete.direccion = texto("DIRECCION");
    membrete.telefono = texto("TELEFONO");
    membrete.comentario = texto("COMENTARIO");
    membrete.logo = texto("LOGO");
    membrete.nota3 = texto("NOTA3");
    return membrete;
}
