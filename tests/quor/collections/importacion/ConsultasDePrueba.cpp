/*
 * Builds the look-ups and leading cells that the reader tests share; sheets and settled amounts
 * stay empty, so searches for them find nothing.
 */
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

ConsultasDePrueba ConsultasConComision()
{
    ConsultasDePrueba c;
    c.propietarios[12004] = {QStringLiteral("García"), QStringLiteral("3B")};
    c.edificios[12] = {7, 3, false};
    c.edificios[13] = {8, 3, false};
    c.tipos[7] = {2, 1000, 15};
    c.tipos[8] = {0, 0, 15};
    return c;
}

QStringList CeldasDeGarcia()
{
    return {QStringLiteral("12004"), QStringLiteral("García"), QStringLiteral("3B")};
}
