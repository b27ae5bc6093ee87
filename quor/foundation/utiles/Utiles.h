#pragma once

// The utilities every window of Quor uses: message boxes and the hourglass, dates and periods,
// amount texts, text helpers, checks, files and the program-wide state.
#include "quor/foundation/utiles/TFormPedirPassword.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
