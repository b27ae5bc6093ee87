#include "quor/registers/ventanas/VentanasDeRegistros.h"

#include "quor/foundation/principal/Arranque.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"

void InstalarVentanasDeRegistros()
{
    AgregarCreador(QStringLiteral("TFormPropietarios"), VentanaGlobal(FormPropietarios, QStringLiteral("TFormPropietarios")));
    AgregarCreador(QStringLiteral("TFormEdificios"), VentanaGlobal(FormEdificios, QStringLiteral("TFormEdificios")));
}
