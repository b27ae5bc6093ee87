/*
 * Looks up one receipt by number and words the result as a sentence for the clerk, with a separate
 * sentence for a failed read and for no such receipt.
 */
#include "quor/collections/caja/ReciboEnElServidor.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/FieldCodec.h"

QString ReciboEnElServidor(TDM1 &dm, qint64 numero)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT FECHA, EDIFICIO, PROPIETARIO, TOTAL FROM Recibos WHERE NUMERO = ?"));
    consulta.addBindValue(numero);
    // The error text is filled in last, so a percent sign in it is not taken for a placeholder.
    if (!consulta.open())
        return QStringLiteral("No se pudo leer en el servidor el recibo %1: %2").arg(numero).arg(consulta.lastError().message);
    if (consulta.eof())
        return QStringLiteral("Por ahora el servidor no tiene ningún recibo %1.").arg(numero);
    // The date comes in its storage form and has to be decoded before it can be formatted.
    return QStringLiteral("Por ahora el servidor tiene el recibo %1: del %2, edificio %3, propietario %4, por %5.")
        .arg(numero)
        .arg(FechaCorta(db::FieldCodec::fromStorage(db::FieldType::Date, consulta.value(0)).toDate()))
        .arg(consulta.value(1).toLongLong())
        .arg(consulta.value(2).toLongLong())
        .arg(FormatearImporte(consulta.value(3).toDouble()));
}
