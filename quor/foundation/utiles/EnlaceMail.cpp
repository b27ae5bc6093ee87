/*
 * Turns addresses into "mailto:" links. Both EnlaceMail overloads trim and check the addresses
 * before encoding them, while MailtoCodificado alone checks nothing.
 */
#include "quor/foundation/utiles/EnlaceMail.h"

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

QString MailtoCodificado(const QString &direcciones)
{
    // "@", ";" and "+" stay readable so that the list keeps its form; other reserved characters
    // are escaped, "a?b" becoming "a%3Fb". The encoded bytes are plain ASCII, so Latin-1 loses
    // nothing.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(direcciones, "@;+"));
}

QString EnlaceMail(const QStringList &direcciones)
{
    const QString lista = ListaDeMails(direcciones);
    // Without this test an empty list would give a bare "mailto:".
    return lista.isEmpty() ? QString() : MailtoCodificado(lista);
}

QString EnlaceMail(const QString &direccion)
{
    const QString limpia = direccion.trimmed();
    return !limpia.isEmpty() && ValidarEmail(limpia) ? MailtoCodificado(limpia) : QString();
}
