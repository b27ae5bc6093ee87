/*
 * Fills a letter's places in braces, working on the document itself so that the formatting around
 * them survives. `LlenarLinea` finds a name and its value, `Reemplazar` puts the value in
 * throughout the block, and the line's text is read afresh for the next name.
 */
#include "quor/collections/morosos/VariablesDeNota.h"

#include "quor/foundation/utiles/TDiccio.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const int MaximoDeLlenados = 100;

// Replaces every `lugar` of the block, from the last to the first so that the earlier positions
// stay valid.
void Reemplazar(QTextBlock bloque, const QString &lugar, const QString &valor)
{
    const QString texto = bloque.text();
    QList<qsizetype> posiciones;
    for (qsizetype i = texto.indexOf(lugar, 0, Qt::CaseInsensitive); i >= 0;
         i = texto.indexOf(lugar, i + lugar.size(), Qt::CaseInsensitive))
        posiciones.prepend(i);
    QTextCursor cursor(bloque);
    // In "{A} {A}" the places start at 0 and 4; replacing the one at 4 first leaves 0 correct
    // whatever the value's length.
    for (const qsizetype i : posiciones) {
        const int desde = bloque.position() + int(i);
        // A cursor's `charFormat` is that of the character before it, hence one position past the
        // brace.
        cursor.setPosition(desde + 1);
        const QTextCharFormat formato = cursor.charFormat(); // that of the opening brace
        cursor.setPosition(desde);
        cursor.setPosition(desde + int(lugar.size()), QTextCursor::KeepAnchor);
        cursor.insertText(valor, formato);
    }
}

void LlenarLinea(const QTextBlock &bloque, const TDiccio &diccio)
{
    for (int vez = 0; vez < MaximoDeLlenados; ++vez) {
        const QString nombre = TextoEntre(bloque.text(), QStringLiteral("{"), QStringLiteral("}"));
        if (nombre.isEmpty())
            return;
        const QString valor = diccio.Valor(nombre);
        if (valor.isEmpty())
            return;
        Reemplazar(bloque, QLatin1Char('{') + nombre + QLatin1Char('}'), valor);
    }
}

} // namespace

void LlenarVariables(QTextDocument &documento, const TDiccio &diccio)
{
    for (QTextBlock bloque = documento.lastBlock(); bloque.isValid(); bloque = bloque.previous())
        LlenarLinea(bloque, diccio);
}
