/*
 * Joins the usable addresses into one list and turns it into a mailto link, so a set without
 * usable addresses yields an empty string.
 */
#include "quor/registers/EnlaceMail.h"

#include "quor/foundation/utiles/UtilesValidaciones.h"

#include <QUrl>

QString ListaDeMails(const QStringList &direcciones)
{
    QString lista;
    for (const QString &direccion : direcciones) {
        const QString limpia = direccion.trimmed();
        if (!limpia.isEmpty() && ValidarEmail(limpia))
            lista += limpia + QLatin1Char(';');
    }
    return lista;
}

QString EnlaceMail(const QStringList &direcciones)
{
    const QString lista = ListaDeMails(direcciones);
    if (lista.isEmpty())
        return QString();
    // The characters @, ; and + stay as they are; the encoded bytes are ASCII, so fromLatin1 loses
    // nothing.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(lista, "@;+"));
}
