#pragma once

#include <QString>
#include <QStringList>

// Padding, cutting and cleaning of texts.

QString CompletarCeros(const QString &texto, int ancho);   // "0" on the left up to the width
QString CompletarBlancos(const QString &texto, int ancho); // blanks on the left up to the width
QString AjustarAncho(const QString &texto, int ancho);     // blanks on the right, cut to the width
QString SoloDigitos(const QString &texto);
QString QuitarCaracteres(const QString &texto, const QString &caracteres);  // drops each of them

// Breaks the text into lines of at most `ancho` characters at its last blanks, a word longer than
// the width cut hard; lines are joined by "\r".
QString PartirLineas(const QString &texto, int ancho);

QString QuitarComillas(const QString &texto);               // without " and '
QString QuitarCaracteresRuta(const QString &texto);         // without " * / : < > ? |
QString QuitarCaracteresArchivo(const QString &texto);      // also without "\": a file name
QString ReemplazarCaracteresArchivo(const QString &texto);  // " * . / : < > ? | become "-"

QString MayusculasAcentos(const QString &texto);  // upper case, á é í ó ú ñ ü included
QString PrimeraMayuscula(const QString &texto);   // lower case, first letter upper case

// The combo index of a document-type code (80 -> 0 ... 99 -> 5), -1 for other codes.
int IndiceTipoDocumento(int codigo);

// The first three characters of the list's item at `indice`; empty past the end.
QString CodigoDeLista(int indice, const QStringList &lista);
