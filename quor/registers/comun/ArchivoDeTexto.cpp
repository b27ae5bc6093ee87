/*
 * Both directions hold the whole file in memory: writing encodes every line before the disk is
 * touched, and reading decodes all the bytes before splitting them.
 */
#include "quor/registers/comun/ArchivoDeTexto.h"

#include "quor/registers/comun/ErrorRegistros.h"

#include "platform/sys/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void EscribirLineas(const QString &archivo, const QStringList &lineas)
{
    QByteArray bytes;
    for (const QString &linea : lineas)
        bytes += sys::toWindows1252(linea + QStringLiteral("\r\n"));
    // QSaveFile writes to a temporary file that replaces the target only in commit(). A throw
    // before that discards the temporary.
    QSaveFile archivoNuevo(archivo);
    if (!archivoNuevo.open(QIODevice::WriteOnly) || archivoNuevo.write(bytes) != bytes.size()
        || !archivoNuevo.commit())
        throw ErrorRegistros(QStringLiteral("No se puede escribir el archivo ") + archivo);
}

QStringList LeerLineas(const QString &archivo)
{
    if (!QFileInfo(archivo).isFile())
        throw ErrorRegistros(QStringLiteral("No se encontró el archivo ") + archivo);
    QFile entrada(archivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw ErrorRegistros(QStringLiteral("No se puede abrir el archivo ") + archivo);
    QString texto = sys::fromWindows1252(entrada.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lineas = texto.split(QLatin1Char('\n'));
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped. An empty file splits into
    // one empty text, so it gives no lines at all.
    if (!lineas.isEmpty() && lineas.constLast().isEmpty())
        lineas.removeLast();
    return lineas;
}
