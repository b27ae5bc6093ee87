/*
 * Checks the debt file that the Banelco layouts write while printing, and how their network number
 * is read. A helper prints a layout into memory, another reads the resulting file back as lines.
 * The layout's DeudaGuardada flag links the passes: it starts false, the first print writes the
 * file and sets it, and a later print then writes nothing. The last tests cover numbers that are
 * not whole.
 */
#include "HojaLiquidada.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/disenosredes/DisenoBanelco.h"

#include "platform/report/render/PageCollector.h"

#include <QFile>
#include <QStringConverter>

#include <stdexcept>

namespace {

class DeudaBanelco : public HojaLiquidada
{
protected:
    // The lines of a debt file under "QuorBanelco", read as the network reads them.
    QStringList lineas(const QString &archivo)
    {
        // A file that cannot be opened gives an empty list, which the caller's check on the number
        // of lines then reports.
        QFile f(carpeta.carpetaPrograma() + QStringLiteral("QuorBanelco/") + archivo);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        auto windows1252 = QStringDecoder("windows-1252");
        // The last line also ends in CR LF, so the split leaves an empty part at the end, dropped
        // here.
        return QString(windows1252(bytes)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Prints all pages into a collector instead of a printer and returns the run's count, 3 for
    // the sheet's three slips. Each call builds a new run, so what lasts between calls is kept in
    // the layout.
    int imprimir(DisenoDeBoletas &diseno)
    {
        CorridaDeBoletas corrida(dm, diseno);
        report::PageCollector paginas;
        return corrida.imprimir(paginas, MargenesDeBoletas());
    }
};

// Each Banelco layout writes one line per slip with a code into the file of its building and
// sheet, on the first pass only: printing from the preview adds nothing.
TEST_F(DeudaBanelco, LaVistaPreviaEscribeElArchivoUnaVez)
{
    const std::pair<const char *, QString> casos[] = {
        {"TFormBoletasRPBanelco", QStringLiteral("Marzo 2026/Torre Norte Marzo 2026.dat")},
        {"TFormBoletasRPBanelco2", QStringLiteral("7/Marzo 2026.dat")},
    };
    for (const auto &[nombre, archivo] : casos) {
        DisenoDeBoletas &banelco = diseno(nombre);
        // The layout belongs to the registry, which outlives the test, so the flag may still be
        // set from an earlier print and is cleared first.
        banelco.DeudaGuardada = false;
        EXPECT_EQ(imprimir(banelco), 3) << nombre;
        const QStringList escritas = lineas(archivo);
        ASSERT_EQ(escritas.size(), 2) << nombre; // the credit of 7003 gives none
        EXPECT_TRUE(escritas[0].startsWith(QStringLiteral("FAC Marzo 2026\t0\t4\t7001\t10/03/2026\t")))
            << escritas[0].toStdString();
        EXPECT_TRUE(banelco.DeudaGuardada);
        // With the first file gone, a file found after the second print could only come from that
        // print.
        ASSERT_TRUE(QFile::remove(carpeta.carpetaPrograma() + QStringLiteral("QuorBanelco/") + archivo));
        imprimir(banelco);
        EXPECT_FALSE(QFile::exists(carpeta.carpetaPrograma() + QStringLiteral("QuorBanelco/") + archivo)) << nombre;
    }
}

TEST_F(DeudaBanelco, UnNumeroBanelcoNoEnteroDetieneLaImpresion)
{
    Cambiar(dm.Bancos, {2}, {{q("NUMERO"), q("55b")}});
    try {
        // The number is read while the run is being built, so the exception comes from the
        // constructor, before any page; FAIL is reached only if nothing was thrown.
        CorridaDeBoletas corrida(dm, diseno("TFormBoletasRPBanelco"));
        FAIL() << "la corrida no se detuvo";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("\"55b\""))) << e.what();
    }
}

// A missing number counts as 0 and surrounding spaces are ignored, but "5.5" throws instead of
// being cut to 5.
TEST(NumeroBanelco, SinNumeroEsCeroYUnEnteroSeLee)
{
    EXPECT_EQ(NumeroBanelco(QString()), 0);
    EXPECT_EQ(NumeroBanelco(QStringLiteral(" 55 ")), 55);
    EXPECT_THROW(NumeroBanelco(QStringLiteral("5.5")), std::runtime_error);
}

} // namespace
