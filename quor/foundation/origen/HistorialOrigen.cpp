/*
 * Keeps a list of folders as UTF-8 text, one per line: reading drops carriage returns and blank
 * lines, and writing goes through a temporary file that replaces the old one only on commit.
 */
#include "quor/foundation/origen/HistorialOrigen.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QFile>
#include <QSaveFile>

QString ArchivoHistorial()
{
    return DirAplicacion + QStringLiteral("OrigenDDH.dat");
}

QStringList LeerHistorial()
{
    QFile archivo(ArchivoHistorial());
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QStringList carpetas;
    for (const QByteArray &linea : archivo.readAll().split('\n'))
        if (const QString carpeta = QString::fromUtf8(linea).remove(QLatin1Char('\r')); !carpeta.isEmpty())
            carpetas << carpeta;
    return carpetas;
}

bool GuardarHistorial(const QStringList &carpetas)
{
    QSaveFile archivo(ArchivoHistorial());
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    for (const QString &carpeta : carpetas)
        archivo.write(carpeta.toUtf8() + "\r\n");
    // commit() fails if an earlier write failed, so write() needs no check.
    return archivo.commit();
}
