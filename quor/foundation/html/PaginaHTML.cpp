/*
 * Writes page sections to a file, opened once and then appended to in call order, turning each
 * line into Windows-1252 bytes.
 */
#include "PaginaHTML.h"

#include "platform/sys/Windows1252.h"
#include "quor/foundation/utiles/UtilesSistema.h"

PaginaHTML::PaginaHTML(const QString &archivo) : archivo_(archivo)
{
    if (!archivo_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorArchivo(QStringLiteral("No se puede crear el archivo %1").arg(archivo));
}

void PaginaHTML::escribir(const QStringList &lineas)
{
    QByteArray texto;
    for (const QString &linea : lineas)
        texto += bytes(linea) + "\r\n";
    // The flush pushes buffered data out, so a write failure shows up here and not unnoticed at
    // closing.
    if (archivo_.write(texto) != texto.size() || !archivo_.flush())
        throw ErrorArchivo(QStringLiteral("No se puede escribir el archivo %1").arg(archivo_.fileName()));
}

QByteArray PaginaHTML::bytes(const QString &linea)
{
    if (sys::fitsWindows1252(linea))
        return sys::toWindows1252(linea);
    QString seguro;
    // Walks whole code points, so a surrogate pair gives one reference: U+1F600 becomes
    // "&#128512;".
    for (char32_t c : linea.toUcs4()) {
        const QString caracter = QString::fromUcs4(&c, 1);
        seguro += sys::fitsWindows1252(caracter) ? caracter : QStringLiteral("&#%1;").arg(quint32(c));
    }
    return sys::toWindows1252(seguro);
}
