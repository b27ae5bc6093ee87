/*
 * Reads a template path from the current building's row and checks that the file is on disk.
 */
#include "quor/liquidation/reportes/PlantillaDelEdificio.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QFileInfo>

QString PlantillaDelEdificio(const TDM1 &dm, const char *campo)
{
    const QString plantilla = dm.Edificios->fieldByName(QString::fromUtf8(campo))->asString();
    // Naming no template is a normal case, so an empty path returns without a message.
    if (plantilla.isEmpty() || QFileInfo::exists(plantilla))
        return plantilla;
    MensajeInformacion(QStringLiteral("No se encontró el archivo ") + plantilla + QStringLiteral(".\r")
                       + QStringLiteral("Se usará el modelo por defecto en su lugar."));
    return QString();
}
