#include "quor/collections/importacion/LectorNBSF.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"

// Plus Pagos: NBSF's lines with payments of its own layout; of a six-character due date only the
// first five are its aaddd.
void LeerPlusPagos(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    LeerDatosYTrailer(l,
                      {{&R::Edificio, 59, 3}, {&R::Propietario, 62, 3}, {&R::Importe, 78, 11},
                       {&R::PrimerVencimiento, 187, 6}, {&R::PrimerImporte, 193, 7}, {&R::SegundoVencimiento, 200, 6},
                       {&R::SegundoImporte, 206, 7}, {&R::FechaPago, 225, 6}},
                      QString());
}
