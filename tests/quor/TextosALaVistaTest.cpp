#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/TextosCortadosEnVentana.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <gtest/gtest.h>

namespace {

// Every list of every window opened by its name over the sample folder, with a building whose name
// is as long as the table keeps it (grids, tables, trees), and every combo box shows each text on
// screen whole, and so does every print those windows
// preview: a name is never shortened with "…" or cut at the edge of its column or box.
TEST(TextosALaVista, NingunaListaNiImpresionDeLasVentanasCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    // A building whose name is as long as the buildings' table keeps it.
    AgregarEdificioDeMuestra(*DM1, 99, QStringLiteral("Consorcio Avenida Rivadavia 4850 Torre Norte y Sur"), 1);
    QStringList cortados;
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), [&cortados](QWidget &w) { cortados << TextosCortadosEnVentana(w); });
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

} // namespace
