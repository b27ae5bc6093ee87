/*
 * Runs the subsystems' installers in one fixed sequence, after the data folders are tied to the
 * alias. The data module does not exist yet at this point, so the accounting installer registers
 * commands and creators that make its windows later.
 */
#include "quor/InstalacionDeQuor.h"

#include "quor/accounting/VentanasContables.h"
#include "quor/collections/VentanasDeCobranzas.h"
#include "quor/collections/VentanasDeCuentasCorrientes.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/liquidation/VentanasDeLiquidacion.h"
#include "quor/registers/consejo/VentanasConsejo.h"
#include "quor/registers/encargados/VentanasEncargados.h"
#include "quor/registers/juicios/VentanasJuicios.h"
#include "quor/registers/ventanas/VentanasDeRegistros.h"
#include "quor/slips/disenos/InstalarDisenosDeBoletas.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"

void InstalarQuor()
{
    SeguirAlAliasQuor();
    InstalarVentanasDeRegistros();
    InstalarVentanasDeLiquidacion();
    // Its creator for TFormAccounts links the accounts window to FormNuevaExpensa only if that
    // dialog already exists when the creator runs.
    InstalarVentanasContables();
    InstalarVentanasDeCuentasCorrientes();
    InstalarVentanasDeCobranzas();
    InstalarDisenosDeBoletas();
    InstalarPlantillasDeBoletas();
    RegistrarVentanasJuicios();
    RegistrarVentanasConsejo();
    RegistrarVentanasEncargados();
}
