/*
 * Turns a claim's four marks into one state text, testing the strongest first, so visited and
 * finished together give "Terminado".
 */
#include "reclamos/EstadoDeReclamo.h"

QString EstadoDeReclamo(bool avisado, bool visitado, bool terminado, bool cancelado)
{
    if (cancelado)
        return QStringLiteral("Cancelado");
    if (terminado)
        return QStringLiteral("Terminado");
    if (visitado)
        return QStringLiteral("Pendiente");
    if (avisado)
        return QStringLiteral("Iniciado");
    return QString();
}
