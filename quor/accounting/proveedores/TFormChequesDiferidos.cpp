/*
 * Shows the unpaid deferred cheques and lets the user register one as paid, delete it or print the
 * list. The grid, the title and the report all work on the shared Diferidos table, so the filter,
 * index and cursor set here decide what each of them sees. Choosing a building goes through
 * AplicarVista, which filters, returns to the first row and updates the controls; paying and
 * deleting end there too. Hiding the window takes the view off the table again.
 */
#include "quor/accounting/proveedores/TFormChequesDiferidos.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/proveedores/ChequesDiferidos.h"
#include "quor/accounting/proveedores/ReporteChequesDiferidos.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrillaSegunSusFilas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TFormChequesDiferidos *FormChequesDiferidos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QList<ui::DBGridColumn> ColumnasDeChequesDiferidos()
{
    return {{q("Fecha"), q("Fecha"), 10},   {q("Fecha_Ch"), q("Fecha pago"), 10},         {q("Numero"), q("Número"), 12},
            {q("Banco"), q("Banco"), 24},   {q("Concepto"), q("Concepto"), 30},            {q("Importe"), q("Importe"), 12, q("#0.00")},
            {q("Cuenta"), q("Cuenta"), 8}, {q("Subcuenta"), q("Subcuenta"), 8}, {q("Gasto"), q("Gasto"), 8}};
}

TFormChequesDiferidos::TFormChequesDiferidos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), CBEdificio(new QComboBox(this)), LabelEdificio(new QLabel(this)),
      LabelFechaPago(new QLabel(q("Fecha de pago"), this)),
      DBGrid1(new ui::DBGrid(DM1->DSDiferidos, ColumnasDeChequesDiferidos(), this)),
      PanelVacio(new QLabel(q("No hay elementos en esta vista"), this)), BtnPagado(new QPushButton(q("Registrar como pagado"), this)),
      BtnImprimir(new QPushButton(q("Imprimir"), this)), BtnCerrar(new QPushButton(q("Cerrar"), this)),
      CheckFecha(new QCheckBox(q("Elegir fecha en que fue pagado"), this)), DatePicker1(SelectorDelDia(sys::Clock::today())),
      PopupMenu1(new QMenu(this))
{
    setObjectName(q("FormChequesDiferidos"));
    setWindowTitle(q("Cheques diferidos"));
    resize(1000, 560);
    DBGrid1->setReadOnly(true);
    PanelVacio->setAlignment(Qt::AlignCenter);
    DatePicker1->setParent(this);

    auto *titulo = new QWidget(this);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(new QLabel(q("Cheques diferidos"), titulo));
    filaTitulo->addWidget(LabelEdificio, 1, Qt::AlignRight);
    setTitlePanel(titulo);
    auto *filaEdificio = new QHBoxLayout;
    filaEdificio->addWidget(new QLabel(q("Consorcio"), this));
    filaEdificio->addWidget(CBEdificio, 1);
    auto *filaPago = new QHBoxLayout;
    filaPago->addWidget(BtnPagado);
    filaPago->addWidget(CheckFecha);
    filaPago->addWidget(LabelFechaPago);
    filaPago->addWidget(DatePicker1);
    filaPago->addStretch();
    filaPago->addWidget(BtnImprimir);
    filaPago->addWidget(BtnCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(filaEdificio);
    columna->addWidget(new QLabel(q("Pendientes de pago:"), this));
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(PanelVacio, 1);
    columna->addLayout(filaPago);

    // These connections act only when the check box changes state, so FormShow also hides both
    // widgets itself.
    for (QWidget *fecha : std::initializer_list<QWidget *>{LabelFechaPago, DatePicker1})
        connect(CheckFecha, &QCheckBox::toggled, fecha, &QWidget::setVisible);
    // The activated signal comes only from a choice by the user; filling the list does not send
    // it, so FormShow has to apply the view itself.
    connect(CBEdificio, &QComboBox::activated, this, &TFormChequesDiferidos::AplicarVista);
    connect(BtnPagado, &QPushButton::clicked, this, &TFormChequesDiferidos::BtnPagadoClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormChequesDiferidos::BtnImprimirClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    PopupMenu1->addAction(q("Borrar"), this, &TFormChequesDiferidos::BorrarClick);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position in viewport coordinates, so the viewport does the
    // mapping; mapping from the grid would shift the menu by the size of the headers.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(donde)); });
    // A null field stands for a change wider than one field, such as another row, and the title
    // may then need another building. Changes to a single field are ignored.
    connect(DM1->DSDiferidos, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo)
            mostrarEdificio();
    });
}

void TFormChequesDiferidos::FormShow()
{
    HuboCambios = false;
    CheckFecha->setChecked(false);
    // If the box was already unchecked, the line above sends no toggled signal, and the label and
    // date would stay visible without these calls.
    LabelFechaPago->hide();
    DatePicker1->hide();
    CBEdificio->clear();
    LlenarComboYVolverALeer(*CBEdificio, *DM1->Edificios->database(), [this] {
        // This entry must stay first and keep -1 as its data: mostrarEdificio recognises it by
        // index 0, AplicarVista by the value -1.
        CBEdificio->addItem(q("Todos"), -1);
        // The walk runs on a cursor of its own, so the row DM1->Edificios stands on is not moved
        // by filling the list.
        CursorPropio edificios(DM1->Edificios->database(), DM1->Edificios->tableName(), QString());
        return RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [this](db::Table &t) {
            if (const QString nombre = t.fieldByName(q("NOMBRE"))->asString(); !nombre.startsWith(QLatin1Char('@')))
                CBEdificio->addItem(nombre, t.fieldByName(q("COD"))->asInteger());
        });
    }, [this](bool otro) {
        if (otro)
            AplicarVista();
    });
    DM1->VerificarRubrosEspeciales();
}

void TFormChequesDiferidos::FormHide()
{
    // The table is shared through the data module, so the filter set for this window must not
    // outlive it.
    QuitarVista(*DM1->Diferidos);
    // Payments only set the flag and the panels are refreshed once, on closing. A deletion
    // refreshes them at once and leaves the flag alone.
    if (HuboCambios)
        RefrescarPanelesDeCheques();
}

void TFormChequesDiferidos::AplicarVista()
{
    db::Table &diferidos = *DM1->Diferidos;
    const int edificio = CBEdificio->currentData().toInt();
    // For building 12 the rows kept are those with Edificio 12 and Pagado False; for -1 the
    // building condition is dropped and only Pagado counts.
    diferidos.setFilter(edificio == -1 ? q("Pagado = False") : q("(Edificio = %1) and (Pagado = False)").arg(NumeroDeFiltro(edificio)));
    diferidos.setFiltered(true);
    diferidos.setIndexName(q("byFecha"));
    diferidos.first();
    MostrarSegunSusFilas(*DBGrid1, *PanelVacio, {BtnPagado, CheckFecha});
    // Called directly so the title is also right when the new view has no rows, in which case it
    // is hidden.
    mostrarEdificio();
}

// Under "Todos" the title names the building of the cheque under the cursor.
void TFormChequesDiferidos::mostrarEdificio()
{
    // The test for an empty table comes before the field is read, since without a row there is no
    // cheque to take the building's name from.
    const bool todos = CBEdificio->currentIndex() == 0 && !DM1->Diferidos->isEmpty();
    LabelEdificio->setVisible(todos);
    LabelEdificio->setText(todos ? DM1->Diferidos->fieldByName(q("EdificioName"))->asString() : QString());
}

void TFormChequesDiferidos::BtnPagadoClick()
{
    // The confirmation is asked only when there is a cheque to pay; an answer other than 6 ends
    // here with nothing written.
    if (DM1->Diferidos->isEmpty()
        || MensajeConfirmacion(q("Esta operación asentará una extracción en la cuenta asociada a este cheque.\r¿Desea proceder?")) != 6)
        return;
    const QDateTime ahora = sys::Clock::now();
    // A chosen day takes the present time of day: 3 May picked at 15:30 gives 3 May 15:30.
    // Unchecked, the date picker is ignored.
    const QDateTime cuando = CheckFecha->isChecked() ? QDateTime(DatePicker1->date(), ahora.time()) : ahora;
    // The operation gets the data module and the time but no cheque, so the cursor of Diferidos
    // must still be on the cheque the user confirmed.
    if (HacerOperacion([cuando] { RegistrarComoPagado(*DM1, cuando); }, {DM1->Diferidos, DM1->Movimientos}))
        HuboCambios = true;
    // Runs after a failure as well, which puts the filter back and the cursor on the first row in
    // both cases.
    AplicarVista();
}

// The cheque alone goes: its invoices stay paid and the supplier's account keeps the payment.
void TFormChequesDiferidos::BorrarClick()
{
    if (!BorrarConfirmado(*DM1->Diferidos, q("Está seguro que desea  borrar este registro?")))
        return;
    AplicarVista();
    RefrescarPanelesDeCheques();
}

void TFormChequesDiferidos::BtnImprimirClick()
{
    // The report walks the same table as the grid, so it prints the cheques of the view now
    // applied.
    EjecutarOperacion([&] {
        VistaPreviaModal(PaginasChequesDiferidos(*DM1->Diferidos, LeerMembrete(*DM1->Admin).nombre), q("Cheques Diferidos"), this);
    });
}
