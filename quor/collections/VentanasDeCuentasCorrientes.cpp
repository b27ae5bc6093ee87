/*
 * Ties the window's name to a creator bound to the global FormCtaCtePropietarios, for start-up to
 * use.
 */
#include "quor/collections/VentanasDeCuentasCorrientes.h"

#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/foundation/principal/Arranque.h"

void InstalarVentanasDeCuentasCorrientes()
{
    AgregarCreador(QStringLiteral("TFormCtaCtePropietarios"),
                   VentanaGlobal(FormCtaCtePropietarios, QStringLiteral("TFormCtaCtePropietarios")));
}
