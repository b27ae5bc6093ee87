// The reader half of Rtf.h: a tokenizer over groups, each group with its own character state.
#include "quor/foundation/editor/Rtf.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <optional>

namespace {

// The bytes 0x80-0x9F of Windows-1252 that differ from Latin-1.
QChar Cp1252(int byte)
{
    // The codes that Windows-1252 leaves unassigned, such as 0x81, stand for themselves.
    static const char16_t altos[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F,
                                       0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    // The range test must come before the index, as there are only 32 entries: 0x93 takes entry
    // 19, the curly quote 0x201C, while 0xE9 passes through unchanged.
    return byte >= 0x80 && byte < 0xA0 ? QChar(altos[byte - 0x80]) : QChar(byte);
}

// Where the characters of a group go: the document, the font table, the colour table, the image's
// hex digits, or nowhere for the last two. Numeracion still reads control words for the list
// style.
enum class Destino { Texto, Fuentes, Colores, Imagen, Numeracion, Omitir };

// State that braces save and restore. An inner group starts as a copy of the outer one, and its
// changes vanish when it closes.
struct Grupo {
    Destino destino = Destino::Texto;
    QTextCharFormat caracter;
    int saltoUnicode = 1; // characters after \uN that stand in for it
};

// Paragraph state, kept outside Grupo: closing a brace does not undo it, only \pard resets it.
// That is how a list style set inside a \pn group still applies to the text after that group.
struct Parrafo {
    QTextBlockFormat formato;
    std::optional<QTextListFormat::Style> lista;
};

// Reads the text once from left to right. leer() handles braces and plain characters and gives
// each backslash to controlar(), which cuts out the control word for palabraDeControl(); texto()
// routes characters by the group's destination. Body text waits in corridas_ until
// terminarParrafo() writes it, because the paragraph's format is final only when the paragraph
// ends. An instance is good for one reading, since its tables and counters are not reset.
class Lector
{
public:
    Lector(const QString &texto, QTextDocument &documento) : texto_(texto), documento_(documento) {}

    bool leer()
    {
        QList<Grupo> pila;
        Grupo actual;
        int saltar = 0; // characters still to skip after a \u escape
        QTextCursor cursor(&documento_);
        cursor_ = &cursor;
        for (pos_ = 0; pos_ < texto_.size();) {
            const QChar c = texto_[pos_];
            if (c == QLatin1Char('{')) {
                pila << actual;
                ++pos_;
            } else if (c == QLatin1Char('}')) {
                if (pila.isEmpty())
                    return false;
                cerrarGrupo(actual);
                actual = pila.takeLast();
                ++pos_;
                if (pila.isEmpty())
                    break;
            } else if (c == QLatin1Char('\\')) {
                controlar(actual, saltar);
            } else {
                ++pos_;
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                    continue;
                if (saltar > 0) {
                    --saltar;
                    continue;
                }
                texto(actual, c);
            }
        }
        if (!pila.isEmpty())
            return false;
        terminarParrafo(false);
        return true;
    }

private:
    void controlar(Grupo &g, int &saltar)
    {
        ++pos_;
        if (pos_ >= texto_.size())
            return;
        const QChar c = texto_[pos_];
        if (!c.isLetter()) {
            ++pos_;
            if (c == QLatin1Char('\'')) {
                const int byte = texto_.mid(pos_, 2).toInt(nullptr, 16);
                pos_ += 2;
                if (saltar > 0)
                    --saltar;
                else
                    texto(g, Cp1252(byte));
            } else if (c == QLatin1Char('*')) {
                // A known destination word right after \* overrides this, as palabraDeControl()
                // tests those first: {\*\pn becomes Numeracion, while an unknown word leaves the
                // group in Omitir.
                if (g.destino == Destino::Texto)
                    g.destino = Destino::Omitir; // an optional destination we may not know
                // Returns before the reset below, so that the next control still sees the mark.
                asterisco_ = true;
                return;
            } else if (c == QLatin1Char('~')) {
                texto(g, QChar(0xA0));
            } else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
                texto(g, c);
            }
            asterisco_ = false;
            return;
        }
        const qsizetype inicio = pos_;
        while (pos_ < texto_.size() && texto_[pos_].isLetter())
            ++pos_;
        const QString palabra = texto_.mid(inicio, pos_ - inicio);
        std::optional<int> numero;
        const qsizetype inicioNumero = pos_;
        // The parameter may be negative, as in \fi-360; a lone minus sign or a number beyond int
        // becomes 0, because toInt() fails to 0.
        if (pos_ < texto_.size() && (texto_[pos_] == QLatin1Char('-') || texto_[pos_].isDigit())) {
            ++pos_;
            while (pos_ < texto_.size() && texto_[pos_].isDigit())
                ++pos_;
            numero = texto_.mid(inicioNumero, pos_ - inicioNumero).toInt();
        }
        // One space ends the word and belongs to it; a second one is text.
        if (pos_ < texto_.size() && texto_[pos_] == QLatin1Char(' '))
            ++pos_;
        palabraDeControl(g, palabra, numero, saltar);
        asterisco_ = false;
    }

    void palabraDeControl(Grupo &g, const QString &w, std::optional<int> n, int &saltar)
    {
        // A word without a number counts as 1, which is why \b switches bold on and \b0 off.
        const int valor = n.value_or(1);
        // Destinations.
        if (w == QLatin1String("fonttbl")) { g.destino = Destino::Fuentes; return; }
        // The table often opens with a bare semicolon; colorVacio_ lets texto() store it as an
        // invalid colour, so that index 0 means automatic.
        if (w == QLatin1String("colortbl")) { g.destino = Destino::Colores; colorPendiente_ = QColor(0, 0, 0); colorVacio_ = true; return; }
        if (w == QLatin1String("pict")) { g.destino = Destino::Imagen; hex_.clear(); return; }
        if (w == QLatin1String("pn") && asterisco_) { g.destino = Destino::Numeracion; return; }
        if (w == QLatin1String("stylesheet") || w == QLatin1String("info") || w == QLatin1String("pntext")
            || w == QLatin1String("header") || w == QLatin1String("footer") || w == QLatin1String("listtable")
            || w == QLatin1String("listoverridetable") || w == QLatin1String("listtext")) {
            g.destino = Destino::Omitir;
            return;
        }
        switch (g.destino) {
        case Destino::Fuentes:
            if (w == QLatin1String("f"))
                fuenteActual_ = valor;
            return;
        case Destino::Colores:
            if (w == QLatin1String("red")) { colorPendiente_.setRed(valor); colorVacio_ = false; }
            else if (w == QLatin1String("green")) { colorPendiente_.setGreen(valor); colorVacio_ = false; }
            else if (w == QLatin1String("blue")) { colorPendiente_.setBlue(valor); colorVacio_ = false; }
            return;
        case Destino::Numeracion:
            if (w == QLatin1String("pnlvlblt"))
                parrafo_.lista = QTextListFormat::ListDisc;
            else if (w == QLatin1String("pndec"))
                parrafo_.lista = QTextListFormat::ListDecimal;
            return;
        case Destino::Imagen:
        case Destino::Omitir:
            return;
        case Destino::Texto:
            break;
        }
        QTextCharFormat &f = g.caracter;
        QTextBlockFormat &p = parrafo_.formato;
        if (w == QLatin1String("par")) terminarParrafo(true);
        else if (w == QLatin1String("line")) texto(g, QChar(0x2028));
        else if (w == QLatin1String("tab")) texto(g, QLatin1Char('\t'));
        else if (w == QLatin1String("u")) { texto(g, QChar(char16_t(quint16(qint16(valor))))); saltar = g.saltoUnicode; }
        else if (w == QLatin1String("uc")) g.saltoUnicode = valor;
        else if (w == QLatin1String("pard")) parrafo_ = Parrafo{};
        else if (w == QLatin1String("plain")) f = QTextCharFormat();
        else if (w == QLatin1String("ql")) p.setAlignment(Qt::AlignLeft);
        else if (w == QLatin1String("qc")) p.setAlignment(Qt::AlignHCenter);
        else if (w == QLatin1String("qr")) p.setAlignment(Qt::AlignRight);
        else if (w == QLatin1String("qj")) p.setAlignment(Qt::AlignJustify);
        else if (w == QLatin1String("fi")) p.setTextIndent(valor / 20.0);
        else if (w == QLatin1String("li")) p.setLeftMargin(valor / 20.0);
        else if (w == QLatin1String("ri")) p.setRightMargin(valor / 20.0);
        else if (w == QLatin1String("sl") && valor > 0) p.setLineHeight(valor * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (w == QLatin1String("b")) f.setFontWeight(valor ? QFont::Bold : QFont::Normal);
        else if (w == QLatin1String("i")) f.setFontItalic(valor != 0);
        else if (w == QLatin1String("ul")) f.setUnderlineStyle(valor ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        else if (w == QLatin1String("ulwave")) f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        else if (w == QLatin1String("ulnone")) f.setUnderlineStyle(QTextCharFormat::NoUnderline);
        else if (w == QLatin1String("super")) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (w == QLatin1String("sub")) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (w == QLatin1String("nosupersub")) f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        else if (w == QLatin1String("fs") && valor > 0) f.setFontPointSize(valor / 2.0);
        else if (w == QLatin1String("f") && fuentes_.contains(valor)) f.setFontFamilies({fuentes_.value(valor)});
        else if (w == QLatin1String("cf")) color(f, valor, true);
        else if (w == QLatin1String("highlight") || w == QLatin1String("chcbpat") || w == QLatin1String("cb")) color(f, valor, false);
    }

    void color(QTextCharFormat &f, int indice, bool letra)
    {
        // Index 0, an index past the table and an empty entry all mean automatic; the property is
        // then cleared, not set to black, so the document's default shows. The range tests must
        // stand before the lookup.
        const bool automatico = indice <= 0 || indice >= colores_.size() || !colores_[indice].isValid();
        if (letra && automatico)
            f.clearForeground();
        else if (letra)
            f.setForeground(colores_[indice]);
        else if (automatico)
            f.clearBackground();
        else
            f.setBackground(colores_[indice]);
    }

    void texto(Grupo &g, QChar c)
    {
        switch (g.destino) {
        case Destino::Texto:
            corridas_ << Corrida{QString(c), g.caracter, {}};
            return;
        case Destino::Fuentes:
            if (c == QLatin1Char(';'))
                fuentes_.insert(fuenteActual_, nombreFuente_.trimmed()), nombreFuente_.clear();
            else
                nombreFuente_ += c;
            return;
        case Destino::Colores:
            if (c == QLatin1Char(';')) {
                // The position in the list is the colour's index, so empty entries are stored too:
                // ;\red255; gives automatic at 0 and red at 1.
                colores_ << (colorVacio_ ? QColor() : colorPendiente_);
                colorPendiente_ = QColor(0, 0, 0);
                colorVacio_ = true;
            }
            return;
        case Destino::Imagen:
            if (c.isLetterOrNumber())
                hex_ += c;
            return;
        case Destino::Numeracion:
        case Destino::Omitir:
            return;
        }
    }

    void cerrarGrupo(const Grupo &g)
    {
        if (g.destino != Destino::Imagen)
            return;
        const QImage img = QImage::fromData(QByteArray::fromHex(hex_.toLatin1()));
        hex_.clear();
        if (img.isNull())
            return;
        const QString nombre = QStringLiteral("rtf-imagen-%1").arg(++imagenes_);
        documento_.addResource(QTextDocument::ImageResource, QUrl(nombre), img);
        QTextImageFormat f;
        f.setName(nombre);
        f.setWidth(img.width());
        f.setHeight(img.height());
        corridas_ << Corrida{{}, {}, f};
    }

    void terminarParrafo(bool porPar)
    {
        // At the end of the text an empty rest adds no paragraph: {\rtf1 a\par} gives one block,
        // not two. An empty document still gets its single one, as parrafos_ is 0.
        if (!porPar && corridas_.isEmpty() && parrafos_ > 0)
            return;
        if (parrafos_ > 0)
            cursor_->insertBlock();
        ++parrafos_;
        // Replaces the format that insertBlock() copied, list membership included, so the list is
        // joined again below.
        cursor_->setBlockFormat(parrafo_.formato);
        if (parrafo_.lista) {
            // Neighbouring paragraphs of one style share a list, so the numbers run on; a plain
            // paragraph sets lista_ to null and the next list begins at 1.
            if (lista_ && lista_->format().style() == *parrafo_.lista) {
                lista_->add(cursor_->block());
            } else {
                QTextListFormat formato;
                formato.setStyle(*parrafo_.lista);
                if (*parrafo_.lista == QTextListFormat::ListDecimal)
                    formato.setNumberSuffix(QStringLiteral("."));
                lista_ = cursor_->createList(formato);
            }
        } else {
            lista_ = nullptr;
        }
        for (const Corrida &c : std::as_const(corridas_)) {
            if (!c.imagen.name().isEmpty())
                cursor_->insertImage(c.imagen);
            else
                cursor_->insertText(c.texto, c.formato);
        }
        corridas_.clear();
    }

    struct Corrida {
        QString texto;
        QTextCharFormat formato;
        QTextImageFormat imagen;
    };

    // A reference: the string must outlive the reader, as it does in LeerRtf().
    const QString &texto_;
    QTextDocument &documento_;
    QTextCursor *cursor_ = nullptr;
    qsizetype pos_ = 0;
    bool asterisco_ = false;
    QHash<int, QString> fuentes_;
    int fuenteActual_ = 0;
    QString nombreFuente_;
    QList<QColor> colores_;
    QColor colorPendiente_;
    bool colorVacio_ = true;
    QString hex_;
    int imagenes_ = 0;
    Parrafo parrafo_;
    QList<Corrida> corridas_;
    int parrafos_ = 0;
    QTextList *lista_ = nullptr;
};

// Whether every group opened closes, the outermost one last (escaped braces do not count).
bool GruposCerrados(const QString &rtf)
{
    int abiertos = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == QLatin1Char('\\'))
            ++i;
        else if (rtf[i] == QLatin1Char('{'))
            ++abiertos;
        else if (rtf[i] == QLatin1Char('}') && (--abiertos < 0 || (abiertos == 0 && i + 1 < rtf.size())))
            return false;
    }
    return abiertos == 0;
}

} // namespace

bool LeerRtf(const QString &texto, QTextDocument &documento)
{
    // Trimming matters: GruposCerrados() accepts nothing after the last brace, not even a line
    // break.
    const QString rtf = texto.trimmed();
    // Both checks come before clear(), so text refused here leaves the document untouched. {a}b is
    // refused because the count reaches 0 before the end, and {a because it never does.
    if (!EsRtf(rtf) || !GruposCerrados(rtf))
        return false;
    documento.clear();
    return Lector(rtf, documento).leer();
}
