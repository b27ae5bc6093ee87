/*
 * Checks the tax number's check digit, the messages about it, and the shape of e-mail addresses.
 * ValidarCUIT returns the verdict and also hands back the digit it worked out, which VerificarCUIT
 * can use to suggest the right number. Messages are captured by ScriptedAnswers, so no window
 * opens.
 */
#include "quor/foundation/utiles/UtilesValidaciones.h"

#include "platform/ui/ScriptedAnswers.h"

#include <gtest/gtest.h>

TEST(UtilesValidaciones, CheckDigitOfTheTaxNumber)
{
    int digito = -1;
    // With the usual weights 5 4 3 2 7 6 5 4 3 2, the body 20-12345678 adds up to 148; the
    // remainder by 11 is 5, and 11 - 5 gives 6.
    EXPECT_TRUE(ValidarCUIT("20-12345678-6", digito));
    EXPECT_EQ(digito, 6);
    EXPECT_FALSE(ValidarCUIT("20-12345678-5", digito));
    EXPECT_EQ(digito, 6);
    // Only the first eleven digits count.
    EXPECT_TRUE(ValidarCUIT("20 12345678 6 9", digito));
    EXPECT_FALSE(ValidarCUIT("20123456", digito));
    // A remainder of 1 asks for 10: no number of this body is valid.
    EXPECT_FALSE(ValidarCUIT("20-00000001-0", digito));
    EXPECT_EQ(digito, 10);
}

TEST(UtilesValidaciones, VerificarCUITTellsTheRightNumber)
{
    ui::ScriptedAnswers respuestas;
    VerificarCUIT("20-12345678-6");
    VerificarCUIT("20-12345678-5");
    // No digit fits this body, so the message ends without a suggestion.
    VerificarCUIT("20-00000001-0");
    ASSERT_EQ(respuestas.messages().size(), 3);
    EXPECT_EQ(respuestas.messages()[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(respuestas.messages()[0].text, "El CUIT es correcto.");
    EXPECT_EQ(respuestas.messages()[1].kind, ui::MessageKind::Error);
    EXPECT_EQ(respuestas.messages()[1].text,
              "El dígito verificador no corresponde al CUIT ingresado. \r"
              "El número de CUIT correcto sería: 20-12345678-6");
    EXPECT_EQ(respuestas.messages()[2].text,
              "El dígito verificador no corresponde al CUIT ingresado. ");
}

TEST(UtilesValidaciones, EmailAddresses)
{
    const struct {
        const char *email;
        bool valido;
    } casos[] = {{"ab@cd.com", true}, {"juan.perez_1@mail-x.com.ar", true}, {"a@b.co", false},
                 {"@cd.com", false}, {"ab@cdcom", false}, {"ab@cd.c", false},
                 {"ab@cd@e.com", false}, {"ab cd@ef.com", false}, {"abcd.com", false},
                 {"ñu@cd.com", false}};
    for (const auto &caso : casos)
        EXPECT_EQ(ValidarEmail(QString::fromUtf8(caso.email)), caso.valido) << caso.email;
    // This checks characters only, so an empty text passes; ValidarEmail also looks at the
    // structure.
    EXPECT_TRUE(CaracteresEmailValidos(""));
}
