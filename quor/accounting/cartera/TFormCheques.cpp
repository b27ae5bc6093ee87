/*
 * Keeps one filtered and sorted view over the shared `Caja` table and lets the user deposit,
 * delete or print the uncollected cheques in it. Each change of building or order goes through
 * AplicarVista, so the grid, the deposit and the printout all work from the same table and its
 * current row. FormShow has to run before a deposit, because it looks up the three rubro codes
 * that the booking needs. A deposit is typed in TFormCobrarCheques but booked from here, by an
 * action that runs while that dialog is still open. FormHide takes the view off `Caja`.
 */
#include "quor/accounting/cartera/TFormCheques.h"

#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/accounting/cartera/EdificiosConTodos.h"
#include "quor/accounting/cartera/ReporteChequesEnCartera.h"
#include "quor/accounting/cartera/TFormCobrarCheques.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrillaSegunSusFilas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Controles.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TFormCheques *FormCheques = nullptr;

namespace {

// The literals hold accented letters, as in "Número", so they are decoded explicitly as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QList<ui::DBGridColumn> ColumnasDeChequesEnCartera()
{
    // Each entry gives field, heading and width, and the amount also a format that keeps two
    // decimals: 1500.5 reads 1500.50. TFormChequesAlCobro builds its portfolio grid from this same
    // list, so a change here shows in both windows.
    return {{q("FECHA"), q("Fecha"), 10},  {q("NUMERO"), q("Número"), 12},     {q("BANCO"), q("Banco"), 20},
            {q("MONTO_IN"), q("Importe"), 12, q("#0.00")}, {q("FECHA_CH"), q("Fecha Cobro"), 11},
            {q("NOMBRE"), q("Titular"), 24}, {q("EdificioName"), q("Edificio"), 24}};
}

// `DM1` must exist before this window is built, since the initializer list already binds the grid
// to its data source.
TFormCheques::TFormCheques(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), CBEdificio(new QComboBox(this)),
      CBFechaCobro(new QCheckBox(q("Ordenar por fecha de cobro"), this)),
      DBGrid2(new ui::DBGrid(DM1->DSCaja, ColumnasDeChequesEnCartera(), this)),
      PanelCuentas(new QLabel(q("No hay elementos en esta vista"), this)),
      BtnCobrarCheque(new QPushButton(q("Registrar como cobrado"), this)), BtnImprimir(new QPushButton(q("Imprimir"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this)), PopupMenu1(new QMenu(this))
{
    setObjectName(q("FormCheques"));
    setWindowTitle(q("Administración"));
    resize(1000, 560);
    DBGrid2->setReadOnly(true);
    PanelCuentas->setAlignment(Qt::AlignCenter);
    BtnCerrar->setFlat(true);
    auto *filaEdificio = new QHBoxLayout;
    filaEdificio->addWidget(new QLabel(q("Edificio:"), this));
    filaEdificio->addWidget(CBEdificio, 1);
    filaEdificio->addWidget(CBFechaCobro);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Cheques en cartera")));
    columna->addLayout(filaEdificio);
    columna->addWidget(DBGrid2, 1);
    columna->addWidget(PanelCuentas, 1);
    columna->addLayout(FilaDeBotones({BtnCobrarCheque, BtnImprimir}, {BtnCerrar}));

    // This signal also fires when code changes the index, so refilling the combo in FormShow can
    // run AplicarVista too; `clicked`, used for the check box below, comes only from the user.
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormCheques::AplicarVista);
    connect(CBFechaCobro, &QCheckBox::clicked, this, &TFormCheques::AplicarVista);
    connect(BtnCobrarCheque, &QPushButton::clicked, this, &TFormCheques::BtnCobrarChequeClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormCheques::BtnImprimirClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    PopupMenu1->addAction(q("Borrar"), this, &TFormCheques::BorrarClick);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the coordinates of the grid's viewport, not of its frame, so it is
    // mapped through the viewport for the menu to open under the mouse.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(donde)); });
}

void TFormCheques::FormShow()
{
    // Cleared at each showing, so that FormHide refreshes the cheque panels only for deposits made
    // since the window was last opened.
    HuboCobros = false;
    // The codes come back by position, so the order of these names must match the three reads that
    // follow.
    const RubrosBuscados rubros = BuscarRubrosReservados(*DM1->Rubros, {q("EXPENSAS"), q("PUNITORIOS"), q("REINTEGROS")});
    RubroExpensas = rubros.codigos.at(0);
    RubroPunitorios = rubros.codigos.at(1);
    RubroReintegros = rubros.codigos.at(2);
    LlenarEdificiosConTodos(*CBEdificio);
    AplicarVista();
    BtnCobrarCheque->setEnabled(rubros.faltantes.isEmpty());
    if (!rubros.faltantes.isEmpty())
        MensajeError(rubros.mensaje(FaltaDeRubro::Cuenta) + QLatin1Char('\r'));
}

void TFormCheques::FormHide()
{
    QuitarVista(*DM1->Caja);
    if (HuboCobros)
        RefrescarPanelesDeCheques();
}

void TFormCheques::AplicarVista()
{
    db::Table &caja = *DM1->Caja;
    // The entry for all buildings carries -1. With building 7 chosen, the filter gets the third
    // condition and keeps only the cheques of that building.
    const int edificio = CBEdificio->currentData().toInt();
    caja.setFilter(edificio == -1 ? q("(Cheque = TRUE) and (Cobrado = FALSE)")
                                  : q("(Cheque = TRUE) and (Cobrado = FALSE) and (Edificio = %1)").arg(NumeroDeFiltro(edificio)));
    caja.setFiltered(true);
    // A data folder may lack the index by collection date: the list then keeps the table's order.
    if (!CBFechaCobro->isChecked())
        caja.setIndexName(q("byFecha"));
    else if (!caja.setIndexName(q("byFecha_Ch")))
        caja.setIndexName(QString());
    // Deposit and "Borrar" act on the table's current row, so the cursor is put on a row of the
    // new view.
    caja.first();
    MostrarSegunSusFilas(*DBGrid2, *PanelCuentas, {BtnCobrarCheque});
}

void TFormCheques::BtnCobrarChequeClick()
{
    db::Table &caja = *DM1->Caja;
    if (caja.isEmpty())
        return;
    TFormCobrarCheques &dialogo = AlNecesitarla(FormCobrarCheques, this);
    // Set before exec(), because the dialog's FormShow uses it to decide which bank accounts to
    // offer.
    dialogo.EdificioCheque = Valor(caja, "EDIFICIO").toString();
    const RubrosDeCobro rubros{RubroExpensas, RubroPunitorios, RubroReintegros};
    // A deposit not booked keeps the dialog with what was typed, to try again or cancel.
    Deposito hecho = Deposito::Hecho;
    // The action holds references to locals of this call, so it is valid only while exec() below
    // is running. Each click sets a new one before the dialog opens.
    dialogo.acceptGate().setAction([&] {
        // The fields are read when the user accepts, not when the dialog opens, so a second try
        // after a failure takes the corrected values.
        const DepositoElegido elegido{dialogo.CuentaElegida,      dialogo.PeriodoEdificio,      dialogo.SubcuentaElegida,
                                      dialogo.DateTimePicker1->date(), dialogo.EditDetalle->text(), dialogo.EditMonto->value()};
        return ui::Refusal::toldIf(
            !HacerOperacion([&] { hecho = DepositarCheque(*DM1, elegido, rubros, sys::Clock::now().time()); }, {&caja, DM1->Movimientos}));
    });
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    // Applied before the result is looked at, so a cancelled dialog also returns to a freshly
    // filtered list.
    AplicarVista();
    if (!aceptado)
        return;
    // The cheque itself names no building: nothing was written.
    if (hecho == Deposito::EdificioCero) {
        MensajeAdvertencia(q("¡Error en el código de Edificio!"));
        return;
    }
    // Reached only after an accepted deposit with a valid building. The panels wait for FormHide,
    // so three deposits in one showing cost a single refresh.
    HuboCobros = true;
}

void TFormCheques::BorrarClick()
{
    // A deletion refreshes the panels at once, unlike a deposit, and does not touch `HuboCobros`.
    if (!BorrarConfirmado(*DM1->Caja, q("Está seguro que desea  borrar este registro?")))
        return;
    AplicarVista();
    RefrescarPanelesDeCheques();
}

void TFormCheques::BtnImprimirClick()
{
    EjecutarOperacion([&] {
        // The table is handed over with the filter and index of the grid still in force.
        VistaPreviaModal(PaginasChequesEnCartera(*DM1->Caja, LeerMembrete(*DM1->Admin).nombre), q("Cheques en cartera"), this);
    });
}
