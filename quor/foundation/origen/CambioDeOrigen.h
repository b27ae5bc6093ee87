#pragma once

#include <QString>
#include <QStringList>

// The three folders of the section "Origen de datos" of the settings file.
struct CarpetasDeDatos {
    QString privada;  // "PrivateDir"
    QString red;      // "NetworkDir"
    QString datos;    // "DataPath"
    bool operator==(const CarpetasDeDatos &) const = default;
};

// The folders as the settings file holds them now (each missing key: its folder under the
// program folder).
CarpetasDeDatos CarpetasConfiguradas();

enum class CambioDeOrigen {
    CarpetaInexistente, // reported; nothing changed
    ErrorDelMotor,      // reported; the settings and history hold the new folders, the tables are closed
    Aplicado,           // the tables were opened again on the new data folder
};

// Points the program at `nuevas`: checks that the three folders exist (the first missing one is
// reported), adds the data folder to `historial` when it is not there and saves it, writes the
// settings file, closes every table, points the engine's folders and the alias "Quor" at the new
// ones, saves the engine configuration and opens every table again on the new DirDatos (whose
// access password is then the one asked for). Messages go through Utiles.
CambioDeOrigen AplicarOrigenDeDatos(const CarpetasDeDatos &nuevas, QStringList &historial);
