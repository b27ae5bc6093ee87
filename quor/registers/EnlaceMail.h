#pragma once

#include <QString>
#include <QStringList>

// E-mail to caretakers and council members goes out through the desktop's mail program as a
// "mailto:" link built here from checked addresses, never from a caption as it stands.

// The addresses that pass the check, each followed by ";" (a and b give "a;b;"); empty and
// invalid ones are left out.
QString ListaDeMails(const QStringList &direcciones);

// "mailto:" + the list; empty when no address passes the check.
QString EnlaceMail(const QStringList &direcciones);
