/*
 * Asks for the access password when a hash is loaded in PasswordEncriptado and checks the answer
 * against that hash, without reading the security table again.
 */
#include "quor/foundation/admin/PuertaDeAcceso.h"

#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/utiles/TFormPedirPassword.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

bool PuertaDeAcceso()
{
    if (PasswordEncriptado.isEmpty())
        return true;
    QString password;
    if (!PedirPassword(QStringLiteral("Seguridad"), QStringLiteral("Contraseña"), QString(), password))
        return false;
    return !password.isEmpty() && PasswordCorrecto(password, PasswordEncriptado);
}
