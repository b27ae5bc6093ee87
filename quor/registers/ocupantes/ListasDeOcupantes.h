#pragma once

#include <QString>
#include <QStringList>

// The lists of the occupants' window, whose positions (or position + 1) the occupant record keeps.
extern const QStringList Identificaciones;     // OCUPANTE 1..6
extern const QStringList TiposDeDocumento;     // TIPODOC by CodigosTipoDocumento
extern const QStringList ModalidadesDePago;    // MODO_PAGO 1..9
extern const QStringList ProvinciasAfip;       // PCIA_OCUPA, PCIA_ALTERN: positions 0..23
extern const QStringList TiposDeEntidad;       // ENTIDAD: positions; the last is "OTROS"

// The position of a province written in any case in ProvinciasAfip; -1 when it is none of them.
int IndiceProvincia(const QString &provincia);

// "Paises.dat" of the data folder: one country a line, its first three characters its code.
// A data folder that lacks it first gets a copy of the list the program ships in its own folder
// (DirAplicacion); the path is returned whether the file is there or not.
QString ArchivoDePaises(const QString &dirDatos);
// Its lines; throws ErrorRegistros "No se encuentra el archivo " + its full name when missing.
QStringList LeerPaises(const QString &dirDatos);
