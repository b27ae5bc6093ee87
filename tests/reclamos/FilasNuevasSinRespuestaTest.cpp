#include "reclamos/TFormMain.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/FilaNuevaSinRespuesta.h"
#include "tests/support/RecorridoDeVentanas.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every window of the claims program opened by name that adds a row with "Agregar", on the
// server: the row typed, its "Aceptar" losing the commit's answer while the server lets no session
// in, "Aceptar" again meanwhile. The row stays typed and the user is told its outcome is not
// known; once the server answers the outcome is told, the window stands on the row stored, and it
// is stored once.
TEST(FilasNuevasSinRespuesta, CadaVentanaDeReclamosQueAgregaGuardaLaFilaUnaVez)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    carpeta.escribir(QStringLiteral("Edificio.DB"), {{"COD", 5}, {"NOMBRE", QStringLiteral("Torre")}});
    const ui::ScriptedAnswers respuestas;
    // A row added through an input box is no row typed in the window: its box adds nothing here.
    const ui::ScriptedInput entradas;
    ProgramaDeReclamos programa;
    const ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;
    LoVistoSinRespuesta visto;
    for (const QString &ventana : VentanasPorNombre()) {
        const std::function<void()> comando = ComandoDeVentana(ventana);
        RecorrerVentanas([&comando] { comando(); return true; }, antes,
                         [&](QWidget &w) { AgregarSinRespuesta(w, servidor, respuestas, visto); });
    }
    SCOPED_TRACE(visto.agregadas.join(u'\n').toStdString());
    EXPECT_TRUE(visto.agregadas.contains(QStringLiteral("TFormProveedores: Proveedo.DB")));
    EXPECT_EQ(visto.fallas.join(u'\n').toStdString(), "");
}
