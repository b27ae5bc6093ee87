/*
 * Builds a payment order in memory and stores it in one step at the end. Preparar loads the
 * invoices and empties the means; the cash, cheque and deposit buttons each open a dialog that
 * proposes what is left to pay, and hand the result to Agregar. `orden_.medios`, the rows of
 * LVPagos and TotalPagado describe the same means and must change together, after which
 * ActualizarTotales decides which buttons work. BtnAceptarClick passes the order to
 * EmitirOrdenDePago and closes only if that succeeds.
 */
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/Field.h"
#include "platform/sys/Clock.h"
#include "platform/ui/InputBox.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/FechaDeCheque.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Controles.h"
#include "platform/ui/ChosenItemCommand.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormNewOrdenDePago *FormNewOrdenDePago = nullptr;

namespace {

// Decodes the literals as UTF-8, which the accented texts of this window need.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Dinero::ADiezmilesimos;
using Dinero::DeDiezmilesimos;

// Takes whole ten-thousandths: 15000 is formatted as the amount 1.5.
QString Importe(qint64 diezmilesimos)
{
    return FormatearImporte(DeDiezmilesimos(diezmilesimos));
}

QString Moneda(qint64 diezmilesimos)
{
    return q("$ ") + Importe(diezmilesimos);
}

// A list of text items with its columns; the last `ocultas` are kept out of sight.
QTreeWidget *Lista(QWidget *padre, const QStringList &columnas, int ocultas)
{
    auto *lista = new QTreeWidget(padre);
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels(columnas);
    // With the seven columns of LVPagos and `ocultas` at 2, indexes 5 and 6 are hidden, "Cuenta"
    // and "Edificio".
    for (int i = columnas.size() - ocultas; i < columnas.size(); ++i)
        lista->setColumnHidden(i, true);
    lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return lista;
}

// The list at least as wide as its columns, each fitted to its texts: an amount is never cut at
// the list's right edge. Measured on the texts, not on the columns as they stand: the last one
// stretches over the room the list has, and counting it would widen the window at each call.
void AnchoDeSusColumnas(QTreeWidget *lista)
{
    // Starts from the frame and the vertical scroll bar, which take room from the columns; the bar
    // is counted even while it is not showing.
    int ancho = 2 * lista->frameWidth() + lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    // Each visible column counts the wider of its heading and its contents. The cast is there
    // because QTreeView makes sizeHintForColumn protected, while QAbstractItemView has it public.
    for (int c = 0; c < lista->columnCount(); ++c)
        if (!lista->isColumnHidden(c))
            ancho += std::max(lista->header()->sectionSizeHint(c),
                              static_cast<const QAbstractItemView *>(lista)->sizeHintForColumn(c));
    lista->setMinimumWidth(ancho);
}

} // namespace

TFormNewOrdenDePago::TFormNewOrdenDePago(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LVFacturas(Lista(this, {q("Consorcio"), q("Fecha"), q("Comprobante"), q("Descripción"), q("Importe"), q("Ref")}, 1)),
      LVPagos(Lista(this, {q("Tipo"), q("Fecha"), q("Número"), q("Banco"), q("Importe"), q("Cuenta"), q("Edificio")}, 2)),
      LabelQty(new QLabel(this)), LabelTotal(new QLabel(this)), LabelTotalPagado(new QLabel(this)),
      BtnEfectivo(new QPushButton(q("Efectivo"), this)), BtnCheque(new QPushButton(q("Cheque"), this)),
      BtnDeposito(new QPushButton(q("Depósito/Transferencia"), this)), BtnBorrar(new QPushButton(q("Borrar"), this)),
      Memo1(new QPlainTextEdit(this)), BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this)), BtnCerrar(new QPushButton(q("Cerrar"), this)),
      btnNroOP(new QPushButton(q("Establecer número inicial de Orden de Pago"), this))
{
    setWindowTitle(q("Pagos a terceros: Ordenes de Pago"));
    resize(900, 640);
    btnNroOP->setFlat(true);
    btnNroOP->setStyleSheet(q("QPushButton:enabled { color: #0645ad; text-decoration: underline; }"));
    Memo1->setMaximumHeight(70);

    auto *facturas = new QGroupBox(q("Facturas a pagar"), this);
    auto *columnaFacturas = new QVBoxLayout(facturas);
    columnaFacturas->addWidget(LVFacturas);
    auto *totalFacturas = new QHBoxLayout;
    totalFacturas->addWidget(LabelQty);
    totalFacturas->addStretch();
    totalFacturas->addWidget(new QLabel(q("Total:"), this));
    totalFacturas->addWidget(LabelTotal);
    columnaFacturas->addLayout(totalFacturas);

    auto *medios = new QGroupBox(q("Medios de pago"), this);
    auto *columnaMedios = new QVBoxLayout(medios);
    columnaMedios->addWidget(LVPagos);
    auto *botonesMedios = new QHBoxLayout;
    for (QPushButton *b : {BtnEfectivo, BtnCheque, BtnDeposito, BtnBorrar})
        botonesMedios->addWidget(b);
    botonesMedios->addStretch();
    botonesMedios->addWidget(new QLabel(q("Total:"), this));
    botonesMedios->addWidget(LabelTotalPagado);
    columnaMedios->addLayout(botonesMedios);

    auto *notas = new QGroupBox(q("Notas"), this);
    (new QVBoxLayout(notas))->addWidget(Memo1);

    auto *botones = new QHBoxLayout;
    botones->addWidget(btnNroOP);
    botones->addStretch();
    for (QPushButton *b : {BtnAceptar, BtnCancelar, BtnCerrar})
        botones->addWidget(b);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Nueva Orden de Pago")));
    // The two lists have the same stretch and share the spare height; the title, notes and buttons
    // get none of it.
    columna->addWidget(facturas, 1);
    columna->addWidget(medios, 1);
    columna->addWidget(notas);
    columna->addLayout(botones);

    connect(BtnEfectivo, &QPushButton::clicked, this, &TFormNewOrdenDePago::BtnEfectivoClick);
    connect(BtnCheque, &QPushButton::clicked, this, &TFormNewOrdenDePago::BtnChequeClick);
    connect(BtnDeposito, &QPushButton::clicked, this, &TFormNewOrdenDePago::BtnDepositoClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormNewOrdenDePago::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormNewOrdenDePago::BtnAceptarClick);
    connect(btnNroOP, &QPushButton::clicked, this, &TFormNewOrdenDePago::btnNroOPClick);
    // Both "Cancelar" and "Cerrar" reject; the dialog ends as accepted only through
    // BtnAceptarClick.
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
    // "Borrar" is tied to the item chosen in LVPagos, which is why ActualizarTotales does not
    // touch it.
    ui::followChosenItem(BtnBorrar, LVPagos);
    // No order is loaded yet, so this leaves the means buttons and "Aceptar" disabled until
    // Preparar runs.
    ActualizarTotales();
}

// Must run before each showing: the form keeps the order, totals and lists of its last use. It
// works on its own copy, so the caller's order is not altered.
void TFormNewOrdenDePago::Preparar(const OrdenDePago &orden, const QString &filtroEdificios)
{
    orden_ = orden;
    orden_.medios.clear();
    orden_.notas.clear();
    filtroEdificios_ = filtroEdificios;
    TotalFacturas = 0;
    TotalPagado = 0;
    Numero = 0;
    LVFacturas->clear();
    LVPagos->clear();
    Memo1->clear();
    for (const FacturaDeOrden &f : orden_.facturas) {
        TotalFacturas += f.saldo;
        // Written with 'f' and no decimals because the default format for a double would turn a
        // reference such as 1234567 into 1.23457e+06. The list owns the new item.
        new QTreeWidgetItem(LVFacturas, {f.edificio, FechaCorta(f.fecha), f.comprobante, f.descripcion, Importe(f.saldo),
                                         QString::number(f.ref, 'f', 0)});
    }
    AnchoDeSusColumnas(LVFacturas);
    const qsizetype n = orden_.facturas.size();
    // Blank for no invoices, "1 comprobante" for one, "3 comprobantes" for three.
    LabelQty->setText(n == 0 ? QString() : QString::number(n) + (n == 1 ? q(" comprobante") : q(" comprobantes")));
    LabelTotal->setText(Moneda(TotalFacturas));
    ActualizarTotales();
}

// The initial number matters only until the first order is stored.
void TFormNewOrdenDePago::FormShow()
{
    // The count is read at each showing, so the button goes away once an order exists.
    try {
        btnNroOP->setVisible(PrimerValor(*DM1, q("SELECT COUNT(*) FROM OPago"), {}).toInt() == 0);
    } catch (const FallaDePlanilla &falla) {
        btnNroOP->hide(); // a number already given must not be given again
        MensajeError(NoSePudoLeer(q("las órdenes de pago"), falla.mensaje));
    }
}

// Amounts are whole numbers, so the totals can be compared exactly. With invoices of 10000000 and
// 4000000 paid, the means buttons work and "Aceptar" does not; at 10000000 paid it is the other
// way round. If the means exceed the invoices, both are disabled until one is deleted.
void TFormNewOrdenDePago::ActualizarTotales()
{
    LabelTotalPagado->setText(Moneda(TotalPagado));
    const bool hay = !orden_.facturas.isEmpty();
    for (QPushButton *b : {BtnEfectivo, BtnCheque, BtnDeposito})
        b->setEnabled(hay && TotalFacturas > TotalPagado);
    // Invoices that add up to 0 match an empty payment, so at least one means is required as well.
    BtnAceptar->setEnabled(hay && TotalFacturas == TotalPagado && !orden_.medios.isEmpty());
}

// The single way in for a means of payment. It appends to `orden_.medios` and to LVPagos alike, so
// a row's index is also its means' index, which BtnBorrarClick relies on; sorting the list would
// break that.
void TFormNewOrdenDePago::Agregar(const MedioDePago &medio, const QString &cuenta, const QString &edificio)
{
    // Tested on the converted amount, before anything is added, so a refusal leaves the totals and
    // the list as they were.
    if (medio.monto <= 0) {
        MensajeInformacion(ImporteNoPositivo());
        return;
    }
    orden_.medios.push_back(medio);
    TotalPagado += medio.monto;
    // The new row becomes the current one, so "Borrar" acts on the latest means unless another is
    // chosen.
    LVPagos->setCurrentItem(new QTreeWidgetItem(
        LVPagos, {medio.tipo, FechaCorta(medio.fecha), medio.numero, medio.banco, Importe(medio.monto), cuenta, edificio}));
    AnchoDeSusColumnas(LVPagos);
    ActualizarTotales();
}

// Cash carries the order's own date, which the dialog only displays, and has neither number nor
// bank; the empty account and the building -1 mark that no bank account is involved.
void TFormNewOrdenDePago::BtnEfectivoClick()
{
    TFormConfirmaPago &dialogo = AlNecesitarla(FormConfirmaPago, this);
    dialogo.LabelFechadePago->setText(FechaCorta(orden_.fecha));
    dialogo.EditMonto->setValue(DeDiezmilesimos(Resto()));
    if (dialogo.exec() == QDialog::Accepted)
        Agregar({q("EFECTIVO"), orden_.fecha, {}, {}, ADiezmilesimos(dialogo.EditMonto->value()), {}, -1});
}

void TFormNewOrdenDePago::BtnChequeClick()
{
    TFormConfirmaCheque &dialogo = AlNecesitarla(FormConfirmaCheque, this);
    // The accounts offered depend on the buildings of this order's invoices, so the combo is
    // filled again at each use; when that reports false, the dialog is not shown.
    if (!dialogo.Cuentas->LlenarConCuentas(*DM1, filtroEdificios_))
        return;
    dialogo.EditImporte->setValue(DeDiezmilesimos(Resto()));
    // The order keeps the cheque's number as a whole number.
    dialogo.GuardarNumeroEn(*DM1->OPagoD2->fieldByName(q("NUMERO")));
    // The account is checked again because it is dereferenced just below.
    if (dialogo.exec() != QDialog::Accepted || !dialogo.Cuentas->Elegida())
        return;
    // Trimmed as RechazoDelNumero does, so what is stored is what was checked.
    const QString numero = dialogo.EditNumero->text().trimmed();
    const CuentaBancaria &cuenta = *dialogo.Cuentas->Elegida();
    const QDate fecha = dialogo.DateCobro->date();
    // The payment date against today's decides the kind written in the order. The account number
    // and building go into the means and, as text, into the two hidden columns of the row.
    Agregar({EsDiferido(fecha, sys::Clock::today()) ? q("CHEQUE DIF.") : q("CHEQUE"), fecha, numero, cuenta.texto,
             ADiezmilesimos(dialogo.EditImporte->value()), cuenta.numero, dialogo.EdificioCuenta},
            cuenta.numero.toString(), QString::number(dialogo.EdificioCuenta));
}

void TFormNewOrdenDePago::BtnDepositoClick()
{
    TFormConfirmaPagoTransfereciaDeposito &dialogo = AlNecesitarla(FormConfirmaPagoTransfereciaDeposito, this);
    if (!dialogo.Cuentas->LlenarConCuentas(*DM1, filtroEdificios_))
        return;
    dialogo.EditImporte->setValue(DeDiezmilesimos(Resto()));
    // Proposes the order's date; the user may change it, and the means takes the date left in the
    // box.
    dialogo.DateCobro->setDate(orden_.fecha);
    if (dialogo.exec() != QDialog::Accepted || !dialogo.Cuentas->Elegida())
        return;
    const CuentaBancaria &cuenta = *dialogo.Cuentas->Elegida();
    const QString destino = dialogo.EditCtaDestino->text();
    const qint64 monto = ADiezmilesimos(dialogo.EditImporte->value());
    // A transfer keeps the account it leaves from, and its bank text names both ends, "De ... a
    // ...". A deposit keeps only the destination, with no account and building -1, although the
    // dialog asked for an account.
    if (dialogo.EsTransferencia())
        Agregar({q("TRANSFER."), dialogo.DateCobro->date(), {}, q("De ") + cuenta.texto + q(" a ") + destino, monto, cuenta.numero,
                 dialogo.EdificioCuenta},
                cuenta.numero.toString(), QString::number(dialogo.EdificioCuenta));
    else
        Agregar({q("DEPOSITO"), dialogo.DateCobro->date(), {}, destino, monto, {}, -1});
}

void TFormNewOrdenDePago::BtnBorrarClick()
{
    // With no current row the index is -1, and the method ends without asking.
    const int i = LVPagos->indexOfTopLevelItem(LVPagos->currentItem());
    if (i < 0 || MensajeConfirmacion(q("¿Desea borrar este registro?")) != 6)
        return;
    // The amount is read from the means, so it has to be subtracted before the means is removed on
    // the next line.
    TotalPagado = std::max<qint64>(0, TotalPagado - orden_.medios.at(i).monto);
    orden_.medios.removeAt(i);
    // takeTopLevelItem hands the item over to the caller, so it must be deleted here.
    delete LVPagos->takeTopLevelItem(i);
    ActualizarTotales();
}

void TFormNewOrdenDePago::btnNroOPClick()
{
    // The number is the first order's, and keeps the rule of the column that holds it: a text
    // refused keeps the box, to be mended or cancelled.
    const auto rechazo = [](const QString &texto) {
        // Fails for text such as "abc" or "1.5", and also for 3000000000, which does not fit an
        // int.
        bool entero = false;
        const int numero = texto.trimmed().toInt(&entero);
        if (!entero)
            return texto + q(" no es un valor válido");
        // The limits come from the ID field itself; if the table has no such field, any int is
        // accepted. An empty result means the text is good.
        const db::Field *id = DM1->OPago->findField(q("ID"));
        return id ? id->numberRefusal(numero, texto.trimmed()) : QString();
    };
    // Cancelling gives no text and leaves NumeroInicial as it was. The text has already passed
    // `rechazo`, so the conversion needs no second check. Nothing is stored yet: the number
    // travels with the order in BtnAceptarClick.
    if (const std::optional<QString> texto = ui::InputBox::ask(q("Número de Orden de Pago"), q("Empezar en:"), q("1"), rechazo))
        NumeroInicial = texto->trimmed().toInt();
}

// A refused order keeps the dialog and what was typed in it.
void TFormNewOrdenDePago::BtnAceptarClick()
{
    if (MensajeConfirmacion(q("Esta operación generará la Orden de Pago y los registros\rde pagos de acuerdo a los medios de "
                              "pagos indicados.\r\r¿Desea proceder?"))
        != 6)
        return;
    // Notes and initial number enter the order only now, so a second try after a failure takes
    // them as they then stand.
    orden_.notas = Memo1->toPlainText();
    orden_.numeroInicial = NumeroInicial;
    try {
        Numero = EmitirOrdenDePago(*DM1, orden_);
    } catch (const FallaDePlanilla &falla) {
        // A failure without a message ends quietly. Either way the means stay in `orden_`, ready
        // for another try.
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        return;
    }
    // Reached only with `Numero` set, so a caller that sees the dialog accepted can read the
    // stored order's number.
    accept();
}
