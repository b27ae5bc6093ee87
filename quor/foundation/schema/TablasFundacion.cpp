/*
 * Gathers the foundation's four table layouts into one list, built anew on each call.
 */
#include "TablasFundacion.h"

QList<db::TableLayout> TablasFundacion()
{
    return {TablaAgenda(), TablaNotitas(), TablaTemas(), TablaSeguridad()};
}
