/*
 * Rounds through text in general format, then formats the number read back.
 */
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"

#include "quor/foundation/utiles/UtilesImportes.h"

QString NumeroDePlantilla(double importe, int digitos)
{
    return FormatearImporte(QString::number(importe, 'g', digitos).toDouble());
}
