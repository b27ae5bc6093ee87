#include "reclamos/TDM2.h"
#include "reclamos/TFormMain.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/AgreganSinDeclararse.h"
#include "tests/support/FilaNuevaSinRespuesta.h"
#include "tests/support/RecorridoDeVentanas.h"

#include <QApplication>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The claims program started on a folder of its own tables with a building, every message and
// input box answered by the test (a box asked as a window opens takes what it proposes; those a
// command asks for its row are answered by the walk).
struct ReclamosConUnEdificio {
    ReclamosConUnEdificio()
    {
        carpeta.crearTablasPropias();
        carpeta.escribir(QStringLiteral("Edificio.DB"), {{"COD", 5}, {"NOMBRE", QStringLiteral("Torre")}});
        programa = std::make_unique<ProgramaDeReclamos>();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes << w;
    }

    // `visita` handed the main window, then every window the program opens by name.
    void recorrer(const std::function<void(QWidget &)> &visita) const
    {
        visita(*FormMain);
        for (const QString &ventana : VentanasPorNombre()) {
            const std::function<void()> comando = ComandoDeVentana(ventana);
            RecorrerVentanas([&comando] { comando(); return true; }, antes, visita);
        }
    }

    CarpetaDeReclamos carpeta{CarpetaDeReclamos::Inicio::SinModulo};
    const ui::ScriptedAnswers respuestas;
    const ui::ScriptedInput entradas;
    std::unique_ptr<ProgramaDeReclamos> programa;
    QSet<QWidget *> antes; // the windows shown once the program started
};

} // namespace

// Every button of the claims program's main window and of every window it opens by name that adds
// a row is declared to (so that the walk below finds it, whatever it reads): each other button
// clicked adds none.
TEST(ComandosQueAgregan, CadaBotonDeReclamosQueAgregaUnaFilaEstaDeclarado)
{
    const ReclamosConUnEdificio reclamos;
    QStringList sinDeclarar;
    reclamos.recorrer([&](QWidget &w) { sinDeclarar << AgreganSinDeclararse(w, *DM2->Reclamos->database()); });
    EXPECT_EQ(sinDeclarar.join(u'\n').toStdString(), "");
}

// Every command of the claims program declared to add a row, whatever it reads ("Agregar", "Nuevo
// reclamo"), in the main window and in every window opened by name, on the server: the row typed,
// its "Aceptar" losing the commit's answer while the server lets no session in, "Aceptar" again
// meanwhile. The row stays typed and the user is told its outcome is not known; once the server
// answers the outcome is told, the window stands on the row stored, and it is stored once.
TEST(FilasNuevasSinRespuesta, CadaVentanaDeReclamosQueAgregaGuardaLaFilaUnaVez)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const ReclamosConUnEdificio reclamos;
    const ServerSide servidor(TestEngine::addressOf(reclamos.carpeta.carpetaDatos()).database);
    LoVistoSinRespuesta visto;
    reclamos.recorrer(
        [&](QWidget &w) { AgregarSinRespuesta(w, *DM2->Reclamos->database(), servidor, reclamos.respuestas, visto); });
    SCOPED_TRACE(visto.agregadas.join(u'\n').toStdString());
    EXPECT_TRUE(visto.agregadas.contains(QStringLiteral("TFormProveedores \"Agregar\": Proveedo")));
    EXPECT_TRUE(visto.agregadas.contains(QStringLiteral("TFormMain \"Nuevo reclamo\": Reclamos")));
    EXPECT_EQ(visto.fallas.join(u'\n').toStdString(), "");
}
