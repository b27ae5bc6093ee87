#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

#include <stdexcept>

// Files, documents and the names of the user and the computer.

// A file that cannot be opened or created. what() holds the message in UTF-8.
class ErrorArchivo : public std::runtime_error
{
public:
    explicit ErrorArchivo(const QString &mensaje);
};

// What EjecutarArchivo opens: a text with a scheme ("https://...", "mailto:...") as it stands,
// anything else as a local file or folder.
QUrl UrlDeArchivo(const QString &archivo);

// Opens a document, a folder or a web address with the program the desktop associates with it.
// Never through a shell command line; nothing is reported when it fails.
void EjecutarArchivo(const QString &archivo);

// Copies `origen` over `destino`, or into it under the same file name when `destino` is an
// existing folder. Throws ErrorArchivo "Cannot open file <origen>" or "Cannot create file
// <destino>".
void CopiarArchivo(const QString &origen, const QString &destino);

// The running program's version: four numbers joined by "." from the version the program was
// built with, or "0.0.0.0" without one.
QString VersionPrograma();

QString NombreUsuario();  // the session's user name, or "Desconocido"
QString NombrePC();       // the computer name, or empty

// The JPEG picture stored in an "IMAGEN" field; a null image when the bytes are no picture.
QImage LeerImagenJPEG(const QByteArray &imagen);
