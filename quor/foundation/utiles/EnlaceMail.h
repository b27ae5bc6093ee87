#pragma once

#include <QString>
#include <QStringList>

// E-mail goes out through the desktop's mail program as a "mailto:" link built here from checked
// addresses, never from a caption as it stands, and percent-encoded so that no character of an
// address can add headers or change what the link opens.

// The addresses that pass the check, each followed by ";" (a and b give "a;b;"); empty and
// invalid ones are left out.
QString ListaDeMails(const QStringList &direcciones);

// "mailto:" + the list; empty when no address passes the check.
QString EnlaceMail(const QStringList &direcciones);

// "mailto:" + one address; empty when it does not pass the check.
QString EnlaceMail(const QString &direccion);

// "mailto:" + `direcciones` percent-encoded as they stand (for a page's link, where the address is
// shown whatever it holds).
QString MailtoCodificado(const QString &direcciones);
