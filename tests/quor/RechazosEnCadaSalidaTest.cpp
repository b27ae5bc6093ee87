#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/RechazosEnCadaSalida.h"

#include <gtest/gtest.h>

// Every box of every window opened by its name over the sample folder, a refused text typed into
// it (a number with a decimal comma, a date that does not exist, an hour past the day) and the box
// left by each way out (Esc and "Sí" to saving, the close box and "Sí", another row of its table,
// the window's "Aceptar"): nothing typed is told before the box is left, the refusal at most once,
// and no row of the folder changes, whatever the way. On the server the sample's rows are kept
// there.
TEST(RechazosEnCadaSalida, NingunaSalidaDeQuorGuardaUnTextoRechazado)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(TestEngine::onServer() ? quor.arrancarConSusFilasEn(TestEngine::freshDatabase()) : quor.arrancar());
    // QUOR_VENTANAS="TFormA,TFormB" walks only those windows, to try a few at a time.
    const QStringList elegidas = qEnvironmentVariable("QUOR_VENTANAS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    rechazos::Recorrido recorrido(respuestas, *DM1->Database1);
    for (const QString &nombre : VentanasPorSuNombre())
        if (elegidas.isEmpty() || elegidas.contains(nombre))
            recorrido.recorrer([&](const std::function<void(QWidget &)> &visita) { RecorrerPorSuNombre(nombre, quor.antes(), visita); });
    EXPECT_GT(recorrido.probados, 0);
    // The boxes walked go with the test's results (--gtest_output).
    QStringList cubiertos = recorrido.cubiertos.values();
    cubiertos.sort();
    ::testing::Test::RecordProperty("cubiertos", cubiertos.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(recorrido.fallas.join(QLatin1Char('\n')).toStdString(), "");
}
