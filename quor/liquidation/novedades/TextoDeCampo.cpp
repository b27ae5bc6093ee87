/*
 * Picks the display format of a voucher field first by column name and then by the type of its
 * value, with plain text as the last resort.
 */
#include "quor/liquidation/novedades/TextoDeCampo.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"

QString TextoDeCampo(const db::Table &gastos, const QString &campo)
{
    const db::Field *f = gastos.fieldByName(campo);
    if (!f || f->isNull())
        return {};
    const QString nombre = campo.toUpper();
    if (nombre == QStringLiteral("IMPORTE") || nombre == QStringLiteral("SALDO"))
        return FormatearImporte(f->asFloat());
    // 7 gives "0007"; a number longer than four digits, such as 12345, is left whole.
    if (nombre == QStringLiteral("PV"))
        return QString::number(f->asInteger()).rightJustified(4, QLatin1Char('0'));
    if (nombre == QStringLiteral("REF") || nombre == QStringLiteral("NUMERO") || nombre == QStringLiteral("CUENTA"))
        return QString::number(f->asInteger());
    if (f->value().typeId() == QMetaType::QDate)
        return FechaCorta(f->asDate());
    return f->asString();
}
