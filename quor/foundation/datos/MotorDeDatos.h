#pragma once

#include <QString>

class VentanaDeDatos;

// The folders of section "Origen de datos" of the settings file; a key that is missing or empty
// gives the folder of that name under the program folder.
struct OrigenDeDatos {
    QString dataPath;   // "DataPath", default "Tablas"
    QString networkDir; // "NetworkDir", default "Net"
    QString privateDir; // "PrivateDir", default "Private"
};
OrigenDeDatos LeerOrigenDeDatos();

enum class EstadoMotor {
    Listo,        // DirDatos is this run's data folder; the tables can be opened
    NoDisponible, // the engine cannot start: the data-error panel is shown, nothing may be opened
    Terminado,    // the alias could not be made to name the data folder: the process was ended
};

// Points the engine session at the folders of the settings file and makes the alias "Quor" name
// the data folder, asking the user when the alias names another one. Sets DirDatos. Every
// question and message goes through the message boxes of Utiles.
EstadoMotor PrepararMotorDeDatos(VentanaDeDatos &ventana);
