#pragma once

#include "quor/collections/importacion/ReglasCompartidas.h"

// NBSF and Plus Pagos send the same kinds of line ("HEADER", "TRAILER" or "DATOS" anywhere in it)
// and read them by the same rules; only where a payment keeps its fields differs. `datos` cuts a
// payment; `anteSegundoVencimiento` is what makes its second due date an aaddd text.
void LeerDatosYTrailer(LecturaDeCobranza &l, const std::vector<CampoDeRegistro> &datos,
                       const QString &anteSegundoVencimiento);
