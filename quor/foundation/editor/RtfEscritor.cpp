// The writer half of Rtf.h.
#include "quor/foundation/editor/Rtf.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>

namespace {

// Makes text fit to stand inside an RTF group. Backslashes and braces get a backslash, as they
// would otherwise be read as markup. The space after words such as \tab ends the control word and
// is not part of the text.
QString Escapar(const QString &texto)
{
    QString salida;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            salida += QLatin1Char('\\') + c;
        else if (u == '\t')
            salida += QStringLiteral("\\tab ");
        else if (u == 0x2028 || u == '\n')
            salida += QStringLiteral("\\line ");
        else if (u == 0xFFFC)
            continue; // an object's place holder; pictures are written on their own
        else if (u < 0x80)
            salida += c;
        else
            salida += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return salida;
}

// A twip is a twentieth of a point: 36 points give 720.
int Twips(qreal puntos)
{
    return qRound(puntos * 20);
}

// Writes one document. The body is built before the font and colour tables, because fuente and
// color fill those lists as the fragments ask for them; the pieces are put in RTF order only at
// the end.
class Escritor
{
public:
    explicit Escritor(const QTextDocument &documento) : documento_(documento) {}

    QString escribir()
    {
        QString cuerpo;
        bool primero = true;
        for (QTextBlock b = documento_.begin(); b.isValid(); b = b.next()) {
            // The break goes between paragraphs, so the last one is not followed by an empty one.
            if (!primero)
                cuerpo += QStringLiteral("\\par\n");
            primero = false;
            cuerpo += parrafo(b);
            for (auto it = b.begin(); !it.atEnd(); ++it)
                cuerpo += fragmento(it.fragment());
        }
        QString tablaFuentes = QStringLiteral("{\\fonttbl");
        // The position in the list is the number the body used after \f, so the order must not
        // change.
        for (int i = 0; i < fuentes_.size(); ++i)
            tablaFuentes += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(Escapar(fuentes_[i]));
        tablaFuentes += QLatin1Char('}');
        QString tablaColores = QStringLiteral("{\\colortbl ;");
        for (const QColor &c : std::as_const(colores_))
            tablaColores += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        tablaColores += QLatin1Char('}');
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0") + tablaFuentes + tablaColores + QLatin1Char('\n')
            + cuerpo + QStringLiteral("}\n");
    }

private:
    // Returns the number of the family, adding it on first use; a repeated family keeps its
    // number.
    int fuente(const QString &familia)
    {
        if (!fuentes_.contains(familia))
            fuentes_ << familia;
        return int(fuentes_.indexOf(familia));
    }

    int color(const QColor &c)
    {
        // QColor compares the colour model too, so converting to RGB lets the same colour given in
        // another model share an entry.
        const QColor opaco = c.toRgb();
        if (!colores_.contains(opaco))
            colores_ << opaco;
        return int(colores_.indexOf(opaco)) + 1; // entry 0 is the automatic colour
    }

    QString parrafo(const QTextBlock &b)
    {
        const QTextBlockFormat f = b.blockFormat();
        // \pard clears what the previous paragraph set, so only the settings that differ from the
        // default need writing, and left alignment gets no word.
        QString s = QStringLiteral("\\pard");
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            s += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight)
            s += QStringLiteral("\\qr");
        else if (a & Qt::AlignJustify)
            s += QStringLiteral("\\qj");
        if (f.textIndent() != 0)
            s += QStringLiteral("\\fi%1").arg(Twips(f.textIndent()));
        if (f.leftMargin() != 0)
            s += QStringLiteral("\\li%1").arg(Twips(f.leftMargin()));
        if (f.rightMargin() != 0)
            s += QStringLiteral("\\ri%1").arg(Twips(f.rightMargin()));
        // 240 stands for single spacing when \slmult1 is set, so a line height of 150 percent
        // gives \sl360.
        if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() != 100)
            s += QStringLiteral("\\sl%1\\slmult1").arg(qRound(240 * f.lineHeight() / 100));
        // Decimal lists are written as numbering; a list of another style becomes a bulleted one.
        if (const QTextList *lista = b.textList()) {
            if (lista->format().style() == QTextListFormat::ListDecimal)
                s += QStringLiteral("{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}");
            else
                s += QStringLiteral("{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb \\u8226?}}");
        }
        return s + QLatin1Char(' ');
    }

    // Each piece of text gets a group of its own that starts from \plain, so its look ends at the
    // closing brace and does not reach the next piece.
    QString fragmento(const QTextFragment &fr)
    {
        const QTextCharFormat f = fr.charFormat();
        if (f.isImageFormat())
            return imagen(f.toImageFormat());
        QString s = QStringLiteral("{\\plain");
        // Only the first family is written; the alternatives after it are dropped.
        const QStringList familias = f.fontFamilies().toStringList();
        if (!familias.isEmpty())
            s += QStringLiteral("\\f%1").arg(fuente(familias.first()));
        // RTF counts sizes in half points, so 10.5 points give \fs21. A size that was not set
        // reads as 0 and is left out.
        if (f.fontPointSize() > 0)
            s += QStringLiteral("\\fs%1").arg(qRound(f.fontPointSize() * 2));
        if (f.fontWeight() > QFont::Normal)
            s += QStringLiteral("\\b");
        if (f.fontItalic())
            s += QStringLiteral("\\i");
        if (f.underlineStyle() == QTextCharFormat::WaveUnderline)
            s += QStringLiteral("\\ulwave");
        else if (f.fontUnderline())
            s += QStringLiteral("\\ul");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            s += QStringLiteral("\\super");
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            s += QStringLiteral("\\sub");
        // Colours are written only when set on the text; otherwise the reader's automatic colour
        // applies.
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            s += QStringLiteral("\\cf%1").arg(color(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush))
            s += QStringLiteral("\\highlight%1").arg(color(f.background().color()));
        // The space closes the last control word, so a space at the start of the text itself is
        // kept.
        return s + QLatin1Char(' ') + Escapar(fr.text()) + QLatin1Char('}');
    }

    QString imagen(const QTextImageFormat &f)
    {
        // The picture is looked up among the document's resources by its name; if none is found,
        // nothing is written for it.
        const QImage img = documento_.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        if (img.isNull())
            return {};
        // Whatever its source format, the picture is encoded again as PNG in memory and written as
        // hexadecimal digits, with its size in pixels.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\n").arg(img.width()).arg(img.height())
            + QString::fromLatin1(png.toHex()) + QStringLiteral("}");
    }

    // Held by reference, so the document must outlive the writer.
    const QTextDocument &documento_;
    QStringList fuentes_;
    QList<QColor> colores_;
};

} // namespace

bool EsRtf(const QString &texto)
{
    // White space before the opening brace is ignored.
    return texto.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString EscribirRtf(const QTextDocument &documento)
{
    // A new writer for each call starts with empty font and colour lists.
    return Escritor(documento).escribir();
}
