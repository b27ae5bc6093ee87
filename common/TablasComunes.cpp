#include "TablasComunes.h"

QList<db::TableLayout> TablasComunes()
{
    return {TablaAdmin(), TablaEdificio(), TablaPropieta(), TablaProveedo()};
}
