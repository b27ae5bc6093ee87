/*
 * Turns the chosen receipt model into template paths, lists the models available and words the
 * choice for display; an empty model name stands for the standard templates.
 */
#include "quor/collections/recibos/ArchivosDeRecibo.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QDir>

namespace {

QString CarpetaDeModelos()
{
    return DirAplicacion + QStringLiteral("Reportes/Recibos/");
}

} // namespace

QString PlantillaOriginal(const QString &modelo)
{
    // `DirAplicacion` is joined without a separator, so it must already end in one.
    return modelo.isEmpty() ? DirAplicacion + QStringLiteral("Reportes/Recibos.QR2") : CarpetaDeModelos() + modelo;
}

QString PlantillaCopia(const QString &modelo)
{
    return modelo.isEmpty() ? DirAplicacion + QStringLiteral("Reportes/RecibosCopia.QR2")
                            : CarpetaDeModelos() + QStringLiteral("Copia") + modelo;
}

QStringList ModelosDeRecibo()
{
    // A missing folder simply gives an empty list.
    return QDir(CarpetaDeModelos()).entryList({QStringLiteral("*.QR2")}, QDir::Files, QDir::Name);
}

QString TextoModeloRecibo()
{
    return ModeloRecibo.isEmpty() ? QString() : QStringLiteral("Recibo seleccionado: ") + ModeloRecibo;
}
