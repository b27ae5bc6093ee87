/*
 * Wraps Qt's file, desktop and environment services in small functions that share no state.
 * Opening goes through UrlDeArchivo, which tells an address from a local path before the desktop
 * receives it. Copying reports failure by throwing ErrorArchivo, while the queries about user,
 * computer, version and picture answer with a fallback or an empty value.
 */
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

ErrorArchivo::ErrorArchivo(const QString &mensaje) : std::runtime_error(mensaje.toStdString())
{
}

QUrl UrlDeArchivo(const QString &archivo)
{
    // A scheme of one letter is a Windows drive ("C:\TMP.PDF"), not an address.
    const QUrl url(archivo, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    // A relative name is resolved against the current directory first, so that the URL carries a
    // full path.
    return QUrl::fromLocalFile(QFileInfo(archivo).absoluteFilePath());
}

void EjecutarArchivo(const QString &archivo)
{
    QDesktopServices::openUrl(UrlDeArchivo(archivo));
}

void CopiarArchivo(const QString &origen, const QString &destino)
{
    QString rutaDestino = QFileInfo(destino).absoluteFilePath();
    if (QFileInfo(rutaDestino).isDir())
        rutaDestino = QDir(rutaDestino).filePath(QFileInfo(origen).fileName());

    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        throw ErrorArchivo(QStringLiteral("Cannot open file ") + origen);
    // Opening the source for writing would empty it before a byte is read.
    QFile salida(rutaDestino);
    // canonicalFilePath is empty for a file that does not exist. The source was opened just above,
    // so a new destination cannot compare equal to it.
    if (QFileInfo(rutaDestino).canonicalFilePath() == QFileInfo(origen).canonicalFilePath()
        || !salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorArchivo(QStringLiteral("Cannot create file ") + rutaDestino);

    constexpr qint64 Bloque = 8192;
    QByteArray bloque;
    // A full block means more may follow. A file of 16384 bytes takes two full reads and a third,
    // empty one, which writes nothing and ends the loop.
    do {
        bloque = entrada.read(Bloque);
        if (salida.write(bloque) != bloque.size())
            throw ErrorArchivo(QStringLiteral("Cannot create file ") + rutaDestino);
    } while (bloque.size() == Bloque);
}

QString NombreUsuario()
{
    QString nombre = qEnvironmentVariable("USER");
    if (nombre.isEmpty())
        nombre = qEnvironmentVariable("USERNAME");
    return nombre.isEmpty() ? QStringLiteral("Desconocido") : nombre.left(255);
}

QString NombrePC()
{
    return QSysInfo::machineHostName().left(256);
}

QImage LeerImagenJPEG(const QByteArray &imagen)
{
    return QImage::fromData(imagen, "JPEG");
}

QString VersionPrograma()
{
    static const QRegularExpression cuatroNumeros(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    const QString version = QCoreApplication::applicationVersion();
    return cuatroNumeros.match(version).hasMatch() ? version : QStringLiteral("0.0.0.0");
}
