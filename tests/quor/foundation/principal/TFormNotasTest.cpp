/*
 * Tests the note window by itself, then the notes the main window keeps: their limit of 100, their
 * closing, and their storing and loading. The first two tests need no database and send mouse
 * events or call the formatting methods directly. The others run over a test data folder. Closing
 * the main window writes its notes and closes the tables, so a test must reopen them before it
 * reads or loads what was stored.
 */
#include "quor/foundation/principal/TFormNotas.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/principal/NotasDelEquipo.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Takes a screen position and works out the local one on each call, because the grip moves with
// the corner while the note is resized. The event is handled before sendEvent returns, so sizes
// can be checked at once.
void Raton(QWidget *w, QEvent::Type tipo, const QPoint &global, Qt::MouseButtons botones)
{
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent evento(tipo, QPointF(local), QPointF(global), Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &evento);
}

TEST(TFormNotas, TheGripResizesFreelyAndSettlesAtTheMinimumOnRelease)
{
    // Declared before the note, so the note is destroyed first and leaves its parent's list of
    // children. In the other order the parent would delete an object that lives on the stack.
    QWidget duenio;
    TFormNotas nota(&duenio);
    nota.move(100, 100);
    nota.resize(300, 260);
    nota.show();
    const QPoint inicio = nota.Grip->mapToGlobal(QPoint(2, 2));
    Raton(nota.Grip, QEvent::MouseButtonPress, inicio, Qt::LeftButton);
    Raton(nota.Grip, QEvent::MouseMove, inicio - QPoint(200, 160), Qt::LeftButton);
    // 300 - 200 and 260 - 160 both give 100, which is below the minimum: no limit applies while
    // the button is held.
    EXPECT_EQ(nota.size(), QSize(100, 100));
    // The writing area takes the height less 30: 100 - 30 = 70 here, and 200 - 30 = 170 after the
    // release.
    EXPECT_EQ(nota.PanelTexto->height(), 70);
    Raton(nota.Grip, QEvent::MouseButtonRelease, inicio - QPoint(200, 160), Qt::NoButton);
    EXPECT_EQ(nota.size(), QSize(250, 200));
    EXPECT_EQ(nota.PanelTexto->height(), 170);
    // A QRect's bottomRight is its last pixel inside, so a grip in the corner of a 250 by 200 note
    // ends at (249, 199).
    EXPECT_EQ(nota.Grip->geometry().bottomRight(), QPoint(249, 199));
}

TEST(TFormNotas, SchemesColourTheWritingAreaAndTheGripAndKeysFormatTheText)
{
    QWidget duenio;
    TFormNotas nota(&duenio);
    nota.setColor(5); // "Amarillo": writing area $00C7FBFC, frame $00B6F7F8
    // The scheme's number has blue in its highest byte and red in its lowest, so C7FBFC becomes
    // red FC, green FB and blue C7.
    EXPECT_EQ(nota.PanelTexto->palette().color(QPalette::Window), QColor(0xFC, 0xFB, 0xC7));
    EXPECT_EQ(nota.Grip->palette().color(QPalette::Window), QColor(0xFC, 0xFB, 0xC7));
    EXPECT_EQ(nota.palette().color(QPalette::Window), QColor(0xF8, 0xF7, 0xB6));
    nota.setColor(9); // kept, but no colour changes
    EXPECT_EQ(nota.Color(), 9);
    EXPECT_EQ(nota.PanelTexto->palette().color(QPalette::Window), QColor(0xFC, 0xFB, 0xC7));

    const QList<QAction *> entradas = nota.PopupMenu1->actions();
    QStringList titulos;
    for (QAction *a : entradas)
        titulos << a->text();
    EXPECT_TRUE(titulos.contains(QStringLiteral("Rosa")));
    for (QAction *a : entradas)
        if (a->text() == QLatin1String("Rosa"))
            a->trigger();
    EXPECT_EQ(nota.Color(), 2);

    // Nothing is selected yet, so bold and colour apply to the text inserted next. The later call,
    // made with everything selected, has to change text that is already there.
    nota.AlternarNegrita();
    nota.PonerColorTexto(1);
    nota.RichEdit1->insertPlainText(QStringLiteral("urgente"));
    nota.RichEdit1->selectAll();
    EXPECT_EQ(nota.RichEdit1->currentCharFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(nota.RichEdit1->currentCharFormat().foreground().color(), QColor(Qt::red));
    nota.AlternarNegrita();
    EXPECT_EQ(nota.RichEdit1->currentCharFormat().fontWeight(), QFont::Normal);
}

class NotasDelMainTest : public ::testing::Test
{
protected:
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
};

TEST_F(NotasDelMainTest, TheHundredAndFirstNoteIsRefusedAndAClosedNoteLeavesTheList)
{
    TFormMain ventana;
    // Fills the list to its limit, so the next request is the first one refused. The scripted
    // answers start only after the loop and so count just that one message.
    for (int i = 0; i < 100; ++i)
        ventana.NuevaNota();
    ASSERT_EQ(ventana.Notas.size(), 100);
    EXPECT_EQ(ventana.Notas.last()->windowTitle(), QStringLiteral("Nota #100"));
    ui::ScriptedAnswers respuestas;
    ventana.NuevaNota();
    EXPECT_EQ(ventana.Notas.size(), 100);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Se alcanzó el límite de 100 notas."));

    TFormNotas *primera = ventana.Notas.first();
    // The pointer is used again below, so closing a note takes it off the list and hides it but
    // must not destroy it at once.
    primera->BtnCerrar->click();
    EXPECT_EQ(ventana.Notas.size(), 99);
    EXPECT_FALSE(primera->isVisible());
    ventana.Notas.first()->BtnNueva->click(); // "+" gives a new note again
    EXPECT_EQ(ventana.Notas.size(), 100);
}

TEST_F(NotasDelMainTest, OnlyOpenNotesWithTextAreStoredAndTheyComeBackWhereTheyWere)
{
    {
        TFormMain ventana;
        TFormMain *principal = &ventana;
        // Three notes cover the cases: one open and empty, one with text but closed, one open with
        // text. Only the last may be stored.
        TFormNotas *vacia = principal->NuevaNotaPropia();
        TFormNotas *cerrada = principal->NuevaNotaPropia();
        cerrada->AgregarLinea(QStringLiteral("Descartada"));
        cerrada->BtnCerrar->click();
        TFormNotas *guardada = principal->NuevaNotaPropia();
        guardada->AgregarLinea(QStringLiteral("Llamar al plomero"));
        guardada->move(321, 123);
        guardada->setColor(4);
        EXPECT_FALSE(vacia->TieneTexto());
        ventana.close();
    }
    ASSERT_TRUE(dm.Notitas->open());
    const QList<NotaGuardada> propias = LeerNotas(*dm.Notitas, NombrePC()).value();
    ASSERT_EQ(propias.size(), 1);
    EXPECT_EQ(propias[0].x, 321);
    EXPECT_EQ(propias[0].y, 123);

    // The first window's close() shut the tables, and the second needs them open to load the
    // notes.
    dm.AbrirTablas();
    TFormMain otra;
    otra.CargarNotas();
    ASSERT_EQ(otra.Notas.size(), 1);
    EXPECT_EQ(otra.Notas[0]->pos(), QPoint(321, 123));
    EXPECT_EQ(otra.Notas[0]->Color(), 4);
    EXPECT_TRUE(otra.Notas[0]->RichEdit1->toPlainText().contains(QStringLiteral("Llamar al plomero")));
}

// Notes stored for this computer that could not be read at start are told, and are not deleted
// unseen when the window closes: the notes opened meanwhile are stored beside them.
TEST_F(NotasDelMainTest, StoredNotesThatCouldNotBeReadAreKeptAtClosing)
{
    db::Error error;
    // Puts a note for this computer into the table before any window exists; it is the one that
    // must not get lost.
    ASSERT_TRUE(GuardarNotas(*dm.Notitas, {NotaGuardada{QStringLiteral("Pagar el gas"), 10, 20, 1}}, NombrePC(),
                             QStringLiteral("ana"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), true, error));
    {
        TFormMain ventana;
        {
            const ui::ScriptedAnswers respuestas;
            // The table is unreadable only while this object lives. The inner block ends before
            // the window closes, so loading fails but saving finds the table working again.
            const TablaQueNoSeLee fuera(dm.Notitas, QStringLiteral("Notitas"));
            ventana.CargarNotas();
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("No se pudieron leer las notas guardadas: ")));
        }
        EXPECT_TRUE(ventana.Notas.isEmpty());
        ventana.NuevaNotaPropia()->AgregarLinea(QStringLiteral("Llamar al plomero"));
        ventana.close();
    }
    ASSERT_TRUE(dm.Notitas->open());
    const QList<NotaGuardada> propias = LeerNotas(*dm.Notitas, NombrePC()).value();
    // Saving normally replaces this computer's notes. After a failed load it has to add instead,
    // so the old note comes first and the new one second.
    ASSERT_EQ(propias.size(), 2);
    EXPECT_TRUE(propias[0].texto.contains(QStringLiteral("Pagar el gas")));
    EXPECT_TRUE(propias[1].texto.contains(QStringLiteral("Llamar al plomero")));
}

} // namespace
