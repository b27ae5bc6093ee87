/*
 * Writes a date in Spanish with its own day and month names, whatever the system's language.
 */
#include "reclamos/Definitions.h"

#include <QStringList>

QString FechaLarga(int forma, const QDate &fecha)
{
    static const QStringList dias{"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
    static const QStringList meses{"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                                   "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the list's first
    // name.
    const QString dia = dias.at(fecha.dayOfWeek() % 7) + QStringLiteral(", ");
    switch (forma) {
    case 0:
        return dia + fecha.toString(QStringLiteral("dd/MM/yyyy"));
    case 1:
        // Months count from 1, the list from 0.
        return dia + QStringLiteral("%1 de %2 de %3").arg(fecha.day()).arg(meses.at(fecha.month() - 1)).arg(fecha.year());
    default:
        return QString();
    }
}
