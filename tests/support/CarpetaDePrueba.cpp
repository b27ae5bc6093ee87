/*
 * Gives a test its own program folder by redirecting process-wide state to a temporary directory.
 * The constructor saves the globals and environment variables, points them at the new folder,
 * writes Quor.ini and creates the data module; the destructor puts the saved values back. Because
 * that state is shared by the process, nested instances must be destroyed in reverse order of
 * creation.
 */
#include "tests/support/CarpetaDePrueba.h"

#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <stdexcept>

CarpetaDePrueba::CarpetaDePrueba(Inicio inicio)
    : home_(qgetenv("QUOR_HOME")), motor_(qgetenv("QUOR_ENGINE_CONFIG")), dirAplicacion_(DirAplicacion),
      dirDatos_(DirDatos), datosOK_(DatosOK), dm1_(DM1)
{
    qputenv("QUOR_HOME", dir_.path().toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", archivoMotor().toUtf8());
    DirAplicacion = carpetaPrograma();
    DirDatos.clear();
    // Cleared so that a true value at the check below can only come from this module's opening.
    DatosOK = false;
    // The path joins without a separator because DirAplicacion already ends in "/".
    sys::IniFile ini(DirAplicacion + QStringLiteral("Quor.ini"));
    ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"), carpetaDatos());
    ini.save();

    dm_ = std::make_unique<TDM1>(ventana_);
    DM1 = dm_.get();
    if (inicio == Inicio::Vacia)
        return;
    // Lives until the constructor returns, so it spans both the opening and the sample filling.
    const ui::ScriptedAnswers respuestas;
    dm_->DataModuleCreate();
    if (!DatosOK)
        throw std::runtime_error("La carpeta de datos de prueba no se pudo abrir.");
    if (inicio == Inicio::ConEdificio)
        LlenarCarpetaDeMuestra(*dm_);
}

CarpetaDePrueba::~CarpetaDePrueba()
{
    // The module is destroyed while the globals still name the test folder; dir_, a member,
    // outlives this body.
    dm_.reset();
    DM1 = dm1_;
    DatosOK = datosOK_;
    DirDatos = dirDatos_;
    DirAplicacion = dirAplicacion_;
    qputenv("QUOR_HOME", home_);
    qputenv("QUOR_ENGINE_CONFIG", motor_);
}

QString CarpetaDePrueba::carpetaPrograma() const
{
    return dir_.path() + QLatin1Char('/');
}

QString CarpetaDePrueba::carpetaDatos() const
{
    return dir_.path() + QStringLiteral("/Tablas");
}

QString CarpetaDePrueba::archivoMotor() const
{
    return dir_.path() + QStringLiteral("/engine.cfg");
}

TDM1 &CarpetaDePrueba::dm()
{
    return *dm_;
}

VentanaRegistrada &CarpetaDePrueba::ventana()
{
    return ventana_;
}

void CarpetaDePrueba::agregarEdificio(int codigo, const QString &nombre, int propietarios)
{
    AgregarEdificioDeMuestra(*dm_, codigo, nombre, propietarios);
}

double CarpetaDePrueba::agregarProveedor(const QString &nombre)
{
    return AgregarProveedorDeMuestra(*dm_, nombre);
}
