#pragma once

#include "quor/collections/importacion/ConsultasDeCobranza.h"
#include "quor/collections/importacion/ListaDeCobranza.h"

#include <QByteArray>
#include <QString>

// Reads the collection file of the network of the desk's mode `modo` (2 to 18): its bytes and
// its full name, with the owners, buildings, slip types and sheets from `consultas`. Stores
// nothing. A reading that stops keeps the rows read before the line that stopped it, with empty
// labels, and cannot be applied; a mode without a reader gives its refusal.
ListaDeCobranza LeerArchivoDeCobranza(int modo, const QByteArray &bytes, const QString &nombreDeArchivo,
                                      ConsultasDeCobranza &consultas);

// What the clerk is told of the lines the reading left out (ListaDeCobranza::lineasSinLeer),
// naming them; empty when it read every line.
QString AvisoDeLineasSinLeer(const ListaDeCobranza &lista);
