#pragma once

#include <QString>

class TDM1;

// The sample data that tests and window pictures are built on, posted through the data module's
// table objects so that their rules apply. A fixture that cannot be built throws
// std::runtime_error with the table's message.

// Building `codigo` named `nombre` with its current period 1 ("Enero 2026"), its accounts 0
// "Expensas comunes" and 1 "Expensas extraordinarias", and `propietarios` owners numbered
// codigo*1000 + 1, ... (unit "1", "2", ...), each with a zero balance row on both accounts.
void AgregarEdificioDeMuestra(TDM1 &dm, int codigo, const QString &nombre, int propietarios);

// A supplier numbered by the table's rule; returns its code.
double AgregarProveedorDeMuestra(TDM1 &dm, const QString &nombre);

// Building 5 "Consorcio de prueba" with owners 5001 to 5003, and the supplier "Proveedor de prueba".
void LlenarCarpetaDeMuestra(TDM1 &dm);

// The rubros the program knows by name, numbered by the table's rule, so that the window pictures
// show the windows that need them rather than the box that reports them missing.
void AgregarRubrosDeMuestra(TDM1 &dm);

// Values in portfolio of building 5 for the window pictures: its bank account 1500, the
// currencies peso and dollar, two cheques received and one hundred dollars held.
void AgregarValoresDeMuestra(TDM1 &dm);
