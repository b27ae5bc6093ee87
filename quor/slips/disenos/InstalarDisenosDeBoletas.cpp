/*
 * Creates one object of each slip layout in this folder and hands its ownership to the single
 * RegistroDeDisenos, then lets InstalarDisenosDeRedes run its own installation step.
 */
#include "quor/slips/disenos/InstalarDisenosDeBoletas.h"

#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenos/TFormBoletas.h"
#include "quor/slips/disenos/TFormBoletasA4.h"
#include "quor/slips/disenos/TFormBoletasOperadores.h"
#include "quor/slips/disenos/TFormBoletasRP.h"
#include "quor/slips/disenos/TFormBoletasVence2.h"
#include "quor/slips/disenos/TFormBoletasVentana.h"
#include "quor/slips/disenos/TFormBoletasVentana2.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"

void InstalarDisenosDeBoletas()
{
    RegistroDeDisenos &registro = RegistroDeDisenos::instancia();
    registro.registrar(std::make_unique<TFormBoletas>());
    registro.registrar(std::make_unique<TFormBoletasA4>());
    // It inherits from TFormBoletas but is registered as a separate object, because it answers
    // with its own nombre() and overrides how the total is rounded.
    registro.registrar(std::make_unique<TFormBoletasOperadores>());
    registro.registrar(std::make_unique<TFormBoletasVence2>());
    registro.registrar(std::make_unique<TFormBoletasVentana>());
    registro.registrar(std::make_unique<TFormBoletasVentana2>());
    registro.registrar(std::make_unique<TFormBoletasRP>());
    InstalarDisenosDeRedes();
}
