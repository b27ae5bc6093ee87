#pragma once

#include <QString>
#include <QStringList>

// The states a lawsuit can be in, kept one per line in "EstadosJuicios.dat" of the data folder so
// that the states users add reach the other workstations. Texts are kept exactly, trailing blanks
// included: "Iniciado" and "Iniciado " are two states.
namespace EstadosJuicios {

// The six states of a data folder without the file, in order.
QStringList Predeterminados();

QString Archivo(const QString &dirDatos);

// The states of `archivo` (Windows-1252, one per line); the defaults when the file does not exist or
// cannot be read.
QStringList Leer(const QString &archivo);

// Writes the states one per line (CR LF); false when the file cannot be written.
bool Escribir(const QString &archivo, const QStringList &estados);

// Adds `estado` to `estados` when it is not empty and not yet there (compared exactly).
void Agregar(QStringList &estados, const QString &estado);

} // namespace EstadosJuicios
