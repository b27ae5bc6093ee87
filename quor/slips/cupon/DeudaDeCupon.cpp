/*
 * Formats the debt record of a coupon as one tab-separated line and builds the relative path of
 * the file meant for it.
 */
#include "quor/slips/cupon/DeudaDeCupon.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "common/Dinero.h"

#include <QStringList>

namespace {

// Two fixed decimals guarantee a point in the text, so the loop stops there and cannot eat the
// zeros of the whole part: "1000.00" becomes "1000." and then "1000", while "1015.50" becomes
// "1015.5".
QString Numero(qint64 diezmilesimos)
{
    QString texto = QString::number(Dinero::RedondearCentavos(Dinero::DeDiezmilesimos(diezmilesimos)), 'f', 2);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto;
}

} // namespace

QString LineaDeDeudaDeCupon(const DeudaDeCupon &d)
{
    const QString codigo = d.codigo.size() % 2 == 1 ? QLatin1Char('0') + d.codigo : d.codigo;
    // The order of the fields is the format of the line. The owner's code is a double, and 'f'
    // with 0 decimals keeps a long one out of exponent notation.
    return QStringList{QStringLiteral("FAC Pago/Anticipo varios"),
                       QString::number(d.cuenta),
                       QString::number(d.planilla + 1000),
                       QString::number(d.propietario, 'f', 0),
                       FechaCorta(d.publicado),
                       Numero(d.primerImporte),
                       FechaCorta(d.nuevo),
                       Numero(d.total),
                       codigo}
        .join(QLatin1Char('\t'));
}

QString ArchivoDeDeudaDeCupon(const QString &edificio, const QDate &vence, const QDateTime &momento)
{
    return MesAnioTexto(vence) + QLatin1Char('/') + ReemplazarCaracteresArchivo(edificio) + QLatin1Char(' ')
        + FechaHoraArchivo(momento) + QStringLiteral(".dat");
}
