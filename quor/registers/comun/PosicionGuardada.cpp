/*
 * Takes the row's id at construction and goes back to it at destruction, with controls disabled in
 * between.
 */
#include "quor/registers/comun/PosicionGuardada.h"

#include "platform/db/Table.h"

PosicionGuardada::PosicionGuardada(db::Table &tabla) : tabla_(tabla), fila_(tabla.bookmark().rowId)
{
    tabla_.disableControls();
}

PosicionGuardada::~PosicionGuardada()
{
    // The row is restored before controls are enabled, so whatever listens finds the cursor
    // already back.
    tabla_.gotoBookmark(db::Table::Bookmark{fila_, {}});
    tabla_.enableControls();
}
