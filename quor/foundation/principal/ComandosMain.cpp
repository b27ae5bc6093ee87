/*
 * Holds the menus, button bars and shortcut lists of the main window as data, and enters their
 * commands in the command table. Items carry only a title and a command id, so the same command
 * can appear in several lists and still have a single guard, action and gate.
 * DeclararComandosMain() walks the menu bar and the reminders menu and adds three commands by
 * hand; the remaining lists reuse ids declared that way. An id put only in one of those other
 * lists would have no data guard unless it is declared there too.
 */
#include "quor/foundation/principal/ComandosMain.h"

#include "quor/foundation/admin/PuertaDeAcceso.h"
#include "quor/foundation/principal/Comandos.h"

using namespace ComandoMain;

namespace {

// A heading of the menu bar, at level 0. It has no id, which is how DeclararComandosMain() knows
// there is no command to declare.
ItemMenu M(const char *titulo) { return {0, QString::fromUtf8(titulo), {}, false, {}}; }
// Heads a submenu: it sits at level 1 like an ordinary item but has no id, and the level 2 items
// after it are its contents.
ItemMenu S(const char *titulo) { return {1, QString::fromUtf8(titulo), {}, false, {}}; }
// The tables are required unless the caller says otherwise, so an item added without thinking of
// the guard gets the stricter setting. Titles are read as UTF-8 because of their accents.
ItemMenu I(const char *titulo, const QString &id, bool datos = true, const char *atajo = "")
{
    return {1, QString::fromUtf8(titulo), id, datos, QString::fromLatin1(atajo)};
}
ItemMenu I2(const char *titulo, const QString &id, bool datos = true)
{
    return {2, QString::fromUtf8(titulo), id, datos, {}};
}
ItemComando C(const char *titulo, const QString &id) { return {QString::fromUtf8(titulo), id}; }
QString V(const char *ventana) { return QString::fromLatin1(ventana); }

// Gives a name to the false passed as `datos`, for commands that must work even while the tables
// are closed.
const bool sinGuarda = false;

} // namespace

const QList<ItemMenu> &MenuPrincipal()
{
    // A flat list whose levels and order make the tree: an item belongs to the nearest heading
    // above it. "Ver cuenta corriente", at level 2, falls under "Cuentas de Propietarios", and
    // "Explorador de Cuentas", back at level 1, closes that submenu. Moving a line can therefore
    // put it under another heading.
    static const QList<ItemMenu> menu = {
        M("&Archivos"),
        I("Consorcios", V("TFormEdificios")),
        I("Propietarios", V("TFormPropietarios")),
        I("Pro&veedores", V("TFormProveedores")),
        I("E&ncargados", V("TFormEncargados")),
        I("&Juicios", V("TFormJuicios")),
        I("&Consejo de administración", V("TFormConsejo")),
        I("&Rubros", V("TFormCuentas")),
        I("&Boletas", V("TFormBancos")),
        I("&Divisas", V("TFormDivisas")),
        I("Salir", Salir, sinGuarda),
        M("&Ver"),
        I("&Barra de botones", VerBarraBotones, sinGuarda),
        I("Barra de &estado", VerBarraEstado, sinGuarda),
        I("&Panel de botones", VerPanelBotones, sinGuarda),
        I("&Calendario", VerCalendario, sinGuarda),
        I("&Recordatorios", VerRecordatorios, sinGuarda),
        I("Che&ques en cartera", VerChequesCartera, sinGuarda),
        I("Cheques &diferidos", VerChequesDiferidos, sinGuarda),
        I("Orige&n de datos", VerOrigenDatos, sinGuarda),
        I("&Opciones de Impresión", V("TFormConfigReport"), sinGuarda),
        I("&Temas", V("TFormTemas"), sinGuarda),
        M("&Expensas"),
        I("&Cobranzas", V("TFormCobranzas")),
        I("&Recibos emitidos", V("TFormRecibos")),
        I("Pagos a &terceros", V("TFormPagos")),
        I("Ver &Ordenes de Pago", V("TFormOrdenesDePago")),
        I("&Ingreso de gastos", V("TFormNovedades")),
        I("Comprobantes de gastos &archivados", V("TFormComprobantesHistoricos"), sinGuarda),
        I("Planillas de gastos", V("TFormPlanilla")),
        I("&Diseño de Intimaciones", V("TFormIntimaciones")),
        I("&Unidades morosas", V("TFormMorosos")),
        I("Débitos &Automáticos", DebitosAutomaticos, sinGuarda),
        M("&Cuentas Corrientes"),
        I("Cuentas &Bancos", V("TFormCtasBancos")),
        I("Cuentas &Proveedores", V("TFormCtaProveedores")),
        S("&Cuentas de Propietarios"),
        I2("Ver cuenta corriente", V("TFormCtaCtePropietarios")),
        I2("&Imputar gastos fijos", V("TFormGastosFijosProp")),
        I("&Explorador de Cuentas", V("TFormAccounts")),
        M("Conta&bilidad"),
        I("&Ingresar movimientos", V("TFormContable")),
        I("&Operaciones financieras", V("TFormOperacionesFinancieras")),
        I("&Ver informes", V("TFormReportesContables")),
        I("Caja &diaria", CajaDiaria),
        I("&Cerrar Período", V("TFormClosePeriod")),
        I("&Períodos", V("TFormPeriodos")),
        I("&Balance anual", V("TFormBalance")),
        I("Con&sulta contable", V("TFormConsultaContable")),
        M("A&dministración"),
        I("&Divisas en cartera", V("TFormVerDivisas")),
        S("&Cheques"),
        I2("&Cheques en cartera", V("TFormCheques")),
        I2("Cheques &diferidos", V("TFormChequesDiferidos")),
        I2("&Ver cheques al cobro", V("TFormChequesAlCobro")),
        I2("&Buscar cheques", V("TFormBuscarCheques")),
        I("Estados de c&aja de los edificios", V("TFormCajaEdificio")),
        I("&Ver saldos de Quor", V("TFormSaldosActuales"), sinGuarda),
        M("&Sistema"),
        I("&Mantenimiento", V("TFormMantenimiento"), sinGuarda),
        I("&Archivar planillas antiguas", V("TFormHistoricos")),
        I("Archivar comprobantes de &gastos antiguos", V("TFormGastosHistoricos"), sinGuarda),
        I("&Personalizar", V("TFormAdmin"), sinGuarda),
        I("&Origen de datos", V("TFormParametros"), sinGuarda),
        M("A&yuda"),
        I("Ayuda en la &web", AyudaWeb, sinGuarda, "F1"),
        I("&Buscar actualizaciones", V("TFormBuscarActualizaciones"), sinGuarda),
        I("&Acerca de...", V("TFormAbout"), sinGuarda, "Ctrl+F1"),
    };
    return menu;
}

const QList<ItemComando> &BotonesPrincipales()
{
    // Whether a button needs open tables is not stated here; it follows from the declaration of
    // its id. "Edificios" is guarded because the menu item "Consorcios" has the same id.
    static const QList<ItemComando> botones = {
        C("Edificios", V("TFormEdificios")),
        C("Propietarios", V("TFormPropietarios")),
        C("Proveedores", V("TFormProveedores")),
        C("Comprobantes de Gastos", V("TFormNovedades")),
        C("Planillas de Gastos", V("TFormPlanilla")),
        C("Cobranzas", V("TFormCobranzas")),
        C("Pagos a terceros", V("TFormPagos")),
        C("Cuenta corrientes de propietarios", V("TFormCtaCtePropietarios")),
        C("Contabilidad", V("TFormContable")),
        C("", QString()),
        C("Estados de Caja", V("TFormCajaEdificio")),
        C("Calculadora", Calculadora),
        C("Block de notas", BlockDeNotas),
        C("", NuevaNota),
        C("Ayuda", AyudaWeb),
        C("Acerca de...", V("TFormAbout")),
        C("Salir", Salir),
    };
    return botones;
}

const QList<ItemComando> &MenuCheques()
{
    // The same four commands as the "Cheques" submenu of the menu bar, so their guards are already
    // declared there.
    static const QList<ItemComando> menu = {
        C("&Cheques en cartera", V("TFormCheques")),
        C("Cheques &diferidos", V("TFormChequesDiferidos")),
        C("&Ver cheques al cobro", V("TFormChequesAlCobro")),
        C("&Buscar cheques", V("TFormBuscarCheques")),
    };
    return menu;
}

const QList<ItemComando> &MenuRecordatorios()
{
    // This list is also a source of declarations: whatever is added here becomes a command that
    // needs open tables.
    static const QList<ItemComando> menu = {
        C("&Agregar recordatorio", AgregarRecordatorio),
        C("&Borrar recordatorio", BorrarRecordatorio),
        C("&Marcar como cumplido", MarcarCumplido),
        C("&Marcar como pendiente", MarcarPendiente),
        C("&Ver todos", V("TFormRecordatorios")),
        C("&Opciones", V("TFormOpcionesAgenda")),
    };
    return menu;
}

const QList<ItemComando> &MenuCalendario()
{
    // Neither id is declared from this list. The first comes from the menu bar and the second from
    // MenuRecordatorios().
    static const QList<ItemComando> menu = {
        C("&Ver la caja del día", CajaDiaria),
        C("&Agregar recordatorio", AgregarRecordatorio),
    };
    return menu;
}

const QList<ItemComando> &AccesosPrincipal()
{
    static const QList<ItemComando> accesos = {
        C("Planillas de gastos", V("TFormPlanilla")),
        C("Cobranzas", V("TFormCobranzas")),
        C("Gastos", V("TFormNovedades")),
        C("Pagos a terceros", V("TFormPagos")),
        C("Cta.Cte. de propietarios", V("TFormCtaCtePropietarios")),
        C("Estados de caja", V("TFormCajaEdificio")),
        C("Contabilidad", V("TFormContable")),
        C("Cheques en cartera", V("TFormCheques")),
    };
    return accesos;
}

const QList<ItemComando> &AccesosArchivos()
{
    // The first eight commands of the "Archivos" menu, in the same order.
    static const QList<ItemComando> accesos = {
        C("Consorcios", V("TFormEdificios")),
        C("Propietarios", V("TFormPropietarios")),
        C("Proveedores", V("TFormProveedores")),
        C("Encargados", V("TFormEncargados")),
        C("Juicios", V("TFormJuicios")),
        C("Consejo", V("TFormConsejo")),
        C("Rubros", V("TFormCuentas")),
        C("Boletas", V("TFormBancos")),
    };
    return accesos;
}

// Can run before or after the owners of the windows register their actions, because declaring
// changes only the data guard of an entry.
void DeclararComandosMain()
{
    Comandos &registro = Comandos::instancia();
    // Headings are skipped. If an id were listed twice with different guards, the last one would
    // hold.
    for (const ItemMenu &item : MenuPrincipal())
        if (!item.id.isEmpty())
            registro.declarar(item.id, item.datos);
    // Commands found only outside the menu bar.
    registro.declarar(Calculadora, false);
    registro.declarar(BlockDeNotas, false);
    registro.declarar(NuevaNota, false);
    // Runs after the menu bar, so an id present in both would end up needing data whatever the
    // menu said.
    for (const ItemComando &item : MenuRecordatorios())
        registro.declarar(item.id, true);
    // The gate is tied to the id, so these two windows ask for access whether they are opened from
    // the menu, a button or a shortcut.
    for (const char *ventana : {"TFormContable", "TFormConsultaContable"})
        registro.ponerPuerta(V(ventana), PuertaDeAcceso);
}
