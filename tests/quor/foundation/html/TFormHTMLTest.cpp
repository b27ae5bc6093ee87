#include "tests/support/AbridorDePaginas.h"
#include "FilasDePrueba.h"

#include "platform/sys/Windows1252.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/html/TFormHTML.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class FormHTML : public ::testing::Test
{
protected:
    // The program folder is joined without a separator, so it must already end in one.
    QString exportado(const QString &nombre) const { return carpeta.carpetaPrograma() + QStringLiteral("Export/") + nombre; }

    QString titulo(const QString &archivo) const
    {
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        // The title is the sixth line of a page. value() gives an empty string when there are
        // fewer lines, so a short file fails the comparison instead of reading out of range.
        return sys::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n")).value(5);
    }

    // The data folder and the opener are declared before the form, so they exist before it is
    // built and outlive it.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
    AbridorDePaginas abridor;
    TFormHTML form;
};

// The check boxes are not touched, so this also shows that both start checked. The pages are
// opened in the order in which they are made, expenses first.
TEST_F(FormHTML, CreaLasDosPaginasConCuatroLetrasDelEdificioYLasAbre)
{
    form.LabelEdificio->setText(QStringLiteral("Torre Norte"));
    form.show();
    form.BitBtn2->click();

    EXPECT_FALSE(form.isVisible());
    const QString gastos = exportado(QStringLiteral("Torr_Gastos.htm")), caja = exportado(QStringLiteral("Torr_Caja.htm"));
    EXPECT_EQ(titulo(gastos), QStringLiteral("<title>PLANILLA DE GASTOS TORRE NORTE</title>"));
    EXPECT_EQ(titulo(caja), QStringLiteral("<title>ESTADO DE CAJA TORRE NORTE</title>"));
    ASSERT_EQ(abridor.abiertas.size(), 2);
    EXPECT_EQ(abridor.abiertas[0].toLocalFile(), gastos);
    EXPECT_EQ(abridor.abiertas[1].toLocalFile(), caja);
}

TEST_F(FormHTML, SinCasillasMarcadasSoloCierra)
{
    form.LabelEdificio->setText(QStringLiteral("Torre Norte"));
    form.CheckBoxGastos->setChecked(false);
    form.CheckBoxCaja->setChecked(false);
    form.show();
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(abridor.abiertas.isEmpty());
    // A folder that does not exist lists no files either, so this holds whether or not Export was
    // created.
    EXPECT_TRUE(QDir(carpeta.carpetaPrograma() + QStringLiteral("Export")).entryList(QDir::Files).isEmpty());
}

TEST_F(FormHTML, ElNombreDelArchivoPasaPorLosCaracteresPermitidos)
{
    // The name is cut to four characters and then cleaned: "A/B: C" becomes "A/B:" and then
    // "A-B-". Dots and slashes turn into hyphens, so "../x" stays a plain name within Export.
    const struct {
        QString edificio, archivo;
    } casos[] = {
        {QStringLiteral("A/B: C"), QStringLiteral("A-B-_Prorrateo.htm")},
        {QStringLiteral("Sol"), QStringLiteral("Sol_Prorrateo.htm")},
        {QStringLiteral("../x"), QStringLiteral("---x_Prorrateo.htm")},
    };
    for (const auto &c : casos) {
        form.LabelEdificio->setText(c.edificio);
        EXPECT_EQ(form.ExportarProrrateo(), exportado(c.archivo)) << c.edificio.toStdString();
        EXPECT_TRUE(QFile::exists(exportado(c.archivo)));
    }
}

TEST_F(FormHTML, SinCarpetaExportLasPaginasVanALaDelPrograma)
{
    // A file that already has the name Export keeps the folder from being created, which forces
    // the fallback.
    QFile estorbo(carpeta.carpetaPrograma() + QStringLiteral("Export"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    form.LabelEdificio->setText(QStringLiteral("Torre Norte"));
    EXPECT_EQ(form.ExportarGastos(), carpeta.carpetaPrograma() + QStringLiteral("Torr_Gastos.htm"));
    EXPECT_EQ(abridor.abiertas.size(), 1);
}

TEST_F(FormHTML, UnArchivoQueNoSePuedeEscribirSeAvisaYNoSeAbre)
{
    // A folder with the name of the page makes opening it for writing fail, while Export itself
    // exists.
    ASSERT_TRUE(QDir().mkpath(exportado(QStringLiteral("Torr_Caja.htm"))));
    form.LabelEdificio->setText(QStringLiteral("Torre Norte"));
    // Supplies the answer to the one message expected, so it must be in place before the export
    // runs.
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    EXPECT_TRUE(form.ExportarCaja().isEmpty());
    EXPECT_TRUE(abridor.abiertas.isEmpty());
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("No se puede crear el archivo")));
}

TEST_F(FormHTML, MorososLlevaEdificioYCuentaEnElTitulo)
{
    // The form exports what the table currently shows, so the test selects the building and
    // account first.
    ASSERT_TRUE(dm.Saldos->setFilter(QStringLiteral("EDIFICIO = 5 and CUENTA = 0")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    const QString archivo = form.ExportarMorosos(QStringLiteral("Consorcio de prueba"), QStringLiteral("Expensas comunes"));
    EXPECT_EQ(archivo, exportado(QStringLiteral("Cons_Morosos.htm")));
    EXPECT_EQ(titulo(archivo), QStringLiteral("<title>CONSORCIO DE PRUEBA: EXPENSAS COMUNES</title>"));
}

} // namespace
