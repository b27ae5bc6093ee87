/*
 * Gathers the registers' table layouts into one list, built afresh on each call.
 */
#include "TablasRegistros.h"

QList<db::TableLayout> TablasRegistros()
{
    return {TablaOcupantes(), TablaEtiquetas(), TablaEncargados(), TablaTareas(), TablaSueldos(),
            TablaSueldosD(), TablaConceptos(), TablaJuicios(), TablaConsejo()};
}
