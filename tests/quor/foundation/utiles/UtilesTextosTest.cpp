/*
 * Checks small text helpers: padding, line breaking, cleaning of names, case changes and code
 * lookups. Each function is called directly with literals and no state is shared. Several look
 * alike but differ in what they keep or cut, and the cases are chosen to show that.
 */
#include "quor/foundation/utiles/UtilesTextos.h"

#include <gtest/gtest.h>

TEST(UtilesTextos, PaddingAndWidths)
{
    EXPECT_EQ(CompletarCeros("42", 5), "00042");
    // Padding never shortens a text that is already longer; AjustarAncho does cut it.
    EXPECT_EQ(CompletarCeros("123456", 3), "123456");
    EXPECT_EQ(CompletarBlancos("42", 4), "  42");
    EXPECT_EQ(AjustarAncho("abcdef", 4), "abcd");
    EXPECT_EQ(AjustarAncho("ab", 4), "ab  ");
    EXPECT_EQ(SoloDigitos("20-12345678-6 x"), "20123456786");
}

TEST(UtilesTextos, PartirLineasBreaksAtBlanks)
{
    // "uno dos" has 7 characters and " tres" would make 12, over the limit of 10, so the blank
    // becomes a \r. A word longer than the width is cut, and a width of 0 turns breaking off.
    EXPECT_EQ(PartirLineas("uno dos tres cuatro", 10), "uno dos\rtres\rcuatro");
    EXPECT_EQ(PartirLineas("corto", 10), "corto");
    EXPECT_EQ(PartirLineas("abcdefghijkl", 5), "abcde\rfghij\rkl");
    EXPECT_EQ(PartirLineas("sin ancho", 0), "sin ancho");
}

TEST(UtilesTextos, CleaningForFileNamesAndQuotes)
{
    EXPECT_EQ(QuitarComillas("O'Higgins \"A\""), "OHiggins A");
    // The backslash stays because it separates folders in a path; the file-name version below
    // removes it.
    EXPECT_EQ(QuitarCaracteresRuta("a\"*/:<>?|\\b"), "a\\b");
    EXPECT_EQ(QuitarCaracteresArchivo("Pérez / García: \"3ºB\"?\\"), "Pérez  García 3ºB");
    EXPECT_EQ(ReemplazarCaracteresArchivo("a.b/c:d*e\"f<g>h?i|j\\k"), "a-b-c-d-e-f-g-h-i-j\\k");
}

TEST(UtilesTextos, CaseWithAccents)
{
    EXPECT_EQ(MayusculasAcentos("peña ñandú güemes àx"), "PEÑA ÑANDÚ GÜEMES àX");
    EXPECT_EQ(PrimeraMayuscula("JOSÉ PÉREZ"), "José pérez");
    // An accented first letter is lowered with the rest and not raised again.
    EXPECT_EQ(PrimeraMayuscula("ÁNGEL"), "ángel");
    EXPECT_EQ(PrimeraMayuscula(""), "");
}

TEST(UtilesTextos, CodeListsAndDocumentTypes)
{
    const QStringList lista = {"001 Edificio Centro", "12"};
    EXPECT_EQ(CodigoDeLista(0, lista), "001");
    EXPECT_EQ(CodigoDeLista(1, lista), "12");
    EXPECT_EQ(CodigoDeLista(2, lista), "");
    EXPECT_EQ(CodigoDeLista(-1, lista), "");
    EXPECT_EQ(IndiceTipoDocumento(80), 0);
    EXPECT_EQ(IndiceTipoDocumento(96), 4);
    EXPECT_EQ(IndiceTipoDocumento(99), 5);
    // An unlisted type gives -1, which cannot be confused with position 0.
    EXPECT_EQ(IndiceTipoDocumento(81), -1);
}
