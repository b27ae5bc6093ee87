/*
 * Fills notes whose places are written as names in braces and compares the result with the
 * expected text. Llenado runs plain text through LlenarVariables with the values of Carta, and the
 * format test runs a document built by cursor to see which character format the value takes.
 */
#include "quor/collections/morosos/VariablesDeNota.h"
#include "quor/foundation/utiles/TDiccio.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TDiccio Carta()
{
    TDiccio d;
    d.Agregar(q("TOTAL"), q("  1,020.00"));
    d.Agregar(q("TOTAL_LETRAS"), q("mil veinte"));
    d.Agregar(q("VENCIMIENTO"), q("09/04/2026"));
    d.Agregar(q("PROPIETARIOS.NOMBRE"), q("{PROPIETARIOS.NOMBRE}"));
    // An empty value counts as no value: its place stays as written and stops the rest of its
    // line.
    d.Agregar(q("VACIA"), QString());
    return d;
}

QString Llenado(const QString &texto)
{
    QTextDocument documento;
    documento.setPlainText(texto);
    LlenarVariables(documento, Carta());
    return documento.toPlainText();
}

TEST(VariablesDeNota, CadaLineaSeLlenaHastaElPrimerNombreSinValor)
{
    // Filling goes left to right, and a line stops at the first place it can't fill, so
    // {VENCIMIENTO} is filled before {XYZ} but not after it. The next line starts afresh, and
    // names match in either case.
    const std::pair<const char *, const char *> casos[] = {
        {"Total adeudado: {TOTAL} ({total_letras})", "Total adeudado:   1,020.00 (mil veinte)"},
        {"{XYZ} vence el {VENCIMIENTO}", "{XYZ} vence el {VENCIMIENTO}"},
        {"vence el {VENCIMIENTO} {XYZ}", "vence el 09/04/2026 {XYZ}"},
        {"{Vencimiento} y otra vez {VENCIMIENTO}", "09/04/2026 y otra vez 09/04/2026"},
        {"{VACIA} {TOTAL}", "{VACIA} {TOTAL}"},
        {"} {TOTAL}", "} {TOTAL}"},
        {"{TOTAL", "{TOTAL"},
        // A value that holds its own place would refill the line for ever.
        {"Sr. {PROPIETARIOS.NOMBRE}", "Sr. {PROPIETARIOS.NOMBRE}"},
        {"{XYZ}\nvence el {VENCIMIENTO}\n{TOTAL_LETRAS}", "{XYZ}\nvence el 09/04/2026\nmil veinte"},
    };
    for (const auto &[modelo, carta] : casos)
        EXPECT_EQ(Llenado(q(modelo)), q(carta)) << modelo;
}

TEST(VariablesDeNota, ElValorTomaElFormatoDelLugar)
{
    QTextDocument documento;
    QTextCursor cursor(&documento);
    cursor.insertText(q("Debe "));
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    cursor.insertText(q("{TOTAL}"), negrita);
    cursor.insertText(q(" pesos"), QTextCharFormat());
    LlenarVariables(documento, Carta());
    ASSERT_EQ(documento.toPlainText(), q("Debe   1,020.00 pesos"));
    // A cursor reports the format of the character before it, hence the + 1 to ask about the one
    // at `posicion`.
    const auto pesoEn = [&](int posicion) {
        QTextCursor c(&documento);
        c.setPosition(posicion + 1);
        return c.charFormat().fontWeight();
    };
    // "Debe " takes positions 0 to 4 and the ten characters of the value 5 to 14, so 5 and 14 are
    // its two ends.
    EXPECT_EQ(pesoEn(5), QFont::Bold);
    EXPECT_EQ(pesoEn(14), QFont::Bold);
    EXPECT_NE(pesoEn(16), QFont::Bold);
    EXPECT_NE(pesoEn(3), QFont::Bold);
}

} // namespace
