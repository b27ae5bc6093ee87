#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"
#include "tests/quor/ProgramaDeMuestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// "TFormPlanilla 1584x700+0-20": the window and its frame, for the list of those that do not fit.
QString Marco(const QWidget &ventana)
{
    const QRect marco = ventana.frameGeometry();
    return QStringLiteral("%1 %2x%3%4%5%6%7")
        .arg(QString::fromLatin1(ventana.metaObject()->className()))
        .arg(marco.width())
        .arg(marco.height())
        .arg(marco.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(marco.x())
        .arg(marco.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(marco.y());
}

} // namespace

// Every window, opened by its name over the sample folder on the office's 1366x768 screen, lies
// inside the screen's available area, frame and title bar included, and keeps its title bar
// (and with it the button that closes it).
TEST(VentanasEnPantalla, CadaVentanaAbreDentroDeLaPantallaConSuBarraDeTitulo)
{
    ProgramaDeMuestra programa;
    ASSERT_TRUE(programa.arrancado());
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(disponible.size(), QSize(1366, 768));
    QStringList fuera;
    const auto revisar = [&](QWidget &ventana) {
        // A maximised window (one that fills the area, where no window manager keeps the state)
        // is framed by the window manager inside the screen.
        const bool maximizada = ventana.isMaximized() || ventana.size() == disponible.size();
        const QRect ocupa = maximizada ? ventana.geometry() : ventana.frameGeometry();
        if (!disponible.contains(ocupa) || (ventana.windowFlags() & Qt::FramelessWindowHint))
            fuera << Marco(ventana);
    };
    for (const QString &ventana : OrdenVentanas())
        if (Comandos::instancia().disponible(ventana))
            programa.abrirPorSuNombre(ventana, revisar);
    EXPECT_EQ(fuera, QStringList());
}
