/*
 * Reads and writes the security row through the data module's one table object. Each step opens it
 * with Abrir, which stands on the first row, and closes it before returning; both writers share
 * Escribir. Steps must not be nested, since the inner one would close the table under the outer.
 */
#include "quor/foundation/admin/EstadoDeSeguridad.h"

#include "quor/foundation/admin/Encript.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <functional>

namespace {

const QString kHabilitado = QStringLiteral("ENABLED");
const QString kDeshabilitado = QStringLiteral("DISABLED");

// The security table of the data module, opened; null (the table closed) when it cannot be.
db::Table *Abrir()
{
    if (!HaySeguridad())
        return nullptr;
    db::Table *tabla = DM1->Seguridad;
    if (!tabla->open())
        return nullptr;
    tabla->first();
    return tabla;
}

// Runs `cambiar` on the row (added when there is none) and posts it, closing the table after.
bool Escribir(const std::function<void(db::Table &)> &cambiar)
{
    db::Table *tabla = Abrir();
    bool grabado = false;
    if (tabla) {
        const bool editando = tabla->isEmpty() ? tabla->append() : tabla->edit();
        if (editando) {
            cambiar(*tabla);
            grabado = tabla->post();
        }
        if (!grabado) {
            // The error text is taken before cancel() runs, as a later call on the table could
            // replace it.
            MensajeError(QStringLiteral("No se pudo guardar la configuración de seguridad.\r\r")
                         + tabla->lastError().message);
            tabla->cancel();
        }
        tabla->close();
    } else {
        MensajeError(QStringLiteral("No se pudo abrir la tabla \"seguridad.db\"."));
    }
    return grabado;
}

QString Campo(const db::Table &tabla, const char *nombre)
{
    return tabla.fieldByName(QString::fromLatin1(nombre))->asString();
}

} // namespace

bool HaySeguridad()
{
    return DM1 && DM1->Database1 && DM1->Database1->tableExists(QStringLiteral("seguridad.db"));
}

bool CargarEstadoPassword()
{
    // Cleared first, so each way out that does not find the switch enabled leaves it empty.
    PasswordEncriptado.clear();
    db::Table *tabla = Abrir();
    if (!tabla)
        return false;
    // Whatever deciphers to something other than exactly "ENABLED" counts as disabled, as does a
    // table without rows.
    const bool habilitado = !tabla->isEmpty() && Desencriptar(Campo(*tabla, "ESTADO")) == kHabilitado;
    if (habilitado)
        PasswordEncriptado = Campo(*tabla, "PASSWORD");
    tabla->close();
    return habilitado;
}

std::optional<QString> PasswordGuardado()
{
    db::Table *tabla = Abrir();
    if (!tabla)
        return std::nullopt;
    // Copied out before the table closes; an empty text means no password is set, which callers
    // can tell from the nullopt of a table that did not open.
    const QString hash = tabla->isEmpty() ? QString() : Campo(*tabla, "PASSWORD");
    tabla->close();
    return hash;
}

bool GuardarEstadoPassword(bool habilitado, QString &guardado)
{
    // Escribir runs the lambda before it returns, so capturing by reference is sound here.
    // `guardado` is filled before the post: it may be set even when the result is false.
    return Escribir([&](db::Table &tabla) {
        tabla.fieldByName(QStringLiteral("ESTADO"))->setValue(Encriptar(habilitado ? kHabilitado : kDeshabilitado));
        guardado = Campo(tabla, "PASSWORD");
    });
}

bool GuardarPassword(const QString &hash)
{
    return Escribir([&](db::Table &tabla) { tabla.fieldByName(QStringLiteral("PASSWORD"))->setValue(hash); });
}
