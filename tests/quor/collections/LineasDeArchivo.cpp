/*
 * Builds fixed-position records and joins them into file contents.
 */
#include "tests/quor/collections/LineasDeArchivo.h"

QByteArray Linea(int largo, const QList<CampoDeLinea> &campos, char relleno)
{
    QByteArray linea(largo, relleno);
    for (const CampoDeLinea &campo : campos)
        linea.replace(campo.posicion - 1, campo.texto.size(), campo.texto);
    // A field that runs past the end makes replace lengthen the array; the cut restores `largo`.
    return linea.left(largo);
}

QByteArray Archivo(const QList<QByteArray> &lineas, const char *fin)
{
    QByteArray archivo;
    for (const QByteArray &linea : lineas)
        archivo += linea + fin;
    return archivo;
}
