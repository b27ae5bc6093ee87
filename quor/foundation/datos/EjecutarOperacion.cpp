/*
 * Turns a thrown FallaDePlanilla into an error message and a false result, so that a window can
 * start an operation without a try block of its own.
 */
#include "quor/foundation/datos/EjecutarOperacion.h"

#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

bool EjecutarOperacion(const std::function<void()> &operacion, const QString &siNoDiceMotivo, bool conEspera)
{
    if (conEspera)
        CursorEspera(true);
    try {
        operacion();
    } catch (const FallaDePlanilla &falla) {
        // The hourglass comes off before the error is told.
        if (conEspera)
            CursorEspera(false);
        const QString texto = falla.mensaje.isEmpty() ? siNoDiceMotivo : falla.mensaje;
        if (!texto.isEmpty())
            MensajeError(texto);
        return false;
    }
    if (conEspera)
        CursorEspera(false);
    return true;
}
