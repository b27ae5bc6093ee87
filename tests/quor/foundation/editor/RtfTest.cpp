/*
 * Checks the RTF writer and reader, mostly by writing a document, reading it into a second one and
 * comparing formats and text. Text from another program and damaged text go to the reader alone.
 */
#include "quor/foundation/editor/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

QTextCharFormat Formato(const QTextDocument &d, int bloque, int posicion = 1)
{
    QTextCursor c(d.findBlockByNumber(bloque));
    // A cursor reports the format of the character before it, so position 1 of a block describes
    // its first character.
    c.setPosition(c.block().position() + posicion);
    return c.charFormat();
}

TEST(Rtf, ARoundTripKeepsCharacterAndParagraphFormats)
{
    QTextDocument original;
    QTextCursor c(&original);
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    // The accented letter, the braces and the backslash all need escaping in RTF, so they show
    // whether the writer and the reader agree on it.
    c.insertText(QStringLiteral("Señor {propietario}\\"), negrita);
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    centrado.setLeftMargin(20);
    // A negative indent makes the first line start to the left of the others.
    centrado.setTextIndent(-8);
    centrado.setRightMargin(12);
    c.insertBlock(centrado);
    QTextCharFormat italicaRoja;
    italicaRoja.setFontItalic(true);
    italicaRoja.setForeground(QColor(200, 10, 30));
    italicaRoja.setFontPointSize(14);
    italicaRoja.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    italicaRoja.setBackground(QColor(Qt::yellow));
    c.insertText(QStringLiteral("Deuda\tvencida"), italicaRoja);
    QTextCharFormat supra;
    supra.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), supra);
    QTextBlockFormat derecha;
    derecha.setAlignment(Qt::AlignRight);
    derecha.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // The empty character format keeps the superscript of the previous text from passing into the
    // new paragraph.
    c.insertBlock(derecha, QTextCharFormat());
    c.insertText(QStringLiteral("Buenos Aires"));

    QTextDocument leido;
    ASSERT_TRUE(LeerRtf(EscribirRtf(original), leido));
    ASSERT_EQ(leido.blockCount(), 3);
    EXPECT_EQ(leido.toPlainText(), original.toPlainText());
    EXPECT_EQ(Formato(leido, 0).fontWeight(), QFont::Bold);
    const QTextBlockFormat p1 = leido.findBlockByNumber(1).blockFormat();
    EXPECT_TRUE(p1.alignment() & Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(p1.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(p1.textIndent(), -8);
    EXPECT_DOUBLE_EQ(p1.rightMargin(), 12);
    const QTextCharFormat f1 = Formato(leido, 1);
    EXPECT_TRUE(f1.fontItalic());
    // The bold of the first paragraph must not leak into the second.
    EXPECT_NE(f1.fontWeight(), QFont::Bold);
    EXPECT_EQ(f1.foreground().color(), QColor(200, 10, 30));
    EXPECT_EQ(f1.background().color(), QColor(Qt::yellow));
    EXPECT_DOUBLE_EQ(f1.fontPointSize(), 14);
    EXPECT_EQ(f1.underlineStyle(), QTextCharFormat::WaveUnderline);
    // "Deuda\tvencida" has 13 characters, so position 14 describes the "2" that follows it.
    EXPECT_EQ(Formato(leido, 1, 14).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    const QTextBlockFormat p2 = leido.findBlockByNumber(2).blockFormat();
    EXPECT_TRUE(p2.alignment() & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(p2.lineHeight(), 150);
}

TEST(Rtf, BulletsAndNumberingComeBackAsLists)
{
    QTextDocument original;
    QTextCursor c(&original);
    c.insertText(QStringLiteral("Orden del día"));
    c.insertBlock();
    QTextListFormat numeros;
    numeros.setStyle(QTextListFormat::ListDecimal);
    c.createList(numeros);
    c.insertText(QStringLiteral("Balance"));
    // A block inserted from inside a list becomes its next item, so no second createList is
    // needed.
    c.insertBlock();
    c.insertText(QStringLiteral("Presupuesto"));

    QTextDocument leido;
    ASSERT_TRUE(LeerRtf(EscribirRtf(original), leido));
    ASSERT_EQ(leido.blockCount(), 3);
    EXPECT_FALSE(leido.findBlockByNumber(0).textList());
    const QTextList *lista = leido.findBlockByNumber(1).textList();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->format().style(), QTextListFormat::ListDecimal);
    // Compares the list objects themselves: two separate lists of one item each would look alike
    // but restart the numbering.
    EXPECT_EQ(leido.findBlockByNumber(2).textList(), lista);
}

TEST(Rtf, ForeignRtfGivesItsParagraphsAndBrokenRtfIsRefused)
{
    const QString ajeno = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}{\\*\\generator Otro;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Alguien}}"
        "\\pard\\plain\\f0\\fs24 Primer p\\'e1rrafo\\par\\pard Segundo \\u8364? y {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt enlace}}\\par}");
    QTextDocument leido;
    ASSERT_TRUE(LeerRtf(ajeno, leido));
    EXPECT_EQ(leido.toPlainText(), QStringLiteral("Primer párrafo\nSegundo € y enlace"));
    EXPECT_EQ(Formato(leido, 0).fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));

    QTextDocument intacto;
    intacto.setPlainText(QStringLiteral("sin tocar"));
    // An unclosed group and text without an RTF header are both refused, and the document passed
    // in keeps what it had.
    EXPECT_FALSE(LeerRtf(QStringLiteral("{\\rtf1 abierto {\\b sin cerrar}"), intacto));
    EXPECT_FALSE(LeerRtf(QStringLiteral("texto llano"), intacto));
    EXPECT_EQ(intacto.toPlainText(), QStringLiteral("sin tocar"));
}

} // namespace
