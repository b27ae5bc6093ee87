/*
 * Builds the message for a stopped report, raising only the first letter of motivo and accepting
 * an empty one.
 */
#include "quor/registers/InformeIncompleto.h"

#include "common/LecturaFallida.h"

QString InformeIncompleto(const QString &motivo)
{
    return motivo.left(1).toUpper() + motivo.mid(1) + QStringLiteral("\r")
        + QStringLiteral("No se muestra ni se imprime ninguna página del informe, que quedaría incompleto.\r") + NingunDatoCambiado();
}
