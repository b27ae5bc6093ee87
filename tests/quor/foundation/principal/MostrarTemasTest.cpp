/*
 * Drives the themes dialog through MostrarTemas and checks what reaches the main window and the
 * globals TemaActual and ColorTitulo. Two themes are stored in a test folder, one without an image
 * and one with a small JPEG. The dialog is then used three times in a row: accept the second
 * theme, change things and cancel, accept theme 0. Each use starts from what the one before left,
 * so their order matters.
 */
#include "quor/foundation/principal/MostrarTemas.h"

#include "platform/db/Table.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/temas/TFormTemas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray Jpeg()
{
    QImage imagen(8, 6, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPG");
    return bytes;
}

void Tema(db::Table &temas, int id, const QString &nombre, const QByteArray &imagen)
{
    ASSERT_TRUE(temas.append());
    temas.fieldByName(QStringLiteral("ID"))->setValue(id);
    temas.fieldByName(QStringLiteral("NOMBRE"))->setValue(nombre);
    // Theme 0 is stored this way, with its IMAGEN field never assigned.
    if (!imagen.isEmpty())
        temas.fieldByName(QStringLiteral("IMAGEN"))->setValue(imagen);
    ASSERT_TRUE(temas.post());
}

// Shows the themes over `ventana`, runs `pasos` inside the dialog, then presses `boton`.
void Usar(TFormMain &ventana, TFormTemas &temas, const std::function<void()> &pasos, QPushButton *boton)
{
    // The timer is set before the dialog opens and fires once its event loop runs. The captured
    // references stay valid because MostrarTemas returns only after the button has closed the
    // dialog.
    QTimer::singleShot(0, &temas, [&] {
        pasos();
        boton->click();
    });
    MostrarTemas(ventana, temas);
}

TEST(MostrarTemas, AnAcceptedThemeBecomesTheDesktopAndThemeZeroClearsIt)
{
    CarpetaDePrueba carpeta;
    db::Table &temas = *carpeta.dm().TableTemas;
    Tema(temas, 0, QStringLiteral("Sin imagen"), {});
    Tema(temas, 3, QStringLiteral("Bosque"), Jpeg());
    // Puts the table on theme 0, so that one press of BtnSiguiente reaches "Bosque".
    ASSERT_TRUE(temas.first());
    // Both globals outlive the test, so their values are kept here and restored at the end.
    const int temaAntes = TemaActual;
    const QColor colorAntes = ColorTitulo;
    TFormMain ventana;
    TFormTemas dialogo(&ventana);

    QString nombre;
    Usar(ventana, dialogo, [&] {
        dialogo.BtnSiguiente->click();
        nombre = dialogo.LabelTema->text();
        QTest::mouseClick(dialogo.Chips[6], Qt::LeftButton); // "Azul"
    }, dialogo.BtnAceptar);
    EXPECT_EQ(nombre, QStringLiteral("Bosque"));
    EXPECT_EQ(TemaActual, 3);
    EXPECT_FALSE(ventana.ImageDesktop->pixmap().isNull());
    EXPECT_EQ(ColorTitulo, QColor(0, 0, 0xFF));

    Usar(ventana, dialogo, [&] {
        dialogo.BtnAnterior->click();
        QTest::mouseClick(dialogo.Chips[4], Qt::LeftButton);
    }, dialogo.BtnCancelar);
    EXPECT_EQ(TemaActual, 3); // cancelled: nothing changes
    // The title panel keeps the blue accepted before, although another chip was clicked before
    // cancelling.
    EXPECT_EQ(ventana.PanelTitleHome->palette().color(QPalette::Window), QColor(0, 0, 0xFF));

    Usar(ventana, dialogo, [&] { dialogo.BtnAnterior->click(); }, dialogo.BtnAceptar);
    EXPECT_EQ(TemaActual, 0);
    EXPECT_TRUE(ventana.ImageDesktop->pixmap().isNull());
    TemaActual = temaAntes;
    ColorTitulo = colorAntes;
}

} // namespace
