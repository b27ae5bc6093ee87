#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"
#include "tests/RutasDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/slips/boletas/DespachoDeBoletas.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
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

namespace {

// Every file under `carpeta`, by its path.
QStringList Archivos(const QString &carpeta)
{
    QStringList archivos;
    for (QDirIterator i(carpeta, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        archivos << i.next();
    archivos.sort();
    return archivos;
}

} // namespace

// The collection account may name any template a user picks. The coupon's runs its band over the
// balance rows, and the slip filler sets them back on the owner's row before every band: the run
// would print pages for ever. It stops at once and says so, shows nothing and writes nothing.
TEST_F(DespachoDeMuestras, UnaPlantillaQueNoAvanzaSeDetieneSinEscribirNada)
{
    const QString cupon = carpeta.carpetaPrograma() + q("Reportes/Cupon.QR2");
    ASSERT_TRUE(QFile::exists(cupon) || QFile::copy(CarpetaDeReportes() + q("/Cupon.QR2"), cupon));
    banco("297", 123, {{q("ARCHIVO"), cupon}});
    const QStringList antes = Archivos(carpeta.carpetaPrograma());
    const QString detenida =
        q("La plantilla \"Cupon.QR2\" no puede imprimirse: la banda \"Cupon\" vuelve a una fila de \"Saldos\" que ya imprimió.");

    QElapsedTimer reloj;
    reloj.start();
    ui::ScriptedAnswers respuestas;
    const ResultadoDeBoletas resultado = ImprimirBoletas(dm, {q("7001"), q("7002"), q("Todas"), {}});
    std::unique_ptr<QWidget> vista(resultado.vista);
    EXPECT_EQ(vista, nullptr);
    ASSERT_FALSE(respuestas.messages().isEmpty());
    EXPECT_EQ(respuestas.last().text, detenida);

    QString error;
    EXPECT_FALSE(PlantillaDeBoletas(dm).exportarPdf(cupon, carpeta.carpetaPrograma() + q("boletas.pdf"), &error));
    EXPECT_EQ(error, detenida);
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_EQ(Archivos(carpeta.carpetaPrograma()), antes);
}
