#pragma once

#include "platform/ui/MessageBox.h"

#include <QDate>
#include <QString>

#include <cstdint>

class QFile;

// The small services the claims windows share: the long date, the message boxes, the delete
// confirmation and what the claim editor tells of each picture file.

// Form 0: "Domingo, 01/01/2006"; form 1: "Domingo, 1 de Enero de 2006"; any other form: "".
QString FechaLarga(int forma, const QDate &fecha);

void MensajeInfo(const QString &texto);
void MensajeErr(const QString &texto);
// Yes or No; Enter answers No, so a question never deletes anything unless the user chose "Si".
ui::Answer MensajeSiNo(const QString &texto);

// The kind of row a deletion concerns: the icon the confirmation shows.
enum class TipoDeBorrado { Documento = 0, Propietario = 1, Proveedor = 2, Edificio = 3 };
// "Confirmar la eliminación" with `mensaje` (or the usual question when empty), the row's title
// and description; Yes or No.
ui::Answer ConfirmarBorrado(const QString &mensaje, const QString &titulo, const QString &descripcion, int tipo);

// "1023 Bytes", "1 KB", "1.00 MB", "1.00 GB"; "0" for a missing or empty file.
QString TamanioArchivoTexto(const QString &archivo);
// "Imagen JPG", "Imagen JPEG", "Imagen de mapa de bits", "Imagen GIF", "Imagen PNG" or "".
QString TipoImagenTexto(const QString &archivo);

// A picture's size in pixels as its file's header tells it; 0 x 0 when it could not be read.
struct Dimensiones {
    uint16_t ancho = 0;
    uint16_t alto = 0;
    bool operator==(const Dimensiones &) const = default;
};
Dimensiones DimensionesImagen(const QString &archivo);
// Each reader leaves `dimensiones` as it was when the file is not of its kind.
void DimensionesJPEG(const QString &archivo, Dimensiones &dimensiones);
void DimensionesPNG(const QString &archivo, Dimensiones &dimensiones);
void DimensionesGIF(const QString &archivo, Dimensiones &dimensiones);
void DimensionesBMP(const QString &archivo, Dimensiones &dimensiones);
// The next two bytes of `archivo` as a big-endian number; `leido` false when they were not there.
uint16_t LeerWordBE(QFile &archivo, bool *leido = nullptr);
