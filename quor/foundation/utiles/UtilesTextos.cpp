/*
 * Pads, filters, wraps and changes the case of texts, returning a new string and leaving the
 * argument untouched. The functions that drop characters share QuitarCaracteres and differ only in
 * the set they pass. The last two functions work with lists: one finds a code's position, the
 * other reads a code at a position.
 */
#include "quor/foundation/utiles/UtilesTextos.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

QString CompletarCeros(const QString &texto, int ancho)
{
    // Text already wider than the width is kept whole: "7" at width 3 gives "007", but "1234"
    // stays "1234".
    return texto.rightJustified(ancho, QLatin1Char('0'));
}

QString CompletarBlancos(const QString &texto, int ancho)
{
    return texto.rightJustified(ancho, QLatin1Char(' '));
}

QString AjustarAncho(const QString &texto, int ancho)
{
    // The final true is what cuts longer text: "abcdef" at width 4 gives "abcd".
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

QString SoloDigitos(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto) {
        // Compares with the ASCII range, so digits of other scripts are dropped too.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            resultado += c;
    }
    return resultado;
}

QString QuitarCaracteres(const QString &texto, const QString &caracteres)
{
    QString resultado;
    for (const QChar c : texto) {
        if (!caracteres.contains(c))
            resultado += c;
    }
    return resultado;
}

QString PartirLineas(const QString &texto, int ancho)
{
    // A width below 1 could never use up the text, so the loop must not start with one.
    if (texto.size() <= ancho || ancho < 1)
        return texto;
    QString resultado;
    QString resto = texto;
    while (resto.size() > ancho) {
        QString pieza = resto.left(ancho);
        resto = resto.mid(ancho);
        const int blanco = pieza.lastIndexOf(QLatin1Char(' '));
        if (blanco >= 0) {
            // The word begun after the last blank goes back to the front of the rest, and the
            // blank itself is dropped. "uno dos tres" at width 6 first takes "uno do", keeps "uno"
            // and returns "do" to make "dos tres"; the result is "uno\rdos\rtres".
            resto = pieza.mid(blanco + 1) + resto;
            pieza.truncate(blanco);
        }
        resultado += pieza + QLatin1Char('\r');
    }
    return resultado + resto;
}

QString QuitarComillas(const QString &texto)
{
    return QuitarCaracteres(texto, QStringLiteral("\"'"));
}

QString QuitarCaracteresRuta(const QString &texto)
{
    return QuitarCaracteres(texto, QStringLiteral("\"*/:<>?|"));
}

QString QuitarCaracteresArchivo(const QString &texto)
{
    return QuitarCaracteres(texto, QStringLiteral("\"*/:<>?\\|"));
}

QString ReemplazarCaracteresArchivo(const QString &texto)
{
    static const QString prohibidos = QStringLiteral("\"*./:<>?|");
    QString resultado = texto;
    for (QChar &c : resultado) {
        if (prohibidos.contains(c))
            c = QLatin1Char('-');
    }
    return resultado;
}

QString MayusculasAcentos(const QString &texto)
{
    // Both strings must keep the same order, since a letter's index in one picks its capital in
    // the other: "ñ" is at 5, and so is "Ñ".
    static const QString minusculas = QStringLiteral("áéíóúñü");
    static const QString mayusculas = QStringLiteral("ÁÉÍÓÚÑÜ");
    QString resultado = texto;
    for (QChar &c : resultado) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
        else if (const int i = minusculas.indexOf(c); i >= 0)
            c = mayusculas[i];
    }
    return resultado;
}

QString PrimeraMayuscula(const QString &texto)
{
    QString resultado = texto.toLower();
    if (!resultado.isEmpty() && resultado[0] >= QLatin1Char('a') && resultado[0] <= QLatin1Char('z'))
        resultado[0] = resultado[0].toUpper();
    return resultado;
}

int IndiceTipoDocumento(int codigo)
{
    return int(CodigosTipoDocumento.indexOf(codigo));
}

QString CodigoDeLista(int indice, const QStringList &lista)
{
    // A negative index, such as a failed search's -1, gives an empty text as well.
    return indice >= 0 && indice < lista.size() ? lista[indice].left(3) : QString();
}
