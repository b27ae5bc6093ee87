/*
 * Fills the shared registry with one object per layout, handing over ownership of each through a
 * unique_ptr. Families described by a list of formats get one object per entry, so a new entry in
 * formatos() is registered with no change here. The remaining layouts are created one by one.
 */
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"

#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/DisenoBanelco.h"
#include "quor/slips/disenosredes/DisenoBapro.h"
#include "quor/slips/disenosredes/DisenoDetalladas.h"
#include "quor/slips/disenosredes/DisenoPF4.h"
#include "quor/slips/disenosredes/DisenoPagoFacil.h"
#include "quor/slips/disenosredes/DisenoRedConSaldos.h"
#include "quor/slips/disenosredes/DisenoVence2Barrio.h"

#include <memory>

void InstalarDisenosDeRedes()
{
    RegistroDeDisenos &registro = RegistroDeDisenos::instancia();
    for (const DisenoRedConSaldos::Formato &f : DisenoRedConSaldos::formatos())
        registro.registrar(std::make_unique<DisenoRedConSaldos>(f));
    for (const DisenoBapro::Formato &f : DisenoBapro::formatos())
        registro.registrar(std::make_unique<DisenoBapro>(f));
    // One class gives two layouts here, told apart by the constructor's flag, as with
    // DisenoBanelco below.
    registro.registrar(std::make_unique<DisenoPagoFacil>(false));
    registro.registrar(std::make_unique<DisenoPagoFacil>(true));
    registro.registrar(std::make_unique<DisenoPF4>());
    registro.registrar(std::make_unique<DisenoBanelco>(false));
    registro.registrar(std::make_unique<DisenoBanelco>(true));
    registro.registrar(std::make_unique<DisenoVence2Barrio>());
    registro.registrar(std::make_unique<DisenoDetalladas>());
}
