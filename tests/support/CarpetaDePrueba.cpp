#include "tests/support/CarpetaDePrueba.h"

#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <stdexcept>

namespace {

// A fixture that cannot build its data stops the test with the table's own message.
void Grabar(db::Table *tabla)
{
    if (!tabla->post())
        throw std::runtime_error(tabla->lastError().message.toStdString());
}

void Poner(db::Table *tabla, const QString &campo, const QVariant &valor)
{
    tabla->fieldByName(campo)->setValue(valor);
}

} // namespace

CarpetaDePrueba::CarpetaDePrueba(Inicio inicio)
    : home_(qgetenv("QUOR_HOME")), motor_(qgetenv("QUOR_ENGINE_CONFIG")), dirAplicacion_(DirAplicacion),
      dirDatos_(DirDatos), datosOK_(DatosOK), dm1_(DM1)
{
    qputenv("QUOR_HOME", dir_.path().toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", archivoMotor().toUtf8());
    DirAplicacion = carpetaPrograma();
    DirDatos.clear();
    DatosOK = false;
    sys::IniFile ini(DirAplicacion + QStringLiteral("Quor.ini"));
    ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"), carpetaDatos());
    ini.save();

    dm_ = std::make_unique<TDM1>(ventana_);
    DM1 = dm_.get();
    if (inicio == Inicio::Vacia)
        return;
    const ui::ScriptedAnswers respuestas;
    dm_->DataModuleCreate();
    if (!DatosOK)
        throw std::runtime_error("La carpeta de datos de prueba no se pudo abrir.");
    if (inicio == Inicio::ConEdificio) {
        agregarEdificio(5, QStringLiteral("Consorcio de prueba"));
        agregarProveedor(QStringLiteral("Proveedor de prueba"));
    }
}

CarpetaDePrueba::~CarpetaDePrueba()
{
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
    TDM1 &dm = *dm_;
    dm.Edificios->append();
    Poner(dm.Edificios, QStringLiteral("COD"), codigo);
    Poner(dm.Edificios, QStringLiteral("NOMBRE"), nombre);
    Poner(dm.Edificios, QStringLiteral("PERIODO"), 1);
    Grabar(dm.Edificios);

    dm.Periodos->append();
    Poner(dm.Periodos, QStringLiteral("Edificio"), codigo);
    Poner(dm.Periodos, QStringLiteral("Periodo"), 1);
    Poner(dm.Periodos, QStringLiteral("Descripcion"), QStringLiteral("Enero 2026"));
    Grabar(dm.Periodos);

    const QStringList cuentas{QStringLiteral("Expensas comunes"), QStringLiteral("Expensas extraordinarias")};
    for (int cuenta = 0; cuenta < cuentas.size(); ++cuenta) {
        dm.Accounts->append();
        Poner(dm.Accounts, QStringLiteral("EDIFICIO"), codigo);
        Poner(dm.Accounts, QStringLiteral("NUMERO"), cuenta);
        Poner(dm.Accounts, QStringLiteral("NOMBRE"), cuentas.at(cuenta));
        Poner(dm.Accounts, QStringLiteral("CTACTE"), false);
        Grabar(dm.Accounts);
    }

    dm.Edificios->findKey({codigo});
    for (int unidad = 1; unidad <= propietarios; ++unidad) {
        dm.Propietarios->append();
        Poner(dm.Propietarios, QStringLiteral("NOMBRE"), QStringLiteral("Propietario %1").arg(unidad));
        Poner(dm.Propietarios, QStringLiteral("UNIDAD"), QString::number(unidad));
        Grabar(dm.Propietarios);
        const double propietario = dm.Propietarios->fieldByName(QStringLiteral("COD"))->asFloat();
        for (int cuenta = 0; cuenta < cuentas.size(); ++cuenta) {
            dm.Saldos->append();
            Poner(dm.Saldos, QStringLiteral("PROPIETARI"), propietario);
            Poner(dm.Saldos, QStringLiteral("CUENTA"), cuenta);
            Poner(dm.Saldos, QStringLiteral("EDIFICIO"), codigo);
            Poner(dm.Saldos, QStringLiteral("DESCRIPCIO"), cuentas.at(cuenta));
            for (const char *saldo : {"SALDO_E", "SALDO_I", "SALDO_G"})
                Poner(dm.Saldos, QString::fromLatin1(saldo), 0.0);
            Grabar(dm.Saldos);
        }
    }
}

double CarpetaDePrueba::agregarProveedor(const QString &nombre)
{
    TDM1 &dm = *dm_;
    dm.Proveedores->append();
    Poner(dm.Proveedores, QStringLiteral("NOMBRE"), nombre);
    Grabar(dm.Proveedores);
    return dm.Proveedores->fieldByName(QStringLiteral("COD"))->asFloat();
}
