/*
 * Shows each kind of message box with scripted answers in place of a user, then inspects what was
 * recorded. The ScriptedAnswers object has to exist before the first message, since it both
 * replies and keeps the kind, title, text and buttons. The last test turns to the busy cursor and
 * needs no script.
 */
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/ScriptedAnswers.h"

#include <gtest/gtest.h>

TEST(UtilesMensajes, EachBoxHasItsTitleAndButtons)
{
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(MensajeAdvertencia("a"), 1);
    EXPECT_EQ(MensajeInformacion("b"), 1);
    EXPECT_EQ(MensajeError("c"), 1);
    MensajeConfirmacion("d");

    const struct {
        ui::MessageKind tipo;
        const char *titulo;
    } esperados[] = {{ui::MessageKind::Warning, "Atención"},
                     {ui::MessageKind::Information, "Información"},
                     {ui::MessageKind::Error, "Error"},
                     {ui::MessageKind::Confirmation, "Confirmar"}};
    // Stops the test if a box is missing, because the loop below indexes four records.
    ASSERT_EQ(respuestas.messages().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(respuestas.messages()[i].kind, esperados[i].tipo);
        EXPECT_EQ(respuestas.messages()[i].title, QString::fromUtf8(esperados[i].titulo));
    }
    ASSERT_EQ(respuestas.messages()[0].buttons.size(), 1);
    EXPECT_EQ(respuestas.messages()[0].buttons[0].text, "Aceptar");
    // The confirmation was shown last, so last() holds its two buttons.
    const QList<ui::MessageButton> siNo = respuestas.last().buttons;
    ASSERT_EQ(siNo.size(), 2);
    EXPECT_EQ(siNo[0].text, "&Si");
    EXPECT_EQ(siNo[1].text, "&No");
}

TEST(UtilesMensajes, ConfirmationIsSixOnlyForYes)
{
    // The answers are used in this order, one for each question. The Cancel case checks only that
    // the result is not 6, the value that stands for yes.
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel});
    EXPECT_EQ(MensajeConfirmacion("¿Desea borrar este registro?"), 6);
    EXPECT_EQ(MensajeConfirmacion("¿Desea borrar este registro?"), 7);
    EXPECT_NE(MensajeConfirmacion("¿Desea borrar este registro?"), 6);
    EXPECT_EQ(respuestas.last().escapeAnswer, ui::Answer::No);
}

// Every caller acts only on "Si": Enter answers "No", so a question never deletes nor overwrites
// anything the user did not choose to.
TEST(UtilesMensajes, EnterAnswersNo)
{
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(MensajeConfirmacion("¿Está seguro de querer borrar este registro?"), 7);
    EXPECT_EQ(respuestas.last().defaultAnswer, ui::Answer::No);
}

TEST(UtilesMensajes, CursorEsperaIsASwitch)
{
    CursorEspera(true);
    // Two switches on are undone by one off: the calls are not counted, so a repeated true cannot
    // leave the cursor busy.
    CursorEspera(true);
    EXPECT_TRUE(ui::BusyCursor::isBusy());
    CursorEspera(false);
    EXPECT_FALSE(ui::BusyCursor::isBusy());
}
