#include "platform/ui/ScriptedAnswers.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/quor/VariablesQueNombran.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every window, made at start-up or the first time another window wants it, is forgotten by each
// variable that named it once it goes (with its owner, at the program's end): the program started
// again in the same process, as the test programs start it, reaches no window of the one that
// ended, and neither does anything that runs while the windows go.
TEST(VentanasQueSeVan, AlTerminarElProgramaNingunaVariableNombraUnaVentanaQueYaNoEsta)
{
    const ui::ScriptedAnswers respuestas;
    std::optional<VariablesQueNombran> variables;
    {
        QuorSobreLaMuestra quor;
        ASSERT_TRUE(quor.arrancar());
        for (const QString &ventana : VentanasPorSuNombre())
            RecorrerPorSuNombre(ventana, quor.antes(), [](QWidget &) {});
        variables.emplace(ObjetosDeLasVentanas());
    }
    const QStringList colgantes = variables->queNombranLoQueYaNoEsta();
    EXPECT_TRUE(colgantes.isEmpty()) << colgantes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
