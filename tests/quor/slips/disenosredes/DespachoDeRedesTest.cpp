/*
 * Runs the whole print command, from the slip type in the data to the preview window, and checks
 * the messages shown, whether a preview came up and which debt files were written. Each test sets
 * the slip type or bank number, calls the helper, and reads the messages it returns and the flag
 * it leaves in the fixture.
 */
#include "HojaLiquidada.h"

#include "quor/slips/boletas/DespachoDeBoletas.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QFile>
#include <QWidget>

#include <memory>

namespace {

class DespachoDeRedes : public HojaLiquidada
{
protected:
    // Prints the range 7001-7003 as the sheet window's "Boletas" does; the messages shown.
    QStringList imprimir()
    {
        // Has to exist before the command runs, since the messages shown meanwhile are read from
        // it afterwards.
        ui::ScriptedAnswers respuestas;
        const ResultadoDeBoletas resultado = ImprimirBoletas(dm, {q("7001"), q("7003"), q("Todas"), {}});
        // Noted before the preview is destroyed: the unique_ptr below owns the window and deletes
        // it on return.
        mostrada = resultado.vista != nullptr;
        std::unique_ptr<QWidget> vista(resultado.vista);
        QStringList mensajes;
        for (const ui::Message &m : respuestas.messages())
            mensajes << m.text;
        return mensajes;
    }
    bool mostrada = false;
};

TEST_F(DespachoDeRedes, LasBoletasDetalladasNoPidenConvenio)
{
    // Agreement 0 must raise no message for this slip type.
    banco("289", 0);
    EXPECT_EQ(imprimir(), QStringList());
    EXPECT_TRUE(mostrada);
}

// Each opening of a Banelco layout writes its debt file again, both layouts alike.
TEST_F(DespachoDeRedes, CadaImpresionBanelcoEscribeSuArchivoDeNuevo)
{
    const std::pair<const char *, QString> casos[] = {
        {"303400", q("Marzo 2026/Torre Norte Marzo 2026.dat")},
        {"303401", q("7/Marzo 2026.dat")},
    };
    for (const auto &[tipo, archivo] : casos) {
        banco(tipo, 123);
        const QString ruta = carpeta.carpetaPrograma() + q("QuorBanelco/") + archivo;
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(imprimir(), QStringList()) << tipo;
            EXPECT_TRUE(mostrada) << tipo;
            // remove() succeeds only if the file exists, so it proves that this pass wrote it and
            // clears the way for the next one.
            EXPECT_TRUE(QFile::remove(ruta)) << tipo << " " << vez;
        }
    }
}

TEST_F(DespachoDeRedes, UnNumeroBanelcoNoEnteroSeDiceYNoSeMuestraNada)
{
    banco("303401", 123);
    // Replaces the base fixture's number 55 with one that has a decimal comma.
    Cambiar(dm.Bancos, {2}, {{q("NUMERO"), q("55,5")}});
    const QStringList mensajes = imprimir();
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith(q("El número BANELCO \"55,5\" del edificio no es un número entero.")));
    EXPECT_FALSE(mostrada);
}

} // namespace
