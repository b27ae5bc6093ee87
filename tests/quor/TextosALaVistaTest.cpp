#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/TextosCortadosEnVentana.h"

#include <gtest/gtest.h>

namespace {

// Every list of every window opened by its name over the sample folder (grids, tables, trees)
// and every combo box shows each text on screen whole, and so does every print those windows
// preview: a name is never shortened with "…" or cut at the edge of its column or box.
TEST(TextosALaVista, NingunaListaNiImpresionDeLasVentanasCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    QStringList cortados;
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), [&cortados](QWidget &w) { cortados << TextosCortadosEnVentana(w); });
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

} // namespace
