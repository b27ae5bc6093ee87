#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/slips/boletas/DespachoDeBoletas.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <memory>

// The slip types that print a fixed template find the samples where the build and scripts/run
// put them, the program folder's "Reportes", by their exact file names.
class DespachoDeMuestras : public BoletasDePrueba
{
protected:
    static void SetUpTestSuite() { InstalarPlantillasDeBoletas(); }
    static void TearDownTestSuite() { InstalarImpresorDePlantillas({}); }

    DespachoDeMuestras()
    {
        const QString reportes = carpeta.carpetaPrograma() + q("Reportes/");
        QDir().mkpath(reportes);
        for (const MuestraDePlantilla &m : MuestrasDePlantillas())
            QFile::copy(ArchivoDeMuestra(m), reportes + q(m.archivo));
        for (int unidad = 1; unidad <= 2; ++unidad)
            fila(unidad, 100 * unidad);
    }
};

TEST_F(DespachoDeMuestras, LosTiposDePlantillaFijaAbrenSuMuestra)
{
    for (const char *tipo : {"297", "Campos.QR2"}) {
        SCOPED_TRACE(tipo);
        banco(tipo);
        ui::ScriptedAnswers respuestas;
        const ResultadoDeBoletas resultado = ImprimirBoletas(dm, {q("7001"), q("7002"), q("Todas"), {}});
        std::unique_ptr<QWidget> vista(resultado.vista);
        EXPECT_TRUE(respuestas.messages().isEmpty()) << respuestas.messages().value(0).text.toStdString();
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->windowTitle(), q("BOLETAS Torre Norte"));
    }
}
