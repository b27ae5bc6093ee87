#pragma once

#include <QString>

// The view options of the main window kept in the settings file; the defaults are the window's
// designed state.
struct OpcionesPantalla {
    bool barraBotones = true;      // tool bar
    bool barraEstado = true;       // status bar
    bool calendario = true;        // calendar panel
    bool recordatorios = true;     // reminders panel
    bool chequesCartera = true;    // cheques-in-portfolio panel
    bool chequesDiferidos = true;  // deferred-cheques panel
    bool origenDatos = true;       // data folder shown in the status bar
    bool panelBotones = true;      // left shortcut panel
    int panel = 0;                 // active shortcut tab: 0 "Principal", 1 "Archivos"
    int colorBarraTitulo = 16491338; // title strip colour, as the settings file stores colours
};

// The settings file of this computer: DirAplicacion + "Quor.ini".
QString ArchivoConfiguracion();

// Reads the settings file into the program-wide values of Utiles and into `vista`; a missing key
// takes its default. When the file does not exist (the first run) it is written whole with every
// default, the data folders included, and the defaults are this run's values. Returns false when
// that first file could not be written.
bool LeerConfiguracion(OpcionesPantalla &vista);

// Writes the settings at closing: every key from its program-wide value or from `vista`, apart
// from the data folders and "detallar_expensa_en_recibo", which keep what the file holds, and the
// program version rewritten. Returns false when the file could not be written.
bool GuardarConfiguracion(const OpcionesPantalla &vista);
