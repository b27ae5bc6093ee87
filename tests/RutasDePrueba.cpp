/*
 * Returns paths that the build passes in as string macros.
 */
#include "tests/RutasDePrueba.h"

QString CarpetaDeFixtures()
{
    return QStringLiteral(QUOR_TEST_FIXTURES);
}

QString CarpetaDeReportes()
{
    return QStringLiteral(QUOR_REPORTES);
}

QString PaisesDelPrograma()
{
    return QStringLiteral(QUOR_PAISES);
}
