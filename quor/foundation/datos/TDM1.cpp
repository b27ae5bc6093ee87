/*
 * Builds the module's tables, data sources and rules once, then opens and closes the whole set
 * against the folder DirDatos. Construction only declares objects; DataModuleCreate prepares the
 * engine, fills a new folder and calls AbrirTablas. That connects the closed tables to one
 * database, opens Admin first and then walks the steps of pasos(), adding each failure to one text
 * shown at the end. CerrarTablas walks the same steps, so a table listed there is both opened and
 * closed.
 */
#include "quor/foundation/datos/TDM1.h"

#include "common/ServidorSinRespuesta.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/MotorDeDatos.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/VentanaDeDatos.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QFileInfo>

// The destructor resets this pointer only when it points at the module being destroyed, so
// destroying another instance leaves it alone.
TDM1 *DM1 = nullptr;

TDM1::TDM1(VentanaDeDatos &ventana, QObject *parent)
    : QObject(parent), Botones(new ReglaDeBotones(this)), ventana_(ventana)
{
    setObjectName(QStringLiteral("DM1"));
    // The table pointers have no initial value in the class, so this runs before everything else:
    // the data sources, lookups and rules that follow are built on those tables.
    declararTablas();
    declararOrigenes();
    declararCalculados();
    declararBusquedas();
    instalarReglas();
    instalarReglasDeHojas();
    instalarReglasDeLineas();
    instalarReglasDeLiquidacion();
    instalarReglasDeComprobantes();
    instalarReglasDeRegistros();
    // The windows on the summaries go by the state of the ledger movements, as the accounting
    // window does.
    Botones->compartir(DSResumen, DSMovimientos);
}

TDM1::~TDM1()
{
    if (DM1 == this)
        DM1 = nullptr;
}

void TDM1::DataModuleCreate()
{
    // Without a ready engine nothing is created or opened, and the balance flags are not touched.
    if (PrepararMotorDeDatos(ventana_) != EstadoMotor::Listo)
        return;
    FiltroSaldosCuenta = false;
    FiltroSaldosPropietario = false;
    // A first start: the data folder holds nothing yet. A failure leaves no database, so the
    // open below reports the missing administrator's table.
    if (!HayBaseDeDatos(DirDatos))
        CrearCarpetaDeDatos(DirDatos);
    // Runs for a new folder and an existing one alike; it checks the folder again itself, so the
    // result of the creation above needs no test here.
    AbrirTablas();
}

// The steps of the open-all after the administrator's table: a table with the lookup object that
// shares its file is opened in one guard; the optional tables of later versions are opened only
// when the data folder holds them.
QList<TDM1::Paso> TDM1::pasos() const
{
    // Each step gives the name for the failure message, the tables to open in order, and the
    // optional file name. An empty third value means the step is tried even if the file is absent,
    // so its absence counts as a failure; "Sueldos.db" repeats its name there and is skipped
    // quietly instead.
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    return {
        {q("Bancos.db"), {Bancos}, {}},
        {q("Etiquetas.db"), {Etiquetas}, {}},
        {q("CtaCte.db"), {CtaCte}, {}},
        {q("Divisas.db"), {Divisas}, {}},
        {q("Edificio.db"), {Edificios, EdificiosLookup}, {}},
        {q("Propieta.db"), {Propietarios, PropietariosLookup}, {}},
        {q("Rubros.db"), {Rubros}, {}},
        {q("Saldos.db"), {Saldos}, {}},
        {q("Periodos.db"), {Periodos, PeriodosLookup}, {}},
        {q("Movimientos.db"), {Movimientos}, {}},
        {q("Resumen.db"), {Resumen}, {}},
        {q("Proveedo.db"), {Proveedores}, {}},
        {q("Cuentas.db"), {Cuentas, CuentasLookup}, {}},
        {q("CtaEdificio.db"), {CtaEdificio}, {}},
        {q("Planillas.db"), {Planillas}, {}},
        {q("NewPlan.db"), {NewPlan}, {}},
        {q("Caja.db"), {Caja}, {}},
        {q("Gastos.db"), {Gastos}, {}},
        {q("Caja_Ed.db"), {Caja_Ed}, {}},
        {q("Liquidacion.db"), {Liquidacion}, {}},
        {q("Accounts.db"), {Accounts, AccountsLookup}, {}},
        {q("CtaProveedores.db"), {CtaProveedores}, {}},
        {q("Diferidos.db"), {Diferidos}, {}},
        {q("Encargados.db"), {Encargados}, {}},
        {q("Tareas.db"), {Tareas, TareasLookup}, {}},
        {q("Intimaciones.db"), {Intimaciones}, {}},
        {q("Agenda.db"), {Agenda}, {}},
        {q("Recibos.db"), {Recibos}, {}},
        {q("RecibosD.db"), {RecibosD}, {}},
        {q("Consejo.db"), {Consejo}, {}},
        {q("Juicios.db"), {Juicios}, {}},
        {q("OPago.db"), {OPago}, {}},
        {q("OPagoD.db"), {OPagoD}, {}},
        {q("OPagoD2.db"), {OPagoD2}, {}},
        {q("Sueldos.db"), {Sueldos}, q("Sueldos.db")},
        {q("SueldosD.db"), {SueldosD}, q("SueldosD.db")},
        {q("Conceptos.db"), {SueldosConceptos}, q("Conceptos.db")},
        {q("Ocupantes.db"), {Ocupantes}, q("Ocupantes.db")},
        {q("Notitas.db"), {Notitas}, q("Notitas.db")},
        {q("Temas.db"), {TableTemas}, q("Temas.db")},
    };
}

void TDM1::conectar(const std::shared_ptr<db::Database> &base)
{
    // Reopening on the same connection keeps Query1 and the tables' links as they are.
    if (Database1 == base)
        return;
    Database1 = base;
    // Replacing the query destroys the previous one, so a raw pointer to it must not be kept
    // across a change of database.
    Query1 = std::make_unique<db::Query>(base);
    // Only closed tables are moved to the new database; one still open stays on the connection it
    // was opened with.
    for (db::Table *t : std::as_const(tablas_))
        if (!t->isOpen())
            t->setDatabase(base);
}

void TDM1::AbrirTablas()
{
    // A null base stands for both a folder without a database and one that could not be opened;
    // the message below tells a server that does not answer from the rest.
    const std::shared_ptr<db::Database> base = HayBaseDeDatos(DirDatos) ? db::Database::open(DirDatos) : nullptr;
    if (!base || !base->tableExists(QStringLiteral("Admin.db"))) {
        const QString sinRespuesta = base ? QString() : ServidorSinRespuesta(DirDatos);
        MensajeError(!sinRespuesta.isEmpty()
                         ? sinRespuesta
                         : QStringLiteral("No es posible abrir la tabla \"Admin.db\" en ") + DirDatos + QStringLiteral("\r\r")
                             + QStringLiteral("Verifique que el archivo exista y que sea accesible desde") + QStringLiteral("\r")
                             + QStringLiteral("el origen de datos establecido."));
        ventana_.setPanelErrorVisible(true);
        ventana_.setTextoEstadoDatos(DirDatos);
        return;
    }
    // A database without this field is turned away before conectar, so no table is attached to it
    // and Database1 keeps its previous value.
    if (!base->hasField(QStringLiteral("Admin.db"), QStringLiteral("CATEGORIA"))) {
        MensajeError(QStringLiteral("Esta versión no es compatible con su base de datos."));
        return;
    }
    conectar(base);

    QString fallas;
    const bool adminAbierta = abrirAdmin(fallas);
    bool falla = !adminAbierta;
    // Comes before the steps, so what could not be completed is listed ahead of the tables that
    // fail to open, and one such entry is enough to make DatosOK false.
    for (const QString &incompleta : CompletarCarpetaDeDatos(*base)) {
        fallas += incompleta + QStringLiteral("\r");
        falla = true;
    }
    ventana_.setTitulo(QStringLiteral("Quor."));
    // The logo path is read from the current row of Admin, so the check needs that table open.
    if (adminAbierta)
        verificarLogo();

    for (const Paso &paso : pasos()) {
        if (!paso.opcional.isEmpty() && !base->tableExists(paso.opcional))
            continue;
        bool abierto = true;
        // The && stops at the first failure: if Edificios does not open, EdificiosLookup is not
        // tried, and "Edificio.db" appears once in the message.
        for (db::Table *t : paso.tablas)
            abierto = abierto && t->open();
        if (!abierto) {
            fallas += paso.nombre + QStringLiteral("\r");
            falla = true;
        }
    }
    // Set only after the last step. A skipped optional table does not count against it, while a
    // failed Admin does, even if the other tables opened.
    DatosOK = !falla;
    if (!fallas.isEmpty())
        MensajeInformacion(QStringLiteral("Los siguientes archivos no pudieron ser abiertos:\r\r") + fallas + QStringLiteral("\r")
                           + QStringLiteral("(Si estos archivos se encuentran en el directorio, podrían estar") + QStringLiteral("\r")
                           + QStringLiteral("dañados los archivos asociados o no corresponden a la versión actual.)"));
    ventana_.setTextoEstadoDatos(DirDatos);
    // The panel is for a folder without an administrator's table; tables that failed individually
    // are reported by the message alone.
    ventana_.setPanelErrorVisible(false);
}

// An administrator's table that exists but cannot be opened ends the program once the message
// loop runs; the other tables are still opened, so the failure message lists them all.
bool TDM1::abrirAdmin(QString &fallas)
{
    if (Admin->open())
        return true;
    fallas += QStringLiteral("Admin.db\r");
    MensajeError(QStringLiteral("No es posible abrir la tabla \"Admin.db\" y el programa se cerrará.\r\r"
                                "Verifique que el archivo sea de la versión correcta y no esté dañado\r"
                                "o bloqueado por otro usuario."));
    // The caller carries on after this request: it skips the logo check, marks the failure and
    // still runs the steps.
    ventana_.terminarAplicacion();
    return false;
}

// A logo file that is gone is reported once and forgotten.
void TDM1::verificarLogo()
{
    const QString logo = Admin->fieldByName(QStringLiteral("LOGO"))->asString();
    // An empty path means no logo was chosen, which is not an error.
    if (logo.isEmpty() || QFileInfo::exists(logo))
        return;
    MensajeError(QStringLiteral("Hay un problema con el archivo de imagen elegido para el logo.\r"
                                "No se encontró el archivo ")
                 + logo);
    // If the row cannot be put in edit, the path stays and the next opening reports it again.
    if (Admin->edit()) {
        Admin->fieldByName(QStringLiteral("LOGO"))->clear();
        Admin->post();
    }
}

void TDM1::CerrarTablas()
{
    // Cleared before the first close, so code run by a closing table already sees the data as not
    // ready.
    DatosOK = false;
    Admin->close();
    // Goes through optional steps too, whether or not their tables were opened. Tables that no
    // step lists, such as CtaCte2 or TableOld, are not closed here.
    for (const Paso &paso : pasos())
        for (db::Table *t : paso.tablas)
            t->close();
}

// Several objects may share a file, as Edificios and EdificiosLookup do, and the one declared
// earlier is returned. The result is null when no name matches, so callers must test it; the table
// still belongs to the module.
db::Table *TDM1::BuscarTabla(const QString &archivo) const
{
    for (db::Table *t : tablas_)
        if (t->tableName() == archivo)
            return t;
    return nullptr;
}

void TDM1::ListaTablas(QStringList &lista) const
{
    lista.clear();
    // Objects without a file name are left out. Of names that differ only in case the first
    // spelling is kept, and since it is copied from an object, BuscarTabla finds it despite
    // comparing case.
    for (db::Table *t : tablas_)
        if (!t->tableName().isEmpty() && !lista.contains(t->tableName(), Qt::CaseInsensitive))
            lista << t->tableName();
}
