/*
 * Lists unpaid invoices by supplier or building and pays them, either singly through a payment
 * dialog or grouped in an order. Choosing in a combo runs `FiltrarGastos`, which sets the filter
 * on the shared `Gastos` table, raises `vistaElegida_` and lets `ActualizarBotones` show or hide
 * the controls. Cash, cheque and deposit act on the table's cursor and go through
 * `pagarAlAceptar`, whereas the payment order works from the grid's selected rows. After a payment
 * the table is refreshed and filtered again. `FormHide` takes the filter off, because other users
 * of the data module share that table.
 */
#include "quor/accounting/pagos/TFormPagos.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/FacturasElegidas.h"
#include "quor/accounting/pagos/ImpresionDeOrdenDePago.h"
#include "quor/accounting/pagos/PagosConBanco.h"
#include "quor/accounting/pagos/ReporteFacturasAPagar.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/novedades/TFormDetallesGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormPagos *FormPagos = nullptr;

namespace {

// The literals hold accented letters in UTF-8, so they are decoded as such.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Reads from the row under the `Gastos` cursor, so callers must first make sure that there is one
// and that the cursor is on the invoice they mean.
QVariant Campo(const char *nombre)
{
    return DM1->Gastos->fieldByName(QString::fromLatin1(nombre))->value();
}

} // namespace

// The data module must exist already, since the grid binds to `DSGastos` here. The form is not
// ready for use until `FormShow` has filled the combos and set the buttons' first state.
TFormPagos::TFormPagos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), DatePicker(SelectorDelDia(sys::Clock::today())),
      RBProveedor(new QRadioButton(q("Proveedor"), this)), RBEdificio(new QRadioButton(q("Consorcio"), this)),
      CBProveedor(new QComboBox(this)), CBEdificio(new QComboBox(this)),
      DBGrid2(new ui::DBGrid(DM1->DSGastos,
                             {{q("FECHA"), q("Fecha"), 10}, {q("EdificioName"), q("Consorcio"), 19}, {q("CuentaCod"), q("Cod."), 5},
                              {q("NombreProve"), q("Proveedor"), 19}, {q("COMPROBANT"), q("Comp."), 5}, {q("PV"), q("PV"), 5},
                              {q("NUMERO"), q("Número"), 10}, {q("IMPORTE"), q("Importe"), 13, q("#,##0.00")},
                              {q("SALDO"), q("Saldo"), 13, q("#,##0.00")}, {q("VENCIMIEN1"), q("Vencimiento"), 10}},
                             this)),
      LabelDetalle(new QLabel(this)), LabelCuentaTitulo(new QLabel(q("Cuenta:"), this)), LabelCuenta(new QLabel(this)),
      PanelVacio(new QLabel(q("No hay elementos en esta vista"), this)), BtnVerDetalles(new QPushButton(q("Ver detalles"), this)),
      BtnEfectivo(new QPushButton(q("Efectivo"), this)), BtnCheque(new QPushButton(q("Cheque"), this)),
      BtnDepositos(new QPushButton(q("Depósitos/Transferencias."), this)),
      BtnOP(new QPushButton(q("Pagar con una órden de pago"), this)), BtnImprimir(new QPushButton(q("Imprimir"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setObjectName(q("FormPagos"));
    setWindowTitle(q("Pagos a terceros"));
    resize(1100, 620);
    // `SelectorDelDia` was given no parent, so the form takes ownership of the date editor here.
    DatePicker->setParent(this);
    DBGrid2->setReadOnly(true);
    DBGrid2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // An invoice due by now, or with no due date, is drawn in red.
    DBGrid2->setCellStyle([this](int fila, int, int rol) -> QVariant {
        // The style is asked for each display role; an empty variant leaves the grid's own look.
        if (rol != Qt::ForegroundRole)
            return {};
        // The due date is compared with the clock's day, not with the date picked in the window:
        // an invoice due today is red, one due tomorrow is not.
        const QDate vence = DBGrid2->fieldValue(fila, q("VENCIMIEN1")).toDate();
        return !vence.isValid() || vence <= sys::Clock::today() ? QVariant(QColor(Qt::red)) : QVariant();
    });
    PanelVacio->setAlignment(Qt::AlignCenter);
    BtnVerDetalles->setFlat(true);
    BtnVerDetalles->setStyleSheet(q("QPushButton:enabled { color: #0645ad; text-decoration: underline; }"));
    BtnVerDetalles->setCursor(Qt::PointingHandCursor);
    // Done before `toggled` is connected below, so building the form does not set off a filter
    // while the combos are still empty.
    RBProveedor->setChecked(true);

    QLabel *titulo = PanelDeTitulo(this, q("Emisión de cheques y pagos en efectivo"));
    auto *mostrar = new QGroupBox(q("Mostrar por"), this);
    auto *filasMostrar = new QGridLayout(mostrar);
    filasMostrar->addWidget(RBProveedor, 0, 0);
    filasMostrar->addWidget(CBProveedor, 0, 1);
    filasMostrar->addWidget(RBEdificio, 1, 0);
    filasMostrar->addWidget(CBEdificio, 1, 1);
    filasMostrar->setColumnStretch(1, 1);
    auto *filaFecha = new QHBoxLayout;
    filaFecha->addWidget(new QLabel(q("Fecha:"), this));
    filaFecha->addWidget(DatePicker);
    filaFecha->addWidget(mostrar, 1);
    auto *filaDetalle = new QHBoxLayout;
    filaDetalle->addWidget(new QLabel(q("Detalle:"), this));
    filaDetalle->addWidget(LabelDetalle, 1);
    filaDetalle->addWidget(LabelCuentaTitulo);
    filaDetalle->addWidget(LabelCuenta, 1);
    filaDetalle->addWidget(BtnVerDetalles);
    auto *forma = new QGroupBox(q("Forma de pago"), this);
    auto *filaForma = new QHBoxLayout(forma);
    for (QPushButton *b : {BtnEfectivo, BtnCheque, BtnDepositos})
        filaForma->addWidget(b);
    auto *orden = new QGroupBox(q("Orden de pago"), this);
    (new QHBoxLayout(orden))->addWidget(BtnOP);
    auto *botones = new QHBoxLayout;
    botones->addWidget(forma);
    botones->addWidget(orden);
    botones->addStretch();
    botones->addWidget(BtnImprimir);
    botones->addWidget(BtnCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(filaFecha);
    // The grid and the notice take the same stretch because they stand in for each other:
    // `ActualizarBotones` shows one and hides the other.
    columna->addWidget(DBGrid2, 1);
    columna->addWidget(PanelVacio, 1);
    columna->addLayout(filaDetalle);
    columna->addLayout(botones);

    // `activated` comes from the user's choice and not from `setCurrentIndex`, so filling or
    // resetting a combo in code does not filter the table.
    connect(CBProveedor, &QComboBox::activated, this, &TFormPagos::FiltrarGastos);
    connect(CBEdificio, &QComboBox::activated, this, &TFormPagos::FiltrarGastos);
    // One connection covers both options, since the two radio buttons exclude each other and any
    // switch toggles this one.
    connect(RBProveedor, &QRadioButton::toggled, this, [this](bool) {
        CBProveedor->setEnabled(RBProveedor->isChecked());
        CBEdificio->setEnabled(RBEdificio->isChecked());
        // A side not used yet has no choice, so its first entry is taken. That does not emit
        // `activated`, which is why `FiltrarGastos` is called explicitly; with an empty list it
        // returns without touching the view.
        QComboBox *elegido = RBProveedor->isChecked() ? CBProveedor : CBEdificio;
        if (elegido->currentIndex() < 0 && elegido->count() > 0)
            elegido->setCurrentIndex(0);
        FiltrarGastos();
    });
    // The order button follows the selection, unlike the other payment buttons, which depend on
    // the view holding invoices.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { BtnOP->setEnabled(!filasElegidas().isEmpty()); });
    // Edits of a single field arrive with that field and are ignored; a null one stands for a
    // change of row or data, after which the detail labels must be read again.
    connect(DM1->DSGastos, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo)
            mostrarFactura();
    });
    connect(BtnEfectivo, &QPushButton::clicked, this, &TFormPagos::BtnEfectivoClick);
    connect(BtnCheque, &QPushButton::clicked, this, &TFormPagos::BtnChequeClick);
    connect(BtnDepositos, &QPushButton::clicked, this, &TFormPagos::BtnDepositosClick);
    connect(BtnOP, &QPushButton::clicked, this, &TFormPagos::BtnOPClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormPagos::BtnImprimirClick);
    connect(BtnVerDetalles, &QPushButton::clicked, this, &TFormPagos::BtnVerDetallesClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

// Hands `LlenarConCodigos` three callbacks: one reads the rows, one gives the code at a position,
// and one reacts when the choice has changed. The reading may be repeated after this method has
// returned, so `codigos` and `tabla`, held by reference, must outlive the call; the callers pass
// members and data module tables.
void TFormPagos::Ofrecer(QRadioButton *opcion, QComboBox *combo, QStringList &codigos, db::Table &tabla,
                         const QString &indice, const QString &que, const std::function<bool(db::Table &)> &ofrecida)
{
    LlenarConCodigos(
        *combo, *tabla.database(),
        [=, this, &codigos, &tabla] {
            // Combo and codes are emptied together and then grow together, one entry of each per
            // row taken. A position in the combo is the position of its code, and `FiltrarGastos`
            // relies on that.
            combo->clear();
            codigos.clear();
            // The rows are read through a cursor of its own, so the shared table's position is not
            // moved.
            CursorPropio propio(tabla.database(), tabla.tableName(), QString(), indice);
            const bool leidas = RecorrerFilasOAvisar(propio, que, [&](db::Table &t) {
                if (!ofrecida(t))
                    return;
                combo->addItem(t.fieldByName(q("NOMBRE"))->asString());
                codigos << t.fieldByName(q("COD"))->asString();
            });
            combo->setCurrentIndex(-1);
            opcion->setEnabled(combo->count() > 0);
            // Reports whether the reading succeeded, since a failed one may leave the list short.
            return leidas;
        },
        [&codigos](int i) { return QVariant(codigos.value(i)); },
        [this, opcion](bool otroElegido) {
            // The invoices are filtered again only if this list is the one in use; a change in the
            // other combo does not affect the view.
            if (otroElegido && opcion->isChecked())
                FiltrarGastos();
        });
}

void TFormPagos::FormShow()
{
    // Leaves out the row with code 0 and names that begin with "@". The empty index name asks for
    // the table's default order.
    Ofrecer(RBEdificio, CBEdificio, ListaEdificios, *DM1->Edificios, QString(), LaListaDeEdificios(), [](db::Table &t) {
        return t.fieldByName(q("COD"))->asInteger() != 0 && !t.fieldByName(q("NOMBRE"))->asString().startsWith(QLatin1Char('@'));
    });
    // Takes every supplier, in the order of the "ByNombre" index.
    Ofrecer(RBProveedor, CBProveedor, ListaDeProveedores, *DM1->Proveedores, q("ByNombre"), LaListaDeProveedores(),
            [](db::Table &) { return true; });
    // The `toggled` handler does this on a switch, but opening the window toggles nothing, so the
    // state is set here too.
    CBProveedor->setEnabled(RBProveedor->isChecked());
    CBEdificio->setEnabled(RBEdificio->isChecked());
    // The combos start with no choice and `Gastos` is not filtered yet, so the flag must be down:
    // otherwise `HayFacturasALaVista` would take the whole table for a chosen view.
    vistaElegida_ = false;
    DBGrid2->hide();
    PanelVacio->show();
    LabelCuentaTitulo->hide();
    LabelCuenta->hide();
    for (QPushButton *b : {BtnEfectivo, BtnCheque, BtnDepositos, BtnVerDetalles, BtnOP})
        b->setEnabled(false);
    DM1->VerificarRubrosEspeciales();
}

void TFormPagos::FormHide()
{
    ListaEdificios.clear();
    ListaDeProveedores.clear();
    // Lowered before the filter goes, so that no moment passes in which the flag is up over an
    // unfiltered table.
    vistaElegida_ = false;
    DM1->Gastos->setFiltered(false);
    DM1->Gastos->setFilter(QString());
}

// Builds the filter from the code at the combo's position: supplier 12 gives "Proveedor = 12 and
// not Pagado". With no choice it returns early and leaves filter, flag and buttons as they were.
void TFormPagos::FiltrarGastos()
{
    const bool porEdificio = RBEdificio->isChecked();
    const QComboBox *elegido = porEdificio ? CBEdificio : CBProveedor;
    const QStringList &codigos = porEdificio ? ListaEdificios : ListaDeProveedores;
    if (elegido->currentIndex() < 0)
        return;
    db::Table &g = *DM1->Gastos;
    g.setFilter((porEdificio ? q("Edificio = ") : q("Proveedor = ")) + codigos.value(elegido->currentIndex()) + q(" and not Pagado"));
    g.setFiltered(true);
    // Moves the cursor to the first invoice, so a caller that wants to stay on another must find
    // it again afterwards, as `pagarAlAceptar` does.
    g.first();
    // Must be set before `ActualizarBotones`, which reads it through `HayFacturasALaVista`.
    vistaElegida_ = true;
    ActualizarBotones();
}

bool TFormPagos::HayFacturasALaVista() const
{
    return vistaElegida_ && !DM1->Gastos->isEmpty();
}

void TFormPagos::ActualizarBotones()
{
    const bool hay = HayFacturasALaVista();
    DBGrid2->setVisible(hay);
    PanelVacio->setVisible(!hay);
    LabelCuentaTitulo->setVisible(hay);
    LabelCuenta->setVisible(hay);
    for (QPushButton *b : {BtnEfectivo, BtnCheque, BtnDepositos, BtnVerDetalles})
        b->setEnabled(hay);
    // Worked out apart from `hay`: a view with invoices but no selected row leaves the order
    // button off.
    BtnOP->setEnabled(!filasElegidas().isEmpty());
    // Refreshes the labels directly, without counting on a signal from the table.
    mostrarFactura();
}

void TFormPagos::mostrarFactura()
{
    // The state is tested first, so a closed table is not asked for rows; this slot can run on any
    // signal from the source.
    const bool hay = DM1->Gastos->state() != db::Table::State::Inactive && !DM1->Gastos->isEmpty();
    LabelDetalle->setText(hay ? Campo("DESC1").toString() : QString());
    LabelCuenta->setText(hay ? Campo("CuentaName").toString() : QString());
}

QList<int> TFormPagos::filasElegidas() const
{
    QList<int> filas;
    // The selection can still name rows that a narrower view no longer has: with rows 2 and 9
    // selected and five rows shown, only row 2 is kept.
    for (int fila : DBGrid2->selectedRowsInOrder())
        if (fila < DBGrid2->rowCountShown())
            filas << fila;
    return filas;
}

QList<FacturaElegida> TFormPagos::elegidas() const
{
    QList<FacturaElegida> facturas;
    // Values come from the grid by row number, so gathering them does not move the table's cursor.
    for (int fila : filasElegidas())
        facturas.push_back({DBGrid2->fieldValue(fila, q("EDIFICIO")).toInt(), DBGrid2->fieldValue(fila, q("SALDO")).toDouble()});
    return facturas;
}

// Callers use this as much for its side effect as for its sum: it puts the cursor on the last
// selected invoice. With rows 4 and then 2 selected, the cursor goes to row 2; with none it stays
// where it is.
qint64 TFormPagos::TotalSeleccionado()
{
    const QList<int> filas = filasElegidas();
    if (!filas.isEmpty())
        DBGrid2->goToRow(filas.last());
    // The leading `::` is needed to reach the free function, as the member of the same name hides
    // it.
    return ::TotalSeleccionado(elegidas());
}

QString TFormPagos::FiltroEdificiosSeleccionados() const
{
    return ::FiltroEdificiosSeleccionados(elegidas());
}

void TFormPagos::pagarAlAceptar(ui::FormBase &dialogo, const std::function<void()> &pago)
{
    // The key is taken before the dialog opens, because the refresh and the filter below move the
    // cursor away from the invoice.
    const QVariant ref = Campo("REF");
    // A payment refused or not booked keeps the dialog with what was typed, to mend or cancel.
    dialogo.acceptGate().setAction([&pago] {
        // Only `FallaDePlanilla` becomes a refusal that the dialog can show; other exceptions are
        // not handled here.
        try {
            pago();
            return ui::Refusal{};
        } catch (const FallaDePlanilla &falla) {
            // A failure without words was told by the table rule that refused it.
            return falla.mensaje.isEmpty() ? ui::Refusal::toldIf(true) : ui::Refusal{falla.mensaje};
        }
    });
    // `pago` is held by reference in the action, which is valid because `exec` does not return
    // until the dialog closes, while the caller's function is still alive.
    dialogo.exec();
    // What was paid leaves the view; an invoice paid in part stays under the cursor. A payment
    // that failed is read again as the folder holds it.
    DM1->Gastos->refresh();
    // Runs after a cancelled dialog as well, and has to come before `findKey`, since it ends on
    // the first row.
    FiltrarGastos();
    DM1->Gastos->findKey({ref});
}

// Cash pays the invoice under the cursor, proposing what it owes.
void TFormPagos::BtnEfectivoClick()
{
    if (!HayFacturasALaVista())
        return;
    // The sum is discarded; the call is for moving the cursor. It must come before the balance is
    // read and before `pagarAlAceptar` notes the key, so that the amount proposed and the invoice
    // paid belong to the same row.
    TotalSeleccionado();
    TFormConfirmaPago &dialogo = AlNecesitarla(FormConfirmaPago, this);
    dialogo.LabelFechadePago->setText(FechaCorta(DatePicker->date()));
    dialogo.EditMonto->setValue(Campo("SALDO").toDouble());
    // The date is copied when the dialog opens, so the payment is booked with the day shown in the
    // dialog's label.
    const QDate fecha = DatePicker->date();
    pagarAlAceptar(dialogo, [&dialogo, fecha] { PagarComprobante(*DM1, dialogo.EditMonto->value(), fecha, fecha); });
}

void TFormPagos::BtnChequeClick()
{
    if (!HayFacturasALaVista())
        return;
    // As with cash, this sets the cursor first, so the building whose accounts are offered and the
    // balance proposed are those of the last selected invoice.
    TotalSeleccionado();
    TFormConfirmaCheque &dialogo = AlNecesitarla(FormConfirmaCheque, this);
    // The accounts are limited to the invoice's building, for example "(Edificio = 5)". If the
    // list cannot be filled, the method ends without opening the dialog.
    if (!dialogo.Cuentas->LlenarConCuentas(*DM1, q("(Edificio = ") + NumeroDeFiltro(Campo("EDIFICIO").toDouble()) + q(")")))
        return;
    dialogo.EditImporte->setValue(Campo("SALDO").toDouble());
    dialogo.GuardarNumeroEn(*DM1->Diferidos->fieldByName(q("Numero")));
    // "Aceptar" waits for an account.
    pagarAlAceptar(dialogo, [&dialogo] {
        // Amount, collection date and number are read when the user accepts, so they hold what was
        // typed. The payment itself is dated by the clock, not by the window's date picker.
        PagarConCheque(*DM1, {dialogo.EditImporte->value(), dialogo.DateCobro->date(), dialogo.EditNumero->text(), *dialogo.Cuentas->Elegida()},
                       sys::Clock::today());
    });
}

// The deposit proposes what the invoice under the cursor owes; the selection plays no part.
void TFormPagos::BtnDepositosClick()
{
    if (!HayFacturasALaVista())
        return;
    TFormConfirmaPagoTransfereciaDeposito &dialogo = AlNecesitarla(FormConfirmaPagoTransfereciaDeposito, this);
    // Uses the building under the cursor, which no call has moved here; a list that cannot be
    // filled ends the method before the dialog opens.
    if (!dialogo.Cuentas->LlenarConCuentas(*DM1, q("(Edificio = ") + NumeroDeFiltro(Campo("EDIFICIO").toDouble()) + q(")")))
        return;
    dialogo.EditImporte->setValue(Campo("SALDO").toDouble());
    // Only a proposal: the payment reads the date back from the dialog, so a change made there
    // counts.
    dialogo.DateCobro->setDate(DatePicker->date());
    // "Aceptar" waits for an account.
    pagarAlAceptar(dialogo, [&dialogo] {
        PagarConDepositoOTransferencia(*DM1, {dialogo.EditImporte->value(), dialogo.DateCobro->date(), dialogo.EsTransferencia(),
                                              dialogo.EditCtaDestino->text(), *dialogo.Cuentas->Elegida()});
    });
}

// What is printed is what the view shows; an empty view is told with the text the window shows.
void TFormPagos::BtnImprimirClick()
{
    // This button is not switched off with the payment ones, so an empty view has to be handled
    // here.
    if (!HayFacturasALaVista()) {
        MensajeInformacion(PanelVacio->text());
        return;
    }
    EjecutarOperacion([&] {
        VistaPreviaModal(PaginasFacturasAPagar(*DM1->Gastos, LeerMembrete(*DM1->Admin).nombre), q("Facturas A Pagar"), this);
    });
}

void TFormPagos::BtnVerDetallesClick()
{
    if (HayFacturasALaVista())
        AlNecesitarla(FormDetallesGastos, this).exec();
}

// The order pays the selected invoices of one supplier; once stored it is printed.
void TFormPagos::BtnOPClick()
{
    // The row numbers are taken once, and the order's details are read from the grid by them, so
    // the table's cursor plays no part in building the order.
    const QList<int> filas = filasElegidas();
    if (filas.isEmpty())
        return;
    OrdenDePago orden;
    orden.fecha = DatePicker->date();
    const auto valor = [this](int fila, const char *campo) { return DBGrid2->fieldValue(fila, QString::fromLatin1(campo)); };
    for (int fila : filas) {
        // The first invoice sets the supplier and the later ones are compared with it. With
        // suppliers 7, 7 and 9, the third stops the method before the dialog opens, so nothing has
        // been stored.
        if (!orden.facturas.isEmpty() && valor(fila, "PROVEEDOR") != orden.proveedor) {
            MensajeError(q("Las facturas deben ser de un mismo proveedor."));
            return;
        }
        orden.proveedor = valor(fila, "PROVEEDOR");
        orden.nombreProveedor = valor(fila, "NombreProve").toString();
        // The document text joins type and point of sale, then a space and the number: "A", "3"
        // and "125" give "A3 125". The balance is passed as whole ten-thousandths, so 1234.56
        // becomes 12345600.
        orden.facturas.push_back({valor(fila, "REF").toDouble(), valor(fila, "EdificioName").toString(), valor(fila, "FECHA").toDate(),
                                  valor(fila, "COMPROBANT").toString() + valor(fila, "PV").toString() + q(" ")
                                      + valor(fila, "NUMERO").toString(),
                                  valor(fila, "DESC1").toString(), Dinero::ADiezmilesimos(valor(fila, "SALDO").toDouble())});
    }
    TFormNewOrdenDePago &dialogo = AlNecesitarla(FormNewOrdenDePago, this);
    // The order and the filter of the buildings involved are handed over before the dialog is
    // shown, both drawn from the same selection.
    dialogo.Preparar(orden, FiltroEdificiosSeleccionados());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Reached only when the dialog was accepted. The reload lets the filter drop the invoices now
    // marked as paid, and the cursor ends on the first one left.
    DM1->Gastos->refresh();
    FiltrarGastos();
    // The number is read from the dialog after it has closed, which works because the dialog
    // object outlives `exec`.
    ImprimirOrdenDePago(dialogo.Numero, this);
}
