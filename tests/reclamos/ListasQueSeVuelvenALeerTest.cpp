#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormConsulta.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormPropietarios.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/ListaDeLaVentana.h"
#include "tests/support/RecorridoDeVentanas.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The claims program's lists read from a table, on the server, each read first with nothing held
// and then with its table held by another session: held, it shows less; let go, it comes back by
// itself to what it showed, in the same window. The main window's lists are read as its commands
// read them again, the others as their windows open by name.
TEST(ListasQueSeVuelvenALeer, LasListasDeReclamosSeLeenSolasAlLiberarseLaTabla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "a table is held by another session only on the server";
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 6}, {"NOMBRE", q("Plaza")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Limpiadora")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("1 A")}});
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 1}, {"SECTOR", q("Terraza")}});
    const ui::ScriptedAnswers respuestas;
    ProgramaDeReclamos programa;
    DM2->Edificios->database()->setBusyTimeout(500);
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;

    const struct {
        const char *ventana; // opened by name; the main window's command that reads the list again when null
        std::function<void()> principal;
        QByteArray tabla;
        std::function<QComboBox *(QWidget &)> lista;
    } casos[] = {
        {nullptr, [] { FormMain->CargarEdificios(); }, "edificio", ListaDeLaVentana(&TFormMain::CBEdificios)},
        {nullptr, [] { FormMain->CargarProveedores(); }, "proveedo", ListaDeLaVentana(&TFormMain::CBProveedores)},
        {"TFormPropietarios", {}, "edificio", ListaDeLaVentana(&TFormPropietarios::CBEdificios)},
        {"TFormConsulta", {}, "edificio", ListaDeLaVentana(&TFormConsulta::ComboEdificio)},
        {"TFormConsulta", {}, "propieta", ListaDeLaVentana(&TFormConsulta::ComboPropietario)},
        {"TFormConsulta", {}, "comunes", ListaDeLaVentana(&TFormConsulta::ComboSector)},
        {"TFormABM", {}, "edificio", ListaDeLaVentana(&TFormABM::DBComboBox1)},
        {"TFormABM", {}, "proveedo", ListaDeLaVentana(&TFormABM::DBComboBox3)},
    };
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    for (const auto &caso : casos) {
        const std::string nombre = caso.ventana ? caso.ventana : "TFormMain";
        SCOPED_TRACE(nombre + " con " + caso.tabla.toStdString() + " tomada");
        // What the list shows with nothing held, then as it comes once its table is let go.
        int libre = -1;
        const auto abrir = [&](const std::function<void(QComboBox &)> &mirar) {
            if (!caso.ventana) {
                caso.principal();
                mirar(*caso.lista(*FormMain));
                return;
            }
            RecorrerVentanas([comando = ComandoDeVentana(q(caso.ventana))] { comando(); return true; }, antes,
                             [&](QWidget &w) {
                                 if (QComboBox *lista = caso.lista(w))
                                     mirar(*lista);
                             });
        };
        abrir([&libre](QComboBox &lista) { libre = lista.count(); });
        ASSERT_GT(libre, 0);
        bool vista = false;
        otra.holdTable(caso.tabla, 600);
        abrir([&](QComboBox &lista) {
            vista = true;
            EXPECT_LT(lista.count(), libre) << "the list was read while its table was held";
            otra.letTableGo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return lista.count() == libre; }, 30000)) << lista.count() << " items";
        });
        otra.letTableGo();
        EXPECT_TRUE(vista) << "the list was not seen";
    }
}
