/*
 * Describes a picture file to the user: a size text, a kind text and its width and height in
 * pixels. The kind and the choice of header reader rest on the name's extension; the JPEG, PNG and
 * GIF readers then check the file's own signature too. DimensionesImagen starts from 0 x 0 and
 * passes that one struct to a single reader, so a file the reader turns away still shows 0 x 0.
 */
#include "reclamos/Definitions.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

namespace {

// Upper-cased, so "foto.jpg" and "FOTO.JPG" match alike; a name without a suffix gives just ".",
// which matches no kind.
QString Extension(const QString &archivo)
{
    return QLatin1Char('.') + QFileInfo(archivo).suffix().toUpper();
}

// The size as a directory listing gives it, whatever the file's attributes; 0 when it is missing.
qint64 TamanioListado(const QString &archivo)
{
    const QFileInfo info(archivo);
    // Hidden and System are asked for because the listing would otherwise leave such files out and
    // their size would read as 0.
    QDirIterator listado(info.absolutePath(), {info.fileName()},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return listado.hasNext() ? listado.nextFileInfo().size() : 0;
}

} // namespace

QString TamanioArchivoTexto(const QString &archivo)
{
    const qint64 bytes = TamanioListado(archivo);
    // A fixed locale keeps the dot as decimal sign whatever the user's regional settings.
    const QLocale numeros(QLocale::English, QLocale::UnitedStates);
    constexpr double KB = 1024.0, MB = KB * 1024, GB = MB * 1024;
    if (bytes == 0)
        return QStringLiteral("0");
    if (bytes < KB)
        return QString::number(bytes) + QStringLiteral(" Bytes");
    // The unit is chosen before rounding: 1,600 bytes give "2 KB", and one byte under a megabyte
    // gives "1,024 KB".
    if (bytes < MB)
        return numeros.toString(bytes / KB, 'f', 0) + QStringLiteral(" KB");
    if (bytes < GB)
        return numeros.toString(bytes / MB, 'f', 2) + QStringLiteral(" MB");
    return numeros.toString(bytes / GB, 'f', 2) + QStringLiteral(" GB");
}

QString TipoImagenTexto(const QString &archivo)
{
    const QString extension = Extension(archivo);
    if (extension == u".JPG")
        return QStringLiteral("Imagen JPG");
    if (extension == u".JPEG")
        return QStringLiteral("Imagen JPEG");
    if (extension == u".BMP")
        return QStringLiteral("Imagen de mapa de bits");
    if (extension == u".GIF")
        return QStringLiteral("Imagen GIF");
    if (extension == u".PNG")
        return QStringLiteral("Imagen PNG");
    return QString();
}

Dimensiones DimensionesImagen(const QString &archivo)
{
    Dimensiones dimensiones;
    if (!QFileInfo::exists(archivo))
        return dimensiones;
    const QString extension = Extension(archivo);
    if (extension == u".BMP")
        DimensionesBMP(archivo, dimensiones);
    else if (extension == u".JPG" || extension == u".JPEG")
        DimensionesJPEG(archivo, dimensiones);
    else if (extension == u".GIF")
        DimensionesGIF(archivo, dimensiones);
    else if (extension == u".PNG")
        DimensionesPNG(archivo, dimensiones);
    return dimensiones;
}

uint16_t LeerWordBE(QFile &archivo, bool *leido)
{
    char bytes[2];
    const bool completo = archivo.read(bytes, 2) == 2;
    if (leido)
        *leido = completo;
    // The uchar casts keep bytes from 0x80 up from turning negative; 0x01 0x2C gives 300.
    return completo ? uint16_t((uchar(bytes[0]) << 8) | uchar(bytes[1])) : 0;
}

void DimensionesJPEG(const QString &archivo, Dimensiones &dimensiones)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly) || f.read(2) != QByteArray("\xFF\xD8", 2))
        return;
    char v = 0;
    bool leido = f.getChar(&v);
    // On each turn `v` holds the 0xFF that opens a marker; any other byte, or a failed read, ends
    // the search with `dimensiones` untouched.
    while (leido && uchar(v) == 0xFF) {
        leido = f.getChar(&v);
        const uchar marca = uchar(v);
        // A repeated 0xFF is padding: `v` still holds it, so the next turn reads the marker's
        // code.
        if (!leido || marca == 0xFF)
            continue;
        if (marca == 0xC0 || marca == 0xC1) {
            // Skips the segment's length (2 bytes) and the sample precision (1). The height is
            // stored before the width, so it is read first into its own variable.
            f.skip(3);
            const uint16_t alto = LeerWordBE(f);
            dimensiones = {LeerWordBE(f), alto};
            return;
        }
        // These markers carry no length or data, so the search goes straight on to the next
        // marker.
        if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
            v = char(0xFF);
            continue;
        }
        // The length counts its own two bytes: 16 means 14 more to skip, and less than 2 cannot be
        // right.
        const uint16_t largo = LeerWordBE(f, &leido);
        if (leido && largo >= 2 && f.skip(largo - 2) == largo - 2)
            leido = f.getChar(&v);
        else
            leido = false;
    }
}

void DimensionesPNG(const QString &archivo, Dimensiones &dimensiones)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly) || f.read(8) != QByteArray("\x89PNG\r\n\x1A\n", 8))
        return;
    const QByteArray cabecera = f.read(16);
    if (cabecera.size() < 16)
        return;
    // The offsets are the file's, less the 8 signature bytes already read. Width and height are
    // 32-bit big-endian numbers at 16 and 20; 18 and 22 are their low halves, all that
    // `Dimensiones` can hold.
    const auto palabra = [&cabecera](int desde) { return uint16_t((uchar(cabecera[desde]) << 8) | uchar(cabecera[desde + 1])); };
    dimensiones = {palabra(18 - 8), palabra(22 - 8)};
}

void DimensionesGIF(const QString &archivo, Dimensiones &dimensiones)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray cabecera = f.read(13);
    if (cabecera.size() < 13 || !cabecera.startsWith("GIF"))
        return;
    const uchar banderas = uchar(cabecera[10]);
    // The top bit tells of a global colour table, of 2^(n+1) colours of 3 bytes, n being the low
    // three bits: flags 0xF7 give 768 bytes to jump over.
    const qint64 tabla = (banderas & 0x80) ? 3 * (qint64(1) << ((banderas & 7) + 1)) : 0;
    if (!f.seek(13 + tabla))
        return;
    char c = 0;
    while (f.getChar(&c) && c != ',') {
    }
    if (c != ',')
        return;
    const QByteArray descriptor = f.read(10);
    if (descriptor.size() < 10)
        return;
    // GIF numbers are little-endian. After the comma come left and top, so the width is at 4 and
    // the height at 6.
    const auto palabra = [&descriptor](int desde) { return uint16_t(uchar(descriptor[desde]) | (uchar(descriptor[desde + 1]) << 8)); };
    dimensiones = {palabra(4), palabra(6)};
}

void DimensionesBMP(const QString &archivo, Dimensiones &dimensiones)
{
    // size() asks the format's reader for the size without decoding the picture; an invalid one
    // leaves `dimensiones` alone.
    QImageReader lector(archivo, "bmp");
    const QSize tamanio = lector.size();
    if (tamanio.isValid())
        dimensiones = {uint16_t(tamanio.width()), uint16_t(tamanio.height())};
}
