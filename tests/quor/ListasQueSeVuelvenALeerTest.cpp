#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/cartera/TFormVerDivisas.h"
#include "quor/accounting/pagos/TFormPagos.h"
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/novedades/TFormNovedades.h"
#include "quor/liquidation/ventanascargos/TFormGastosFijosProp.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/quor/FilaGrabada.h"
#include "tests/support/ListaDeLaVentana.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Quor on a fresh server database as a new office's, with one building, its reads on a held table
// failing soon, and the questions it asks answered.
struct OficinaConUnEdificio {
    const ui::ScriptedAnswers respuestas;
    const db::ServerAddress servidor = TestEngine::freshDatabase();
    QuorSobreLaMuestra quor{QuorSobreLaMuestra::Carpeta::Vacia};

    bool arrancar()
    {
        if (!quor.arrancar(servidor))
            return false;
        DM1->Database1->setBusyTimeout(500);
        return Grabada(*DM1->Edificios, {{q("COD"), 1}, {q("NOMBRE"), q("Torre")}});
    }
};

} // namespace

// Each window opened by name that offers a list read from a table, opened while another session
// held that table: the list could not be read, and once the table is let go it reads itself again,
// whole, with the window still open and nobody opening it again.
TEST(ListasQueSeVuelvenALeer, LaListaQueNoSePudoLeerSeLeeSolaAlLiberarseLaTabla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    OficinaConUnEdificio oficina;
    ASSERT_TRUE(oficina.arrancar());
    ASSERT_TRUE(Grabada(*DM1->Accounts, {{q("EDIFICIO"), 1}, {q("NUMERO"), 7}, {q("CODIGO"), q("CAJA")}, {q("NOMBRE"), q("Caja")}}));
    ASSERT_TRUE(Grabada(*DM1->Propietarios, {{q("COD"), 1001}, {q("EDIFICIO"), 1}, {q("UNIDAD"), q("1")}, {q("NOMBRE"), q("Pérez")}}));
    ASSERT_TRUE(Grabada(*DM1->Proveedores, {{q("COD"), 1}, {q("NOMBRE"), q("Limpiadora")}}));
    ASSERT_TRUE(Grabada(*DM1->Rubros, {{q("CODIGO"), 10}, {q("DESCRIPCION"), q("MANTENIMIENTO")}}));
    ASSERT_TRUE(Grabada(*DM1->Tareas, {{q("CODIGO"), 1}, {q("DESCRIPCION"), q("Limpieza")}}));
    ASSERT_TRUE(Grabada(*DM1->Intimaciones, {{q("Codigo"), 1}, {q("Nombre"), q("Primer aviso")}}));

    const struct {
        const char *ventana;
        QByteArray tabla;
        std::function<QComboBox *(QWidget &)> lista;
    } casos[] = {
        {"TFormPagos", "proveedo", ListaDeLaVentana(&TFormPagos::CBProveedor)},
        {"TFormNovedades", "proveedo", ListaDeLaVentana(&TFormNovedades::CBProveedor)},
        {"TFormNovedades", "rubros", ListaDeLaVentana(&TFormNovedades::CBRubro)},
        {"TFormMorosos", "intimaciones", ListaDeLaVentana(&TFormMorosos::CBNota)},
        {"TFormCtaCtePropietarios", "propieta", ListaDeLaVentana(&TFormCtaCtePropietarios::CBPropietario)},
        {"TFormEncargados", "tareas", ListaDeLaVentana(&TFormEncargados::CBTarea)},
        {"TFormGastosFijosProp", "accounts", ListaDeLaVentana(&TFormGastosFijosProp::CBCuentas)},
    };
    ServerSide otra(oficina.servidor.database);
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.ventana) + " con " + caso.tabla.toStdString() + " tomada");
        const int filas = otra.value("SELECT count(*) FROM " + caso.tabla).toInt();
        ASSERT_GT(filas, 0);
        bool vista = false;
        otra.holdTable(caso.tabla, 600);
        RecorrerPorSuNombre(q(caso.ventana), oficina.quor.antes(), [&](QWidget &w) {
            QComboBox *lista = caso.lista(w);
            if (!lista)
                return;
            vista = true;
            EXPECT_EQ(lista->count(), 0) << "the list was read while its table was held";
            otra.letTableGo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return lista->count() == filas; }, 30000)) << lista->count() << " items";
        });
        otra.letTableGo();
        EXPECT_TRUE(vista) << "the window was not seen";
    }
}

// Each window whose command works on the rows of a list, opened while another session held the
// list's table: the command is off while there is no row, and comes on by itself once the rows are
// read again, nobody opening the window again.
TEST(ListasQueSeVuelvenALeer, LaOrdenSobreLasFilasSeEnciendeCuandoVuelvenLasFilas)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    OficinaConUnEdificio oficina;
    ASSERT_TRUE(oficina.arrancar());
    ASSERT_TRUE(Grabada(*DM1->Caja, {{q("REF"), 1}, {q("EDIFICIO"), 1}, {q("DIVISA"), 2}, {q("COBRADO"), false},
                                     {q("CONCEPTO"), q("U$S 100 a 1000")}, {q("MONTO_IN"), 100}}));

    const struct {
        const char *ventana;
        QByteArray tabla;
        std::function<QPushButton *(QWidget &)> orden;
    } casos[] = {
        {"TFormVerDivisas", "caja", [](QWidget &w) { auto *v = qobject_cast<TFormVerDivisas *>(&w); return v ? v->BtnVender : nullptr; }},
    };
    ServerSide otra(oficina.servidor.database);
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.ventana) + " con " + caso.tabla.toStdString() + " tomada");
        bool vista = false;
        otra.holdTable(caso.tabla, 600);
        RecorrerPorSuNombre(q(caso.ventana), oficina.quor.antes(), [&](QWidget &w) {
            QPushButton *orden = caso.orden(w);
            if (!orden)
                return;
            vista = true;
            EXPECT_FALSE(orden->isEnabled()) << "the rows were read while their table was held";
            otra.letTableGo();
            EXPECT_TRUE(QTest::qWaitFor([orden] { return orden->isEnabled(); }, 30000));
        });
        otra.letTableGo();
        EXPECT_TRUE(vista) << "the window was not seen";
    }
}
