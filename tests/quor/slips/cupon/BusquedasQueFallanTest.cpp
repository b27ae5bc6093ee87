#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/collections/morosos/TFormReporteIntimaciones.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/VentanaActiva.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The collection windows' searches are tested here, where the tests also run on the server: there
// one table can be held past the program's wait for it while the others read.
class BusquedasQueFallan : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server can hold a table";
    }
};

// What the current-account window reads when a person picks an owner or heads the page of the
// account: a row that could not be read is told, with the reason and that no data changed, never
// taken as missing; no page is headed with another account's data.
TEST_F(BusquedasQueFallan, LaCuentaCorrienteDiceLoQueNoPudoLeer)
{
    struct Caso {
        const char *accion;
        QByteArray tabla;
        // What the person did before, while everything read.
        std::function<void(TFormCtaCtePropietarios &)> antes;
        std::function<void(TFormCtaCtePropietarios &)> hacer;
        QString comienzo;
    };
    const Caso casos[] = {
        {"elegir el propietario por su código", "propieta", [](TFormCtaCtePropietarios &) {},
         [](TFormCtaCtePropietarios &ventana) { QTest::keyClicks(ventana.EditBuscar, q("5002")); },
         q("No se pudo leer el propietario 5002: ")},
        // The page is headed for an account the window shows with its entries.
        {"la página de la cuenta", "accounts",
         [](TFormCtaCtePropietarios &ventana) { QTest::keyClicks(ventana.EditBuscar, q("5002")); },
         [](TFormCtaCtePropietarios &ventana) { ventana.SpeedButton4->click(); },
         q("No se pudo leer la cuenta Expensas comunes: ")},
    };
    entrada(5002, 0, QDate(2026, 3, 1), q("Expensas"), {{q("EXPENSA_D"), 100.0}});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.accion);
        TFormCtaCtePropietarios ventana;
        ventana.show();
        ASSERT_TRUE(EsperarVentanaActiva(&ventana));
        caso.antes(ventana);
        ui::ScriptedAnswers respuestas;
        AbridorDePaginas paginas;
        {
            const LecturaQueFalla falla(carpeta.carpetaDatos(), caso.tabla);
            caso.hacer(ventana);
        }
        ASSERT_TRUE(ElProgramaVuelveAlServidor(*carpeta.dm().Database1));
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        ASSERT_FALSE(textos.filter(caso.comienzo).isEmpty()) << textos.join(u'\n').toStdString();
        EXPECT_TRUE(DiceQueNoSePudoLeer(textos.filter(caso.comienzo).constFirst(), caso.comienzo));
        EXPECT_TRUE(paginas.abiertas.isEmpty());
        ventana.close();
    }
}

// Each demand letter reads its owner to be filled: when one could not be read no letter is made,
// and the reason is told with that no data changed; never a letter with the owner of the row
// before.
TEST_F(BusquedasQueFallan, LasIntimacionesNoLlenanUnaCartaConUnPropietarioQueNoSePudoLeer)
{
    ASSERT_TRUE(dm.Saldos->setFilter(q("(Edificio = 5) and (Cuenta = 0) and (Propietari = 5001)")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    TFormReporteIntimaciones reporte;
    reporte.Titulo = q("Aviso");
    reporte.Nota = q("Señor {PROPIETARIOS.NOMBRE}");
    reporte.Vencimiento = QDate(2026, 3, 31);
    QString falla;
    std::vector<report::Page> paginas;
    {
        const LecturaQueFalla retenida(carpeta.carpetaDatos(), "propieta");
        paginas = reporte.Paginas(dm, falla);
    }
    EXPECT_TRUE(paginas.empty());
    EXPECT_TRUE(DiceQueNoSePudoLeer(falla, q("No se pudo leer el propietario 5001: ")));
}

} // namespace
