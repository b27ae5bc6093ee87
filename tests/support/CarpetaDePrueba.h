#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/MensajesInesperados.h"
#include "tests/support/VentanaRegistrada.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A program folder of its own for a test (QUOR_HOME, its "Quor.ini" naming the data folder
// "Tablas" under it, and an engine configuration file of its own), with a data module `DM1`
// whose main window is recorded. The previous program folder, engine configuration, DirDatos,
// DatosOK and DM1 come back when it goes. A message box the test does not answer itself fails
// the test (MensajesInesperados).
//
//     CarpetaDePrueba carpeta;                 // every table created empty and opened
//     carpeta.agregarEdificio(5, "Torre", 3);  // building 5 with owners 5001 to 5003
//     EXPECT_TRUE(carpeta.dm().Saldos->findKey({5001, 0}));
class CarpetaDePrueba
{
public:
    enum class Inicio {
        Abierta,     // a new data folder with every table, opened through DM1 (DatosOK true)
        ConEdificio, // as Abierta, with building 5 "Consorcio de prueba" (owners 5001 to 5003, see
                     // agregarEdificio) and the supplier 101 "Proveedor de prueba"
        Vacia,   // nothing in the data folder, no table opened: the test starts the module itself
    };
    explicit CarpetaDePrueba(Inicio inicio = Inicio::Abierta);
    ~CarpetaDePrueba();
    CarpetaDePrueba(const CarpetaDePrueba &) = delete;
    CarpetaDePrueba &operator=(const CarpetaDePrueba &) = delete;

    QString carpetaPrograma() const; // with a trailing "/"
    QString carpetaDatos() const;
    QString archivoMotor() const;    // the engine configuration file
    TDM1 &dm();
    VentanaRegistrada &ventana();

    // Building `codigo` named `nombre` with its current period 1 ("Enero 2026"), its accounts 0
    // "Expensas comunes" and 1 "Expensas extraordinarias", and `propietarios` owners numbered
    // codigo*1000 + 1, ... (unit "1", "2", ...), each with a zero balance row on both accounts.
    // Everything is posted through the data module's table objects, so their rules apply.
    void agregarEdificio(int codigo, const QString &nombre, int propietarios = 3);
    // A supplier numbered by the table's rule; returns its code.
    double agregarProveedor(const QString &nombre);

private:
    MensajesInesperados mensajes_;
    QTemporaryDir dir_;
    QByteArray home_, motor_;
    QString dirAplicacion_, dirDatos_;
    bool datosOK_;
    TDM1 *dm1_;
    VentanaRegistrada ventana_;
    std::unique_ptr<TDM1> dm_;
};
