/*
 * Settles which folder the tables come from and makes the engine's alias agree with it. The
 * folders are read from the settings file, with defaults under DirAplicacion; the alias is then
 * accepted, created, or, when it names another folder, settled by asking the user. DirDatos is set
 * from the settings before the engine starts and may still change to the alias's folder, so it is
 * final only once PrepararMotorDeDatos returns. The result tells whether the data is ready, the
 * engine is unavailable or the process was told to end.
 */
#include "quor/foundation/datos/MotorDeDatos.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "quor/foundation/datos/VentanaDeDatos.h"
#include "quor/foundation/utiles/Config.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QDir>

namespace {

const QString kSeccion = QStringLiteral("Origen de datos");
const QString kAlias = QStringLiteral("Quor");
const int kSi = 6;

// An empty value falls back to a folder under DirAplicacion. No separator is added between the
// two, so DirAplicacion has to end in one.
QString Leer(const sys::IniFile &ini, const QString &clave, const QString &carpeta)
{
    const QString valor = ini.readString(kSeccion, clave);
    return valor.isEmpty() ? DirAplicacion + carpeta : valor;
}

// A configuration that could not be written is reported and the start goes on: the alias works
// for this session.
void Guardar(sys::EngineConfig &motor, const QString &accion)
{
    if (!motor.save())
        MensajeInformacion(QStringLiteral("Error de escritura del archivo de configuración de la base de datos.\r"
                                          "Usar a Panel de control > BDE Administrator para %1 el alias \"Quor\".")
                               .arg(accion));
}

// For an alias that could not be created or changed: unlike a failed save, this ends the process,
// and the callers return Terminado after it.
void Terminar(VentanaDeDatos &ventana, const QString &verbo, const QString &accion)
{
    MensajeInformacion(QStringLiteral("Error en el motor de base de datos.\r"
                                      "No se pudo %1 el \"Alias\" del sistema.\r"
                                      "Usar Panel de control > BDE Administrator para %2 el alias \"Quor\".")
                           .arg(verbo, accion));
    ventana.finalizarProceso();
}

// The alias names another folder: the user keeps the settings file's folder (the alias is
// pointed back at it) or the alias's (which may then be written into the settings file).
EstadoMotor ResolverCaminoDistinto(sys::EngineConfig &motor, VentanaDeDatos &ventana, const QString &dataPath)
{
    const QString camino = motor.aliasPath(kAlias);
    const int respuesta = MensajeConfirmacion(QStringLiteral("El origen de datos registrado ha cambiado.\r"
                                                             "¿Desea cambiarlo por el anterior?\r\r"
                                                             "Actual: ")
                                              + camino + QStringLiteral("\rAnterior: ") + dataPath);
    // Yes keeps the settings file's folder, so it is the alias that has to change.
    if (respuesta == kSi) {
        DirDatos = dataPath;
        if (!motor.setAliasPath(kAlias, dataPath)) {
            Terminar(ventana, QStringLiteral("modificar"), QStringLiteral("modificar"));
            return EstadoMotor::Terminado;
        }
        Guardar(motor, QStringLiteral("modificar"));
        return EstadoMotor::Listo;
    }
    // Any other answer takes the alias's folder for this run at once. Unless it is also registered
    // below, the settings file keeps its old path, and the question comes back at the next start
    // while the two still differ.
    DirDatos = camino;
    if (MensajeConfirmacion(QStringLiteral("¿Quiere registrar este camino como origen de datos?\r(") + camino
                            + QStringLiteral(")"))
        == kSi) {
        sys::IniFile ini(ArchivoConfiguracion());
        ini.writeString(kSeccion, QStringLiteral("DataPath"), camino);
        if (!ini.save()) // the folder still serves this run; only its registration was lost
            MensajeError(QStringLiteral("No se pudo guardar la configuración en ") + ArchivoConfiguracion());
    }
    return EstadoMotor::Listo;
}

} // namespace

OrigenDeDatos LeerOrigenDeDatos()
{
    const sys::IniFile ini(ArchivoConfiguracion());
    return {Leer(ini, QStringLiteral("DataPath"), QStringLiteral("Tablas")),
            Leer(ini, QStringLiteral("NetworkDir"), QStringLiteral("Net")),
            Leer(ini, QStringLiteral("PrivateDir"), QStringLiteral("Private"))};
}

EstadoMotor PrepararMotorDeDatos(VentanaDeDatos &ventana)
{
    const OrigenDeDatos origen = LeerOrigenDeDatos();
    // Set before the engine is tried, because the window shows this folder even when the engine is
    // unavailable.
    DirDatos = origen.dataPath;

    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start();
    if (!motor) {
        MensajeInformacion(QStringLiteral("Hay un problema con el motor de base de datos.\r"
                                          "El motor de  bases de datos BDE no está disponible.\r"
                                          "Verifique la existencia del BDE Administrator en el panel de control de windows."));
        ventana.setPanelErrorVisible(true);
        ventana.setTextoEstadoDatos(DirDatos);
        return EstadoMotor::NoDisponible;
    }
    // Both folders are created before the engine is pointed at them.
    QDir().mkpath(origen.networkDir);
    QDir().mkpath(origen.privateDir);
    motor->setNetworkDir(origen.networkDir);
    motor->setPrivateDir(origen.privateDir);

    if (motor->aliasExists(kAlias)) {
        // Case is ignored, as in Windows paths: C:\Quor\Tablas matches C:\QUOR\TABLAS. Any other
        // difference in spelling, even a final backslash, leads to the question.
        if (motor->aliasPath(kAlias).toUpper() == origen.dataPath.toUpper())
            return EstadoMotor::Listo;
        return ResolverCaminoDistinto(*motor, ventana, origen.dataPath);
    }
    // Reached only when the alias does not exist yet; it is created on the settings file's folder,
    // so there is nothing to ask.
    if (!motor->addStandardAlias(kAlias, origen.dataPath, QStringLiteral("PARADOX"))) {
        Terminar(ventana, QStringLiteral("crear"), QStringLiteral("crear"));
        return EstadoMotor::Terminado;
    }
    Guardar(*motor, QStringLiteral("crear"));
    return EstadoMotor::Listo;
}
