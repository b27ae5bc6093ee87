/*
 * Moves the program to another set of data folders. AplicarOrigenDeDatos checks the folders,
 * records them in the history and the settings file, points the database engine at them and then
 * reopens the tables and reloads the password state. The order matters: the tables are closed
 * before the engine's configuration changes, and DirDatos follows only when the engine has
 * accepted it.
 */
#include "quor/foundation/origen/CambioDeOrigen.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "quor/foundation/admin/TFormAdmin.h"
#include "quor/foundation/admin/EstadoDeSeguridad.h"
#include "quor/foundation/datos/MotorDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/origen/HistorialOrigen.h"
#include "quor/foundation/utiles/Config.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QDir>

namespace {

const QString kSeccion = QStringLiteral("Origen de datos");
const QString kAlias = QStringLiteral("Quor");

// The engine part of a change; the engine's own message when a step fails.
bool ApuntarMotor(const CarpetasDeDatos &c, QString &error)
{
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), &error);
    if (!motor)
        return false;
    motor->setPrivateDir(c.privada);
    motor->setNetworkDir(c.red);
    // The save runs only if the alias was accepted; error then belongs to the step that failed.
    return motor->setAliasPath(kAlias, c.datos, &error) && motor->save(&error);
}

// The password state belongs to the data folder: the new folder's is the one asked for.
void RecargarSeguridad()
{
    if (FormAdmin)
        FormAdmin->CargarSeguridad();
    else
        CargarEstadoPassword();
}

} // namespace

CarpetasDeDatos CarpetasConfiguradas()
{
    // Filled by position: private, network, data.
    const OrigenDeDatos origen = LeerOrigenDeDatos();
    return {origen.privateDir, origen.networkDir, origen.dataPath};
}

CambioDeOrigen AplicarOrigenDeDatos(const CarpetasDeDatos &nuevas, QStringList &historial)
{
    // All three are checked before anything is written, so a missing folder changes nothing. The
    // empty test is needed because QDir takes an empty path as the current directory, which
    // exists.
    for (const QString &carpeta : {nuevas.privada, nuevas.red, nuevas.datos})
        if (carpeta.isEmpty() || !QDir(carpeta).exists()) {
            MensajeError(QStringLiteral("El directorio ") + carpeta + QStringLiteral(" no existe."));
            return CambioDeOrigen::CarpetaInexistente;
        }

    // Adds to the caller's own list, and only if that exact text is not there yet.
    if (!historial.contains(nuevas.datos))
        historial << nuevas.datos;
    // A failed save, here or of the settings below, is reported but does not stop the change.
    if (!GuardarHistorial(historial))
        MensajeError(QStringLiteral("No se pudo guardar el historial en ") + ArchivoHistorial());
    sys::IniFile ini(ArchivoConfiguracion());
    ini.writeString(kSeccion, QStringLiteral("PrivateDir"), nuevas.privada);
    ini.writeString(kSeccion, QStringLiteral("NetworkDir"), nuevas.red);
    ini.writeString(kSeccion, QStringLiteral("DataPath"), nuevas.datos);
    if (!ini.save())
        MensajeError(QStringLiteral("No se pudo guardar la configuración en ") + ArchivoConfiguracion());

    if (DM1)
        DM1->CerrarTablas();
    QString error;
    if (!ApuntarMotor(nuevas, error)) {
        MensajeError(QStringLiteral("Error en el motor de base de datos.\r\r") + error);
        return CambioDeOrigen::ErrorDelMotor;
    }
    // Set before the tables reopen and the password state is reloaded, since both belong to the
    // new folder; after an engine error it still names the old one.
    DirDatos = nuevas.datos;
    if (DM1)
        DM1->AbrirTablas();
    RecargarSeguridad();
    return CambioDeOrigen::Aplicado;
}
