#include "reclamos/TDM2.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/RechazosEnCadaSalida.h"
#include "tests/support/RecorridoDeVentanas.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// Every box of every window the claims program opens by its name, over a folder with a claim and
// what it names, a refused text typed into it and the box left by each way out (Esc and "Sí" to
// saving, the close box and "Sí", another row of its table, the window's "Aceptar"): no row of the folder changes.
TEST(RechazosEnCadaSalida, NingunaSalidaDeReclamosGuardaUnTextoRechazado)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("1 A")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Gasista")}});
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 1}, {"PADRE", 0}, {"DESCRIPCION", q("Gas")}});
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 1}, {"SECTOR", q("Terraza")}});
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"FECHA", QDate(2026, 12, 10)}, {"VENCIMIENTO", QDate(2026, 12, 20)},
                                        {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"PROPIETARI", 5001},
                                        {"NAMEPROP", q("Ana Pérez")}, {"PROBLEMA", 1}, {"ESTADO", q("Iniciado")}});
    const ui::ScriptedAnswers respuestas;
    ProgramaDeReclamos programa;
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;
    rechazos::Recorrido recorrido(respuestas, *DM2->Edificios->database());
    for (const QString &ventana : VentanasPorNombre()) {
        const std::function<void()> comando = ComandoDeVentana(ventana);
        recorrido.recorrer([&](const std::function<void(QWidget &)> &visita) {
            RecorrerVentanas([&comando] { comando(); return true; }, antes, visita);
        });
    }
    EXPECT_GT(recorrido.probados, 0);
    // The boxes walked go with the test's results (--gtest_output).
    QStringList cubiertos = recorrido.cubiertos.values();
    cubiertos.sort();
    ::testing::Test::RecordProperty("cubiertos", cubiertos.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(recorrido.fallas.join(QLatin1Char('\n')).toStdString(), "");
}
