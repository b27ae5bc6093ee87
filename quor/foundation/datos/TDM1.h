#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/storage/Database.h"
#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ReglaDeBotones;
struct ReglaDeRedondeo;
class VentanaDeDatos;

// The data module of Quor: every table object of the data folder with its data source, lookup
// and calculated fields and master-detail links, owned for the whole run and shared by every
// window, which sets the filter, index and position it needs when it opens and clears them when it
// closes. The table rules (numbering, rounding before post, calculated fields, the balances that
// follow the current owner) run in the objects' events, whichever window writes.
//
// States: not set up (engine missing: data-error panel, nothing open), set up with DatosOK false
// (a table failed, or the folder has no administrator's table) and ready (DatosOK true).
class TDM1 : public QObject
{
    Q_OBJECT

public:
    explicit TDM1(VentanaDeDatos &ventana, QObject *parent = nullptr);
    ~TDM1() override;

    // Start-up: sets up the engine and the alias, creates the tables of a new data folder, and
    // opens every table. Messages and questions go through Utiles.
    void DataModuleCreate();
    // Opens every table of DirDatos in the fixed order; DatosOK := all opened. Failures are
    // gathered into one message; a folder without the administrator's table opens nothing.
    void AbrirTablas();
    // DatosOK := false and every table that AbrirTablas opens is closed.
    void CerrarTablas();
    // The first table object, in component order, whose file name is `archivo` (case counts).
    db::Table *BuscarTabla(const QString &archivo) const;
    // `lista` := the file name of every table object, in component order, each once (without
    // regard to case).
    void ListaTablas(QStringList &lista) const;

    // Balances of one owner (`Saldos` filtered and on its first row); empty texts unfilter.
    void FiltrarSaldos(const QString &propietario, const QString &edificio);
    void FiltrarSaldosCuenta(const QString &propietario, const QString &edificio, const QString &cuenta);
    void QuitarFiltroSaldos();
    // The owners' scroll rule: the balances follow the current owner while a flag asks for it.
    void PropietariosAfterScroll();
    // The sheets' scroll rule: `Planillas` shows the lines of the current sheet (none while its key
    // is incomplete), on the last line when the sheet changed.
    void CtaEdificioAfterScroll();
    // The receipts' scroll rule: while the receipts window is active (its hook is set), `RecibosD`
    // shows the lines of the current receipt and the window shows the receipt's state. The window
    // calls it too, after changing the receipt in place.
    void RecibosAfterScroll();

    // --- Shared operations on the tables as they stand ---------------------------------------
    // Rounding by the building `Edificios` stands on (see Redondeo.h).
    ReglaDeRedondeo ReglaDelEdificio() const;
    double RedondearImporte(double importe) const;
    double RedondearExpensa(int unidad, double importe) const;
    double RedondearArriba(double importe) const;
    // Fills the debts, cheques and unpaid vouchers of the cash statement `Caja_Ed` stands on, for
    // building `edificio` and the period whose ordinary sheet is described `periodo`. False when
    // that sheet is not found (said in a message) or a table fails (no message); in every case
    // no table is left filtered by it or in edit.
    bool CalcularEstadoCaja(const QString &edificio, const QString &periodo);
    // An owner's debt of one account broken into items, oldest first, each amount as text
    // (capitales and intereses may be null). With `cargoActual`, the newest expense entry is left
    // out unless the payment coupon is shown (it then counts without interest).
    void DetalleDeuda(int edificio, int cuenta, int propietario, QStringList *conceptos, QStringList *importes,
                      QStringList *capitales, QStringList *intereses, bool cargoActual);
    void DetalleDeudaExpensas(int edificio, int cuenta, int propietario, QStringList *conceptos, QStringList *importes,
                              QStringList *capitales, QStringList *intereses);
    // The owner's row of the last liquidated sheet of the building and account (amounts in
    // ten-thousandths; an empty description and zeros without such a sheet).
    struct DatosLiquidacion {
        QString descripcion;
        qint64 totalExpensa = 0, saldoAnterior = 0;
    };
    DatosLiquidacion UltimaLiquidacion(int edificio, int cuenta, int propietario);
    // The owner's payments and previous total in the last ordinary sheet of his building.
    struct PagosLiquidacion {
        bool encontrado = false;
        qint64 pagos = 0, totalAnterior = 0;
    };
    PagosLiquidacion PagosUltimaLiquidacion(int propietario);
    // `Sueldos` filtered to the caretaker, on his last pay slip.
    void FiltrarSueldos(int encargado);
    // RubroExtracciones and RubroDepositos from `Rubros`; an error box names the missing ones.
    void VerificarRubrosEspeciales();
    QString RubroExtracciones, RubroDepositos;
    // Table maintenance on the data folder's table files.
    bool ReindexarTabla(const QString &archivo, db::Error *error = nullptr);
    // Closes every table, packs the file and opens them again; on failure they stay closed.
    bool CompactarTabla(const QString &archivo, db::Error *error = nullptr);
    // `destino` made an empty table of the layout of `origen` (both table files, any path).
    bool CopiarEstructuraTabla(const QString &origen, const QString &destino);
    // Every row of `tabla` as tab-separated text in `archivo` (its extension made ".XLS"), with
    // "," as the decimal separator. Throws std::runtime_error when the folder cannot be made or
    // the file written.
    void ExportarXLS(db::Table *tabla, const QString &archivo);

    // The data folder's connection (null while the tables are closed) and the one SQL object.
    std::shared_ptr<db::Database> Database1;
    std::unique_ptr<db::Query> Query1;

    // While set, every move of `Propietarios` filters `Saldos` to the owner (and to the account of
    // the current `CtaEdificio` row).
    bool FiltroSaldosPropietario = false;
    bool FiltroSaldosCuenta = false;
    // Building and account (texts) within which a new expense sheet is numbered; empty: the
    // current view of `CtaEdificio`.
    QString NumeracionEdificio;
    QString NumeracionCuenta;
    // The balance of the supplier's last account row, taken when a row is inserted.
    double UltimoSaldoProveedor = 0;
    // While set, a line appended to `Planillas` goes after the last line of the sheet (its item
    // + 5, in that line's rubro) with the key of the current sheet; off while code copies lines
    // that carry their own keys.
    bool NumerarItems = false;
    // `ITEM` of the sheet line last left, which is the sheet's last line when one is appended.
    double UltimoItem = 0;

    // What the windows that own a table's window-side rules hand the data module while they are the
    // active window (empty otherwise).
    struct Ganchos {
        // Owners' current-account window: the account its combo selects (nothing when unreadable),
        // and, after every move of `CtaCte`, whether the entry it stands on has a receipt (REF > 0).
        std::function<std::optional<int>()> cuentaCtaCte;
        std::function<void(bool)> reciboCtaCte;
        // Accounting-entry window (`TFormContable.EditCodChange`): a new ledger movement was inserted.
        std::function<void()> movimientoInsertado;
        // Payment-coupon window: whether it is shown (the debt breakdown counts the current charge).
        std::function<bool()> cuponVisible;
        // Caretakers' window: the pay slips were filtered; whether the caretaker has one.
        std::function<void(bool)> sueldosFiltrados;
        // Expense-sheet window: another sheet became current (its lines are in `Planillas`), and
        // the current sheet was posted.
        std::function<void()> hojaMostrada;
        std::function<void()> hojaGrabada;
        // Receipts window: the current receipt moved or changed (its lines are in `RecibosD`).
        std::function<void()> reciboMostrado;
        // Ledger query window: whether its user switched its editing on, which alone may change
        // or delete the movements of a closed period.
        std::function<bool()> consultaModificaCerrados;
    };
    Ganchos Ventanas;

    // Where windows attach their buttons to the state changes of the data sources.
    ReglaDeBotones *Botones = nullptr;

    // Table objects, in component order.
    db::Table *Admin, *Bancos, *Etiquetas, *CtaCte, *Divisas, *Edificios, *EdificiosLookup, *Propietarios,
        *PropietariosLookup, *Rubros, *Saldos, *Periodos, *PeriodosLookup, *Movimientos, *Resumen, *Proveedores,
        *Cuentas, *CuentasLookup, *CtaEdificio, *Planillas, *NewPlan, *Caja, *Gastos, *Caja_Ed, *Liquidacion,
        *Accounts, *AccountsLookup, *CtaProveedores, *Diferidos, *Encargados, *Tareas, *TareasLookup,
        *Intimaciones, *Agenda, *Recibos, *RecibosD, *Consejo, *Juicios, *OPago, *OPagoD, *OPagoD2, *Sueldos,
        *SueldosD, *SueldosConceptos, *Ocupantes, *Notitas, *TableTemas, *PlanillasSearch, *CtaCte2,
        *Seguridad, *TableOld;

    db::DataSource *DSCtaCte, *DSEdificios, *DSPropietarios, *DSCtaEdificio, *DSPlanillas, *DSLiquidacion,
        *DSSaldos, *DSNewPlan, *DSCaja, *DSCaja_ed, *DSProveedores, *DSGastos, *DSAccounts, *DSMovimientos,
        *DSRubros, *DSCuentas, *DSDivisas, *DSAdmin, *DSPeriodos, *DSResumen, *DSCtaProveedores, *DSCtaCte2,
        *DSDiferidos, *DSEtiquetas, *DSBancos, *DSEncargados, *DSAgenda, *DSIntimaciones, *DSEdificiosLU,
        *DSOPago, *DSRecibosD, *DSJuicios, *DSConsejo, *DSTareas, *DSRecibos, *DSOPagoD, *DSOpagoD2, *DSSueldos,
        *DSSueldosD, *DSConceptos, *DSOcupantes, *DSNotitas, *DSTareasLookup, *DSTemas;

private:
    struct Paso {
        QString nombre;               // as the failure message lists it
        QList<db::Table *> tablas;    // opened in one guard
        QString opcional;             // file name whose absence skips the step, for later versions
    };

    db::Table *tabla(const char *nombre, const QString &archivo, const db::TableLayout &layout);
    db::DataSource *origen(const char *nombre, db::Table *tabla);
    void declararTablas();
    void declararOrigenes();
    void declararBusquedas();
    void declararCalculados();
    void instalarReglas();
    void instalarNumeracion();
    void instalarReglasDeHojas();
    void instalarReglasDeLineas();
    void instalarReglasDeLiquidacion();
    void instalarReglasDeComprobantes();
    void instalarReglasDeRegistros();
    // The sheets of the building and account that NumeracionEdificio and NumeracionCuenta name,
    // as a filter text; empty while they name none.
    QString alcanceDeHoja() const;
    QList<Paso> pasos() const;
    bool abrirAdmin(QString &fallas);
    void verificarLogo();
    void conectar(const std::shared_ptr<db::Database> &base);

    void busqueda(db::Table *tabla, const QString &campo, const QString &claves, db::Table *en,
                  const QString &clavesEn, const QString &resultado);

    VentanaDeDatos &ventana_;
    QHash<const db::Table *, db::TableLayout> declaradas_;
    QList<db::Table *> tablas_;
};

// The one data module of the run, created at start-up.
extern TDM1 *DM1;
