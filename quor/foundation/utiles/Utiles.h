#pragma once

// The utilities every window of Quor uses: message boxes and the hourglass, dates and periods,
// amount texts, text helpers, checks, files and the program-wide state.
#include "quor/foundation/TFormPedirPassword.h"
#include "quor/foundation/UtilesFechas.h"
#include "quor/foundation/UtilesGlobales.h"
#include "quor/foundation/UtilesImportes.h"
#include "quor/foundation/UtilesMensajes.h"
#include "quor/foundation/UtilesPeriodos.h"
#include "quor/foundation/UtilesSistema.h"
#include "quor/foundation/UtilesTextos.h"
#include "quor/foundation/UtilesValidaciones.h"
