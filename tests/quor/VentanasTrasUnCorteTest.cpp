#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/registers/ventanas/TFormPropietarios.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A register window as the test drives it: what the user does while the read fails, and what
// the window shows.
struct Registro {
    QWidget *ventana;
    std::function<void()> accion;
    ui::DBGrid *lista;
    QStatusBar *estado;
    QList<QPushButton *> comandosDeFila;
};

struct Caso {
    const char *nombre;
    QByteArray tablaRetenida;                                    // empty: the server away
    std::function<Registro(QWidget *&)> abrir;      // the window made, shown, and its parts
    int filas;                                                    // rows of the list once read again
    const char *contador;                                         // the counter then
};

template <typename Ventana>
Ventana *Mostrada(QWidget *&ventana)
{
    auto *v = new Ventana;
    ventana = v;
    v->show();
    v->activateWindow();
    EXPECT_TRUE(EsperarVentanaActiva(v));
    return v;
}

} // namespace

// Rows a register window could not read (the server away, or its table held by another session)
// are read again by themselves once they can be; the window's counter and its row commands
// follow them then, also when the window was not the active one (a box was up): never "0/-1",
// nor "Editar" off beside rows, until the user refreshes.
TEST(VentanasTrasUnCorte, ElContadorYLosComandosSiguenALasFilasLeidasDeNuevo)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away or have a table held";
    const auto propietarios = [](QWidget *&ventana) {
        auto *v = Mostrada<TFormPropietarios>(ventana);
        EXPECT_EQ(v->StatusBar1->currentMessage(), q("Propietario: 1/3"));
        // The user chooses the other building, whose owners cannot be read.
        return Registro{v,
                        [v] {
                            v->CBEdificio->setCurrentIndex(1);
                            emit v->CBEdificio->activated(1);
                        }, v->DBGrid1, v->StatusBar1, {v->BtnEditar, v->BtnBorrar}};
    };
    const Caso casos[] = {
        {"owners, the server away", {}, propietarios, 2, "Propietario: 1/2"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
        carpeta.agregarEdificio(7, q("Siete"), 2);
        ui::ScriptedAnswers respuestas(QList<ui::Answer>{});
        QWidget *ventana = nullptr;
        const Registro r = caso.abrir(ventana);
        const std::unique_ptr<QWidget> propia(ventana);
        QDialog otra;
        {
            LecturaQueFalla falla(carpeta.carpetaDatos(), caso.tablaRetenida);
            r.accion();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 20000))
                << "the read that failed was not told";
            // The user is on another window (the box that told it) when the rows can be read again.
            otra.show();
            otra.activateWindow();
            ASSERT_TRUE(EsperarVentanaActiva(&otra));
        }
        EXPECT_TRUE(ElProgramaVuelveAlServidor(*carpeta.dm().Database1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return r.lista->rowCountShown() == caso.filas; }, 60000))
            << r.lista->rowCountShown() << " rows shown";
        otra.hide();
        r.ventana->activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(r.ventana));
        static_cast<void>(QTest::qWaitFor([&] { return r.estado->currentMessage() == q(caso.contador); }, 5000));
        EXPECT_EQ(r.estado->currentMessage(), q(caso.contador));
        for (QPushButton *comando : r.comandosDeFila)
            EXPECT_TRUE(comando->isEnabled()) << comando->text().toStdString() << " off beside the rows";
        r.ventana->hide();
    }
}
