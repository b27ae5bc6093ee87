#pragma once

#include <QString>

// Where the claims program finds its data, for the run: the program folder, the folders of
// "Reclamos.ini" and the print margins of the registry values. The registry key
// "\SOFTWARE\Tarvix\Reclamos\" of HKEY_LOCAL_MACHINE is kept in a settings file beside the
// engine configuration (docs/reclamos-registry.md).
struct Ubicacion {
    QString DataPath1, DataPath2, NetDir, PrivateDir;
    QString TopMargin, LeftMargin, BottomMargin, RightMargin;
};
extern Ubicacion Ajustes;

// "Net" and "Private" under the program folder, made when missing; one that cannot be made is
// told ("No se puede crear el directorio " + its path) and the start goes on.
void PrepararCarpetas();

// "Reclamos.ini", by its bare name in the process's current folder: read into the settings when
// it exists (a missing key empties its setting), else written with the default folders.
void LeerReclamosIni();
// The folders under the program folder ("Tablas" twice, "Net", "Private") into the settings and
// a new "Reclamos.ini".
void EscribirIniPorOmision();
// Rewrites "Reclamos.ini" from the settings; false when it cannot be written.
bool EscribirReclamosIni();
// The name=value lines of "Reclamos.ini"; empty when it does not exist.
struct LineasIni {
    bool existe = false;
    QString DataPath1, DataPath2, NetDir, PrivateDir;
};
LineasIni LeerLineasIni();

// The folder the engine alias `Quor` names: where the data really are, whatever "Reclamos.ini"
// says, since Quor moves the alias when it moves its data. Empty, with `error` filled, when the
// engine configuration or the alias is missing.
QString CarpetaDelAlias(QString *error);

// The registry values: read (an empty data path is set to its default and written back), or, when
// the key is missing, created with their defaults; when it cannot be created, nothing is written
// and the settings keep what "Reclamos.ini" gave.
void LeerRegistro();
// The settings file that stands for the registry key.
QString ArchivoDelRegistro();
