/*
 * Creates the data module's table objects, their data sources, the master and detail links, and
 * the lookup fields. declararTablas has to run first, because the other two declaring methods use
 * the table pointers it fills. Each table goes through tabla, which names it, gives it its file
 * and layout and records it; each source goes through origen. Some files have two objects, so that
 * one can carry an index, a link or a position that the other does not share.
 */
#include "quor/foundation/datos/TDM1.h"

#include "common/TablasComunes.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/collections/schema/TablasCobranzas.h"
#include "quor/foundation/schema/TablasFundacion.h"
#include "quor/liquidation/schema/TablasLiquidacion.h"
#include "quor/registers/schema/TablasRegistros.h"

// The table objects in component order: the order of BuscarTabla and ListaTablas.
void TDM1::declararTablas()
{
    // Shorthand for turning a UTF-8 literal into a QString.
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    Admin = tabla("Admin", q("Admin.DB"), TablaAdmin());
    Bancos = tabla("Bancos", q("Bancos.DB"), TablaBancos());
    Etiquetas = tabla("Etiquetas", q("Etiquetas.db"), TablaEtiquetas());
    CtaCte = tabla("CtaCte", q("CtaCte.DB"), TablaCtaCte());
    Divisas = tabla("Divisas", q("Divisas.db"), TablaDivisas());
    Edificios = tabla("Edificios", q("Edificio.DB"), TablaEdificio());
    // A second object over the file of Edificios. The building lookups below read this one, which
    // leaves the row chosen in Edificios out of their searches.
    EdificiosLookup = tabla("EdificiosLookup", q("Edificio.DB"), TablaEdificio());
    Propietarios = tabla("Propietarios", q("Propieta.DB"), TablaPropieta());
    // The receipts look up the owner's name and unit here and not in Propietarios, whose scrolling
    // also drives the filter of the balances.
    PropietariosLookup = tabla("PropietariosLookup", q("Propieta.DB"), TablaPropieta());
    Rubros = tabla("Rubros", q("Rubros.db"), TablaRubros());
    Saldos = tabla("Saldos", q("Saldos.DB"), TablaSaldos());
    Periodos = tabla("Periodos", q("Periodos.db"), TablaPeriodos());
    PeriodosLookup = tabla("PeriodosLookup", q("Periodos.db"), TablaPeriodos());
    Movimientos = tabla("Movimientos", q("Movimientos.DB"), TablaMovimientos());
    Resumen = tabla("Resumen", q("Resumen.DB"), TablaResumen());
    Proveedores = tabla("Proveedores", q("Proveedo.DB"), TablaProveedo());
    Cuentas = tabla("Cuentas", q("Cuentas.DB"), TablaCuentas());
    // This object is tied to the current entry in declararOrigenes, while Cuentas gets no such
    // link there.
    CuentasLookup = tabla("CuentasLookup", q("Cuentas.DB"), TablaCuentas());
    CtaEdificio = tabla("CtaEdificio", q("CtaEdificio.DB"), TablaCtaEdificio());
    Planillas = tabla("Planillas", q("Planillas.DB"), TablaPlanillas());
    NewPlan = tabla("NewPlan", q("Newplan.DB"), TablaNewplan());
    Caja = tabla("Caja", q("Caja.DB"), TablaCaja());
    Gastos = tabla("Gastos", q("Gastos.DB"), TablaGastos());
    Caja_Ed = tabla("Caja_Ed", q("Caja_ed.DB"), TablaCaja_ed());
    Liquidacion = tabla("Liquidacion", q("Liquidacion.DB"), TablaLiquidacion());
    Accounts = tabla("Accounts", q("Accounts.DB"), TablaAccounts());
    AccountsLookup = tabla("AccountsLookup", q("Accounts.DB"), TablaAccounts());
    CtaProveedores = tabla("CtaProveedores", q("CtaProveedores.DB"), TablaCtaProveedores());
    Diferidos = tabla("Diferidos", q("Diferidos.DB"), TablaDiferidos());
    Encargados = tabla("Encargados", q("Encargados.db"), TablaEncargados());
    Tareas = tabla("Tareas", q("Tareas.DB"), TablaTareas());
    // Follows the current caretaker, unlike Tareas, which has the same file and layout but is not
    // linked to a master here.
    TareasLookup = tabla("TareasLookup", q("Tareas.DB"), TablaTareas());
    Intimaciones = tabla("Intimaciones", q("Intimaciones.db"), TablaIntimaciones());
    Agenda = tabla("Agenda", q("Agenda.db"), TablaAgenda());
    Recibos = tabla("Recibos", q("Recibos.DB"), TablaRecibos());
    RecibosD = tabla("RecibosD", q("RecibosD.DB"), TablaRecibosD());
    Consejo = tabla("Consejo", q("Consejo.DB"), TablaConsejo());
    Juicios = tabla("Juicios", q("Juicios.DB"), TablaJuicios());
    OPago = tabla("OPago", q("OPago.DB"), TablaOPago());
    OPagoD = tabla("OPagoD", q("OPagoD.DB"), TablaOPagoD());
    OPagoD2 = tabla("OPagoD2", q("OPagoD2.db"), TablaOPagoD2());
    Sueldos = tabla("Sueldos", q("Sueldos.DB"), TablaSueldos());
    SueldosD = tabla("SueldosD", q("SueldosD.db"), TablaSueldosD());
    // The object's name differs from its file: the concepts are kept in Conceptos.DB.
    SueldosConceptos = tabla("SueldosConceptos", q("Conceptos.DB"), TablaConceptos());
    Ocupantes = tabla("Ocupantes", q("Ocupantes.DB"), TablaOcupantes());
    Notitas = tabla("Notitas", q("Notitas.db"), TablaNotitas());
    TableTemas = tabla("TableTemas", q("Temas.db"), TablaTemas());
    // Another object over the file of Planillas, with the same layout and no link between the two.
    PlanillasSearch = tabla("PlanillasSearch", q("Planillas.DB"), TablaPlanillas());
    // Uses the layout of CtaCte but is an object of its own, with its own source DSCtaCte2.
    CtaCte2 = tabla("CtaCte2", q("ctacte.DB"), TablaCtaCte());
    Seguridad = tabla("Seguridad", q("seguridad.db"), TablaSeguridad());
    // One object for the four archives: its file and layout are set when archiving.
    TableOld = tabla("TableOld", QString(), {});
}

// Gives the tables their data sources and then links the details. The sources used as masters,
// such as DSRubros and DSOPago, must exist before the links at the end, so new sources belong
// above them.
void TDM1::declararOrigenes()
{
    DSCtaCte = origen("DSCtaCte", CtaCte);
    DSEdificios = origen("DSEdificios", Edificios);
    DSPropietarios = origen("DSPropietarios", Propietarios);
    DSCtaEdificio = origen("DSCtaEdificio", CtaEdificio);
    DSPlanillas = origen("DSPlanillas", Planillas);
    DSLiquidacion = origen("DSLiquidacion", Liquidacion);
    DSSaldos = origen("DSSaldos", Saldos);
    DSNewPlan = origen("DSNewPlan", NewPlan);
    DSCaja = origen("DSCaja", Caja);
    DSCaja_ed = origen("DSCaja_ed", Caja_Ed);
    DSProveedores = origen("DSProveedores", Proveedores);
    DSGastos = origen("DSGastos", Gastos);
    DSAccounts = origen("DSAccounts", Accounts);
    DSMovimientos = origen("DSMovimientos", Movimientos);
    DSRubros = origen("DSRubros", Rubros);
    DSCuentas = origen("DSCuentas", Cuentas);
    DSDivisas = origen("DSDivisas", Divisas);
    DSAdmin = origen("DSAdmin", Admin);
    DSPeriodos = origen("DSPeriodos", Periodos);
    DSResumen = origen("DSResumen", Resumen);
    DSCtaProveedores = origen("DSCtaProveedores", CtaProveedores);
    DSCtaCte2 = origen("DSCtaCte2", CtaCte2);
    DSDiferidos = origen("DSDiferidos", Diferidos);
    DSEtiquetas = origen("DSEtiquetas", Etiquetas);
    DSBancos = origen("DSBancos", Bancos);
    DSEncargados = origen("DSEncargados", Encargados);
    DSAgenda = origen("DSAgenda", Agenda);
    DSIntimaciones = origen("DSIntimaciones", Intimaciones);
    // Here the source stands on the lookup object, so it is separate from DSEdificios although
    // both lead to the same file.
    DSEdificiosLU = origen("DSEdificiosLU", EdificiosLookup);
    DSOPago = origen("DSOPago", OPago);
    DSRecibosD = origen("DSRecibosD", RecibosD);
    DSJuicios = origen("DSJuicios", Juicios);
    DSConsejo = origen("DSConsejo", Consejo);
    DSTareas = origen("DSTareas", Tareas);
    DSRecibos = origen("DSRecibos", Recibos);
    DSOPagoD = origen("DSOPagoD", OPagoD);
    DSOpagoD2 = origen("DSOpagoD2", OPagoD2);
    DSSueldos = origen("DSSueldos", Sueldos);
    DSSueldosD = origen("DSSueldosD", SueldosD);
    DSConceptos = origen("DSConceptos", SueldosConceptos);
    DSOcupantes = origen("DSOcupantes", Ocupantes);
    DSNotitas = origen("DSNotitas", Notitas);
    DSTareasLookup = origen("DSTareasLookup", TareasLookup);
    DSTemas = origen("DSTemas", TableTemas);

    // Details that follow their master's current row.
    CuentasLookup->setIndexName(QStringLiteral("byRubro"));
    // The index byRubro gives the detail's side of the link and CODIGO the master's side, so the
    // accounts shown are those of the entry DSRubros stands on.
    CuentasLookup->setMasterSource(DSRubros);
    CuentasLookup->setMasterFields(QStringLiteral("CODIGO"));
    // The index field belongs to the task and the master field to the caretaker: a caretaker whose
    // TAREA is 4 leads to the task whose CODIGO is 4.
    TareasLookup->setIndexFieldNames(QStringLiteral("CODIGO"));
    TareasLookup->setMasterSource(DSEncargados);
    TareasLookup->setMasterFields(QStringLiteral("TAREA"));
    // Both detail tables of a payment order hang from the same key. With the order whose ID is 12
    // current, each shows its rows with OPAGO_ID 12.
    for (db::Table *detalle : {OPagoD, OPagoD2}) {
        detalle->setIndexFieldNames(QStringLiteral("OPAGO_ID"));
        detalle->setMasterSource(DSOPago);
        detalle->setMasterFields(QStringLiteral("ID"));
    }
    // The same pattern for salaries: SUELDO_ID of the detail follows ID of the salary row that
    // DSSueldos stands on.
    SueldosD->setIndexFieldNames(QStringLiteral("SUELDO_ID"));
    SueldosD->setMasterSource(DSSueldos);
    SueldosD->setMasterFields(QStringLiteral("ID"));
}

// Lookup fields: each shows one field of a lookup object for a key of the row. Periods are
// numbered per building, so a period description is looked up by building and period.
void TDM1::declararBusquedas()
{
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    // The arguments read in this order: the table that gets the field, the new field, its key in
    // that table, the table searched, the key there and the field shown. A movement with Subcuenta
    // 5 thus shows the DESCRIPCION of the entry whose CODIGO is 5.
    busqueda(Movimientos, q("SubCuentaDesc"), q("Subcuenta"), Rubros, q("CODIGO"), q("DESCRIPCION"));
    // Keys of several fields are joined by semicolons and paired by position: Edificio with
    // EDIFICIO, and Cuenta with NUMERO. The two lists must keep the same length and order. An
    // account number is searched together with its building.
    busqueda(Movimientos, q("Codigo"), q("Edificio;Cuenta"), Accounts, q("EDIFICIO;NUMERO"), q("CODIGO"));
    busqueda(Movimientos, q("EdificioName"), q("Edificio"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Movimientos, q("PeriodoDes"), q("Edificio;Periodo"), PeriodosLookup, q("Edificio;Periodo"), q("Descripcion"));
    busqueda(Movimientos, q("CuentaName"), q("Edificio;Cuenta"), AccountsLookup, q("Edificio;Numero"), q("NOMBRE"));
    busqueda(Movimientos, q("CtaCte"), q("Edificio;Cuenta"), AccountsLookup, q("EDIFICIO;NUMERO"), q("CTACTE"));
    // A building is identified by COD in its own table and by EDIFICIO in the periods, so the
    // names differ while the positions still match.
    busqueda(Edificios, q("PeriodoDes"), q("COD;PERIODO"), PeriodosLookup, q("EDIFICIO;PERIODO"), q("Descripcion"));
    busqueda(Accounts, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    // The period shown beside an account is the one its building stands in, taken from the
    // building's row.
    busqueda(Accounts, q("Periodo"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("PERIODO"));
    busqueda(Periodos, q("EdificioName"), q("Edificio"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Planillas, q("RubroDesc"), q("RUBRO"), Rubros, q("CODIGO"), q("DESCRIPCION"));
    busqueda(Caja, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Gastos, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    // Code and name of the account come from one AccountsLookup row, found by the building and
    // account of the expense.
    busqueda(Gastos, q("CuentaCod"), q("EDIFICIO;CUENTA"), AccountsLookup, q("EDIFICIO;NUMERO"), q("CODIGO"));
    busqueda(Gastos, q("CuentaName"), q("EDIFICIO;CUENTA"), AccountsLookup, q("EDIFICIO;NUMERO"), q("NOMBRE"));
    busqueda(Gastos, q("NombreProve"), q("PROVEEDOR"), Proveedores, q("COD"), q("NOMBRE"));
    busqueda(Gastos, q("RubroName"), q("RUBRO"), Rubros, q("CODIGO"), q("DESCRIPCION"));
    busqueda(Caja_Ed, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Resumen, q("Codigo"), q("Edificio;Cuenta"), Accounts, q("EDIFICIO;NUMERO"), q("CODIGO"));
    busqueda(Resumen, q("SubCuentaDesc"), q("Subcuenta"), Rubros, q("CODIGO"), q("DESCRIPCION"));
    busqueda(Resumen, q("PeriodoDes"), q("Edificio;Periodo"), PeriodosLookup, q("Edificio;Periodo"), q("Descripcion"));
    busqueda(Resumen, q("CuentaDesc"), q("Edificio;Cuenta"), AccountsLookup, q("EDIFICIO;NUMERO"), q("NOMBRE"));
    // Shows the same CODIGO as the field Codigo above, but reads it through AccountsLookup instead
    // of Accounts.
    busqueda(Resumen, q("CuentaDetalle"), q("Edificio;Cuenta"), AccountsLookup, q("EDIFICIO;NUMERO"), q("CODIGO"));
    busqueda(CtaProveedores, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Diferidos, q("EdificioName"), q("Edificio"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Bancos, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    busqueda(Encargados, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    // The task table itself: the lookup object follows a caretaker only after the caretaker's
    // fields are calculated.
    busqueda(Encargados, q("TareaDescripcion"), q("TAREA"), Tareas, q("CODIGO"), q("DESCRIPCION"));
    busqueda(OPago, q("ProveedorName"), q("PROVEEDOR"), Proveedores, q("COD"), q("NOMBRE"));
    busqueda(Recibos, q("PropietarioName"), q("PROPIETARIO"), PropietariosLookup, q("COD"), q("NOMBRE"));
    // Uses the same owner key as the name above, so both fields describe one row of
    // PropietariosLookup.
    busqueda(Recibos, q("Unidad"), q("PROPIETARIO"), PropietariosLookup, q("COD"), q("UNIDAD"));
    busqueda(Recibos, q("EdificioName"), q("EDIFICIO"), EdificiosLookup, q("COD"), q("NOMBRE"));
    // A line of a payment order points to its invoice by FACTURA_ID, which is matched with REF in
    // Gastos; the next two fields use the same key.
    busqueda(OPagoD, q("FacturaNro"), q("FACTURA_ID"), Gastos, q("REF"), q("ComprobanteST"));
    busqueda(OPagoD, q("FacturaDesc"), q("FACTURA_ID"), Gastos, q("REF"), q("DESC1"));
    // The field shown is itself a lookup field of Gastos, declared further up. That declaration
    // has to stay before this one, because busqueda asks Gastos for the field to learn its type
    // and size.
    busqueda(OPagoD, q("EdificioName"), q("FACTURA_ID"), Gastos, q("REF"), q("EdificioName"));
}

// A lookup field takes the type and size of the field it shows.
void TDM1::busqueda(db::Table *t, const QString &campo, const QString &claves, db::Table *en, const QString &clavesEn,
                    const QString &resultado)
{
    // These values stand when the field shown is found nowhere: a string of size 0.
    db::FieldType tipo = db::FieldType::String;
    int largo = 0;
    // Fields already present in the searched table are tried first. This is how a lookup field
    // added earlier, such as EdificioName of Gastos, passes on its type and size.
    if (const db::Field *extra = en->findField(resultado)) {
        tipo = extra->type();
        largo = extra->size();
    } else if (const db::FieldDef *def = declaradas_.value(en).field(resultado)) {
        tipo = def->type;
        largo = def->size;
    }
    t->addLookupField(campo, tipo, largo, claves, en, clavesEn, resultado);
}

// Creates one table object as a child of the module, which therefore owns it. The object name is
// the fixed name from the code and not the file, since two objects may share a file.
db::Table *TDM1::tabla(const char *nombre, const QString &archivo, const db::TableLayout &layout)
{
    auto *t = new db::Table(this);
    t->setObjectName(QString::fromLatin1(nombre));
    // An empty layout or file name is left unset. TableOld needs this, as it is created with
    // neither.
    if (!layout.name.isEmpty())
        t->setLayout(layout);
    if (!archivo.isEmpty())
        t->setTableName(archivo);
    // The layout is kept by object, even when empty, so that busqueda can consult it for a field
    // the table does not have yet.
    declaradas_.insert(t, layout);
    // Appending keeps the order of the calls in declararTablas, so moving a call there moves the
    // table in this list.
    tablas_ << t;
    return t;
}

// Creates a source for a table that already exists; the module is its parent as well and owns it.
db::DataSource *TDM1::origen(const char *nombre, db::Table *t)
{
    auto *ds = new db::DataSource(t, this);
    ds->setObjectName(QString::fromLatin1(nombre));
    return ds;
}
