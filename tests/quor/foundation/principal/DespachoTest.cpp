/*
 * Compares every way of opening a command from the main window with a hand-written table. For each
 * row the test finds the menu item by its path of captions, the tool buttons by their hints and
 * the shortcuts by their titles, then fires each one with the tables closed and with them open.
 * The commands are replaced by recorders, so what is compared is the list of ids that ran. The
 * window must exist before the recorders are registered, because it registers handlers of its own.
 * The two drop-down menus are checked last, in the same way.
 */
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"

#include "tests/support/EntornoQuor.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace ComandoMain;

// The main window's command table as the office's users know it, written out here on its own:
// the menu path of captions (with their accelerator marks), the tool button hints and the
// shortcut items that do the same, the command and whether it waits for the tables.
struct Fila {
    // Captions from the menu bar down to the item, one per level; empty when the command is not in
    // the menu bar.
    QStringList menu;
    // Matched against the tooltips of the actions in ToolBar1.
    QStringList botones;
    QStringList accesos; // "Principal/Cobranzas", "Archivos/Consorcios"
    // The id under which the command is registered, and also the value its recorder appends when
    // it runs.
    QString comando;
    // True when the command must stay idle while DatosOK is false.
    bool datos;
};

// Names for the last column of the table. These are constants, unlike the global DatosOK, which
// Probar switches while the test runs.
const bool DatosOK_ = true;
const bool Ninguna = false;

QStringList L(std::initializer_list<const char *> textos)
{
    QStringList l;
    // The captions hold accented letters, so they are decoded as UTF-8 to compare equal with the
    // window's texts.
    for (const char *t : textos)
        l << QString::fromUtf8(t);
    return l;
}

const QList<Fila> &Tabla()
{
    // Built on the first call and kept until the program ends, so callers may hold references to
    // its rows. Captions are compared whole, accelerator mark included: "&Divisas" in Archivos
    // opens TFormDivisas, while "&Divisas en cartera" in Administración opens TFormVerDivisas. A
    // caption need not resemble its command, as with the shortcut "Gastos", which opens
    // TFormNovedades. The last two rows have no menu path because those commands are reached from
    // the tool bar only.
    static const QList<Fila> tabla = {
        {L({"&Archivos", "Consorcios"}), L({"Edificios"}), L({"Archivos/Consorcios"}), "TFormEdificios", DatosOK_},
        {L({"&Archivos", "Propietarios"}), L({"Propietarios"}), L({"Archivos/Propietarios"}), "TFormPropietarios", DatosOK_},
        {L({"&Archivos", "Pro&veedores"}), L({"Proveedores"}), L({"Archivos/Proveedores"}), "TFormProveedores", DatosOK_},
        {L({"&Archivos", "E&ncargados"}), {}, L({"Archivos/Encargados"}), "TFormEncargados", DatosOK_},
        {L({"&Archivos", "&Juicios"}), {}, L({"Archivos/Juicios"}), "TFormJuicios", DatosOK_},
        {L({"&Archivos", "&Consejo de administración"}), {}, L({"Archivos/Consejo"}), "TFormConsejo", DatosOK_},
        {L({"&Archivos", "&Rubros"}), {}, L({"Archivos/Rubros"}), "TFormCuentas", DatosOK_},
        {L({"&Archivos", "&Boletas"}), {}, L({"Archivos/Boletas"}), "TFormBancos", DatosOK_},
        {L({"&Archivos", "&Divisas"}), {}, {}, "TFormDivisas", DatosOK_},
        {L({"&Archivos", "Salir"}), L({"Salir"}), {}, Salir, Ninguna},
        {L({"&Ver", "&Barra de botones"}), {}, {}, VerBarraBotones, Ninguna},
        {L({"&Ver", "Barra de &estado"}), {}, {}, VerBarraEstado, Ninguna},
        {L({"&Ver", "&Panel de botones"}), {}, {}, VerPanelBotones, Ninguna},
        {L({"&Ver", "&Calendario"}), {}, {}, VerCalendario, Ninguna},
        {L({"&Ver", "&Recordatorios"}), {}, {}, VerRecordatorios, Ninguna},
        {L({"&Ver", "Che&ques en cartera"}), {}, {}, VerChequesCartera, Ninguna},
        {L({"&Ver", "Cheques &diferidos"}), {}, {}, VerChequesDiferidos, Ninguna},
        {L({"&Ver", "Orige&n de datos"}), {}, {}, VerOrigenDatos, Ninguna},
        {L({"&Ver", "&Opciones de Impresión"}), {}, {}, "TFormConfigReport", Ninguna},
        {L({"&Ver", "&Temas"}), {}, {}, "TFormTemas", Ninguna},
        {L({"&Expensas", "&Cobranzas"}), L({"Cobranzas"}), L({"Principal/Cobranzas"}), "TFormCobranzas", DatosOK_},
        {L({"&Expensas", "&Recibos emitidos"}), {}, {}, "TFormRecibos", DatosOK_},
        {L({"&Expensas", "Pagos a &terceros"}), L({"Pagos a terceros"}), L({"Principal/Pagos a terceros"}), "TFormPagos", DatosOK_},
        {L({"&Expensas", "Ver &Ordenes de Pago"}), {}, {}, "TFormOrdenesDePago", DatosOK_},
        {L({"&Expensas", "&Ingreso de gastos"}), L({"Comprobantes de Gastos"}), L({"Principal/Gastos"}), "TFormNovedades", DatosOK_},
        {L({"&Expensas", "Comprobantes de gastos &archivados"}), {}, {}, "TFormComprobantesHistoricos", Ninguna},
        {L({"&Expensas", "Planillas de gastos"}), L({"Planillas de Gastos"}), L({"Principal/Planillas de gastos"}), "TFormPlanilla", DatosOK_},
        {L({"&Expensas", "&Diseño de Intimaciones"}), {}, {}, "TFormIntimaciones", DatosOK_},
        {L({"&Expensas", "&Unidades morosas"}), {}, {}, "TFormMorosos", DatosOK_},
        {L({"&Cuentas Corrientes", "Cuentas &Bancos"}), {}, {}, "TFormCtasBancos", DatosOK_},
        {L({"&Cuentas Corrientes", "Cuentas &Proveedores"}), {}, {}, "TFormCtaProveedores", DatosOK_},
        {L({"&Cuentas Corrientes", "&Cuentas de Propietarios", "Ver cuenta corriente"}),
         L({"Cuenta corrientes de propietarios"}), L({"Principal/Cta.Cte. de propietarios"}), "TFormCtaCtePropietarios", DatosOK_},
        {L({"&Cuentas Corrientes", "&Cuentas de Propietarios", "&Imputar gastos fijos"}), {}, {}, "TFormGastosFijosProp", DatosOK_},
        {L({"&Cuentas Corrientes", "&Explorador de Cuentas"}), {}, {}, "TFormAccounts", DatosOK_},
        {L({"Conta&bilidad", "&Ingresar movimientos"}), L({"Contabilidad"}), L({"Principal/Contabilidad"}), "TFormContable", DatosOK_},
        {L({"Conta&bilidad", "&Operaciones financieras"}), {}, {}, "TFormOperacionesFinancieras", DatosOK_},
        {L({"Conta&bilidad", "&Ver informes"}), {}, {}, "TFormReportesContables", DatosOK_},
        {L({"Conta&bilidad", "Caja &diaria"}), {}, {}, CajaDiaria, DatosOK_},
        {L({"Conta&bilidad", "&Cerrar Período"}), {}, {}, "TFormClosePeriod", DatosOK_},
        {L({"Conta&bilidad", "&Períodos"}), {}, {}, "TFormPeriodos", DatosOK_},
        {L({"Conta&bilidad", "&Balance anual"}), {}, {}, "TFormBalance", DatosOK_},
        {L({"Conta&bilidad", "Con&sulta contable"}), {}, {}, "TFormConsultaContable", DatosOK_},
        {L({"A&dministración", "&Divisas en cartera"}), {}, {}, "TFormVerDivisas", DatosOK_},
        {L({"A&dministración", "&Cheques", "&Cheques en cartera"}), {}, L({"Principal/Cheques en cartera"}), "TFormCheques", DatosOK_},
        {L({"A&dministración", "&Cheques", "Cheques &diferidos"}), {}, {}, "TFormChequesDiferidos", DatosOK_},
        {L({"A&dministración", "&Cheques", "&Ver cheques al cobro"}), {}, {}, "TFormChequesAlCobro", DatosOK_},
        {L({"A&dministración", "&Cheques", "&Buscar cheques"}), {}, {}, "TFormBuscarCheques", DatosOK_},
        {L({"A&dministración", "Estados de c&aja de los edificios"}), L({"Estados de Caja"}), L({"Principal/Estados de caja"}), "TFormCajaEdificio", DatosOK_},
        {L({"A&dministración", "&Ver saldos de Quor"}), {}, {}, "TFormSaldosActuales", Ninguna},
        {L({"&Sistema", "&Mantenimiento"}), {}, {}, "TFormMantenimiento", Ninguna},
        {L({"&Sistema", "&Archivar planillas antiguas"}), {}, {}, "TFormHistoricos", DatosOK_},
        {L({"&Sistema", "Archivar comprobantes de &gastos antiguos"}), {}, {}, "TFormGastosHistoricos", Ninguna},
        {L({"&Sistema", "&Personalizar"}), {}, {}, "TFormAdmin", Ninguna},
        {L({"&Sistema", "&Origen de datos"}), {}, {}, "TFormParametros", Ninguna},
        {L({"A&yuda", "Ayuda en la &web"}), L({"Ayuda"}), {}, AyudaWeb, Ninguna},
        {L({"A&yuda", "&Buscar actualizaciones"}), {}, {}, "TFormBuscarActualizaciones", Ninguna},
        {L({"A&yuda", "&Acerca de..."}), L({"Acerca de..."}), {}, "TFormAbout", Ninguna},
        {{}, L({"Calculadora"}), {}, Calculadora, Ninguna},
        {{}, L({"Block de notas"}), {}, BlockDeNotas, Ninguna},
    };
    return tabla;
}

// The drop-down tool button's menu, by caption.
const QList<std::pair<QString, QString>> &MenuDelBotonCheques()
{
    // The same four captions and commands as the "&Cheques" submenu of Administración, kept apart
    // because this menu is a flat list and not a path from the menu bar.
    static const QList<std::pair<QString, QString>> menu = {
        {QStringLiteral("&Cheques en cartera"), QStringLiteral("TFormCheques")},
        {QStringLiteral("Cheques &diferidos"), QStringLiteral("TFormChequesDiferidos")},
        {QStringLiteral("&Ver cheques al cobro"), QStringLiteral("TFormChequesAlCobro")},
        {QStringLiteral("&Buscar cheques"), QStringLiteral("TFormBuscarCheques")},
    };
    return menu;
}

QAction *Buscar(const QList<QAction *> &acciones, const QString &titulo)
{
    // The first action with exactly this text wins. The text includes the "&", so "Cheques
    // diferidos" would not find "Cheques &diferidos".
    for (QAction *a : acciones)
        if (a->text() == titulo)
            return a;
    return nullptr;
}

QAction *PorRuta(QMenuBar *barra, const QStringList &ruta)
{
    // Each caption is looked up only among the items of the menu found before it, so equal
    // captions in different menus cannot be confused. For "&Cuentas Corrientes", "&Cuentas de
    // Propietarios", "Ver cuenta corriente" the search goes from the bar to a menu, then to a
    // submenu, and ends at the item. An empty path gives null.
    QList<QAction *> nivel = barra->actions();
    QAction *accion = nullptr;
    for (const QString &titulo : ruta) {
        accion = Buscar(nivel, titulo);
        if (!accion)
            return nullptr;
        // An item without a submenu leaves nothing to search, so a path that goes on past it ends
        // in null instead of matching elsewhere.
        nivel = accion->menu() ? accion->menu()->actions() : QList<QAction *>{};
    }
    return accion;
}

class DespachoTest : public ::testing::Test
{
protected:
    // Over the window's own handlers: each command records that it ran.
    void Registrar()
    {
        // Every row is covered, Salir and the view toggles included, so firing them in the test
        // adds an id to the list. The id is copied into the lambda, which the registry keeps.
        for (const Fila &fila : Tabla())
            Comandos::instancia().registrar(fila.comando, [this, id = fila.comando] { ejecutados << id; });
    }
    void TearDown() override
    {
        // The registry outlives the fixture, so the recorders that hold `this` must be gone before
        // the next test.
        for (const Fila &fila : Tabla())
            Comandos::instancia().registrar(fila.comando, {});
    }

    // Runs `disparar` without and with the tables open: the command runs exactly when its guard lets it.
    void Probar(const std::function<void()> &disparar, const QString &comando, bool datos)
    {
        // For TFormEdificios, which waits for the tables, the list must be empty and then hold one
        // id. For TFormAbout, which does not, it must hold one id both times.
        for (const bool abiertas : {false, true}) {
            DatosOK = abiertas;
            // Without this, the run of the previous pass or of the previous control would be
            // counted again.
            ejecutados.clear();
            disparar();
            // The whole list is compared, so a control that runs its command twice, or runs
            // another one as well, fails too.
            EXPECT_EQ(ejecutados, (abiertas || !datos) ? QStringList{comando} : QStringList{}) << "DatosOK " << abiertas;
        }
    }

    EntornoQuor entorno;
    QStringList ejecutados;
};

} // namespace

TEST_F(DespachoTest, EveryCaptionOpensItsOwnCommandBehindItsGuard)
{
    TFormMain ventana;
    // This has to follow the window's construction; registered earlier, the recorders would be
    // replaced by the window's own handlers.
    Registrar();
    for (const Fila &fila : Tabla()) {
        SCOPED_TRACE(qPrintable(fila.comando));
        // Calculadora and Block de notas have no menu path, and PorRuta would return null for
        // them.
        if (!fila.menu.isEmpty()) {
            QAction *accion = PorRuta(ventana.menuBar(), fila.menu);
            ASSERT_TRUE(accion) << qPrintable(fila.menu.join(QStringLiteral(" > ")));
            Probar([accion] { accion->trigger(); }, fila.comando, fila.datos);
        }
        // A row may name no button at all, as TFormDivisas does, and then this loop has nothing to
        // check.
        for (const QString &hint : fila.botones) {
            QAction *boton = nullptr;
            for (QAction *a : ventana.ToolBar1->actions())
                if (a->toolTip() == hint)
                    boton = a;
            ASSERT_TRUE(boton) << qPrintable(hint);
            Probar([boton] { boton->trigger(); }, fila.comando, fila.datos);
        }
        for (const QString &acceso : fila.accesos) {
            // The part before the slash chooses the list and the rest is the item's title:
            // "Principal/Gastos" means "Gastos" in LVPrincipal, "Archivos/Rubros" means "Rubros"
            // in LVArchivos.
            QListWidget *lista = acceso.startsWith(QLatin1String("Principal/")) ? ventana.LVPrincipal : ventana.LVArchivos;
            QListWidgetItem *item = lista->findItems(acceso.section(u'/', 1), Qt::MatchExactly).value(0);
            ASSERT_TRUE(item) << qPrintable(acceso);
            // AccesoClick is given the list and not the item, so the current item is what tells it
            // which command to run.
            lista->setCurrentItem(item);
            // A shortcut item waits for the tables whatever its command.
            Probar([&ventana, lista] { ventana.AccesoClick(lista); }, fila.comando, true);
        }
    }
    // These four commands wait for the tables in the main table as well, hence the fixed true.
    for (const auto &[titulo, comando] : MenuDelBotonCheques()) {
        QAction *accion = Buscar(ventana.PopupMenu1->actions(), titulo);
        ASSERT_TRUE(accion) << qPrintable(titulo);
        Probar([accion] { accion->trigger(); }, comando, true);
    }
    // This caption differs from the menu bar's "Caja &diaria", yet both must run CajaDiaria, and
    // only with the tables open.
    QAction *caja = Buscar(ventana.PopupMenu3->actions(), QStringLiteral("&Ver la caja del día"));
    ASSERT_TRUE(caja);
    Probar([caja] { caja->trigger(); }, CajaDiaria, true);
}
