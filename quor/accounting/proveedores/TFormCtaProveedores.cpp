/*
 * Shows the current account of one supplier and starts its operations: initial balance, debit and
 * credit notes, advances, changes, deletions, details and printing. Choosing a supplier filters
 * the shared CtaProveedores table, and the handlers then work on that filter and on the row under
 * its cursor. Writes go through escribir, which reports a failure, rereads the table and brings
 * the buttons up to date; those with a dialog reach it through escribirAlAceptar. The supplier's
 * code comes from a list kept in step with the combo box, so both must be filled together.
 */
#include "quor/accounting/proveedores/TFormCtaProveedores.h"

#include "common/LecturaFallida.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/consultas/TFormDetalleContable.h"
#include "quor/accounting/proveedores/CuentaDeProveedor.h"
#include "quor/accounting/proveedores/ReporteCtaProve.h"
#include "quor/accounting/proveedores/TFormAnticipoAProveedores.h"
#include "quor/accounting/proveedores/TFormDetalleDiferido.h"
#include "quor/accounting/proveedores/TFormModificaCtaCteProveedor.h"
#include "quor/accounting/proveedores/TFormNotasDCProve.h"
#include "quor/accounting/proveedores/TFormSaldoInicialProve.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/novedades/TFormDetallesGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormCtaProveedores *FormCtaProveedores = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Reads a number from the row the account table stands on, so callers first make sure that there
// is one.
double Campo(const char *nombre)
{
    return DM1->CtaProveedores->fieldByName(q(nombre))->asFloat();
}

QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre)
{
    auto *boton = new QPushButton(q(texto), padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    return boton;
}

} // namespace

// The four dialogs are created once, with this window as parent, and reused. What was typed in one
// stays there until its handler or the dialog itself resets it.
TFormCtaProveedores::TFormCtaProveedores(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), CBProveedores(new QComboBox(this)),
      DBGrid1(new ui::DBGrid(DM1->DSCtaProveedores,
                             {{q("FECHA"), q("Fecha"), 10}, {q("EdificioName"), q("Edificio"), 24}, {q("CONCEPTO"), q("Concepto"), 40},
                              {q("DEBE"), q("Debe"), 12, q("#,##0.00")}, {q("HABER"), q("Haber"), 12, q("#,##0.00")},
                              {q("SALDO"), q("Saldo"), 12, q("#,##0.00")}},
                             this)),
      BtnBorrar(Boton("Borrar", "BtnBorrar", this)), BtnImprimir(Boton("Imprimir", "BtnImprimir", this)),
      BtnVerDetalles(Boton("Ver Detalles", "BtnVerDetalles", this)), BtnEditar(Boton("Modificar", "BtnEditar", this)),
      BtnAnticipos(Boton("Anticipos", "BtnAnticipos", this)), BtnNotas(Boton("Notas de Débito/Crédito", "BtnNotas", this)),
      LabelSaldos(Boton("Calcular saldos", "LabelSaldos", this)),
      LabelSaldoInicial(Boton("Ingresar saldo inicial", "LabelSaldoInicial", this)), PanelVacio(new QWidget(this)),
      PopupMenu1(new QMenu(this)),
      FormSaldoInicialProve(new TFormSaldoInicialProve(this)), FormNotasDCProve(new TFormNotasDCProve(this)),
      FormAnticipoAProveedores(new TFormAnticipoAProveedores(this)),
      FormModificaCtaCteProveedor(new TFormModificaCtaCteProveedor(this))
{
    setObjectName(q("FormCtaProveedores"));
    setWindowTitle(q("Cta.Cte. Proveedores"));
    resize(1000, 600);
    DBGrid1->setReadOnly(true);
    // The two commands read as links, as they always have.
    for (QPushButton *enlace : {LabelSaldos, LabelSaldoInicial}) {
        enlace->setFlat(true);
        enlace->setStyleSheet(q("QPushButton:enabled { color: #0645ad; text-decoration: underline; }"));
        enlace->setCursor(Qt::PointingHandCursor);
    }

    QLabel *titulo = PanelDeTitulo(this, q("Cta.Cte. Proveedores"));
    auto *filaProveedor = new QHBoxLayout;
    filaProveedor->addWidget(new QLabel(q("Proveedor:"), this));
    filaProveedor->addWidget(CBProveedores, 1);
    filaProveedor->addWidget(LabelSaldos);
    auto *panel = new QVBoxLayout(PanelVacio);
    panel->addStretch();
    panel->addWidget(new QLabel(q("No hay movimientos registrados"), PanelVacio), 0, Qt::AlignCenter);
    panel->addWidget(LabelSaldoInicial, 0, Qt::AlignCenter);
    panel->addStretch();
    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {BtnBorrar, BtnImprimir, BtnVerDetalles, BtnEditar, BtnAnticipos, BtnNotas})
        botones->addWidget(boton);
    botones->addStretch();
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(filaProveedor);
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(PanelVacio, 1);
    columna->addLayout(botones);

    // Only a choice by the user sends activated. Filling the list does not, so FormShow calls the
    // handler itself.
    connect(CBProveedores, &QComboBox::activated, this, &TFormCtaProveedores::CBProveedoresChange);
    connect(LabelSaldos, &QPushButton::clicked, this, &TFormCtaProveedores::LabelSaldosClick);
    connect(LabelSaldoInicial, &QPushButton::clicked, this, &TFormCtaProveedores::SaldoInicialClick);
    connect(BtnNotas, &QPushButton::clicked, this, &TFormCtaProveedores::BtnNotasClick);
    connect(BtnAnticipos, &QPushButton::clicked, this, &TFormCtaProveedores::BtnAnticiposClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormCtaProveedores::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormCtaProveedores::BtnBorrarClick);
    connect(BtnVerDetalles, &QPushButton::clicked, this, &TFormCtaProveedores::BtnVerDetallesClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormCtaProveedores::BtnVerDetallesClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormCtaProveedores::BtnImprimirClick);
    menuContextual();
}

// Each item does what its button does and is enabled as that button is when the menu opens.
void TFormCtaProveedores::menuContextual()
{
    auto *principio = PopupMenu1->addAction(q("Ir al &principio"), this, [] { DM1->CtaProveedores->first(); });
    auto *final = PopupMenu1->addAction(q("Ir al &final"), this, [] { DM1->CtaProveedores->last(); });
    const std::pair<const char *, QPushButton *> comandos[] = {
        {"&Borrar", BtnBorrar}, {"&Ver Detalles", BtnVerDetalles}, {"Ingresar &saldo inicial", LabelSaldoInicial},
        {"&Nota de Crédito/Débito", BtnNotas}, {"&Anticipos", BtnAnticipos}, {"&Imprimir", BtnImprimir}};
    QList<std::pair<QAction *, QPushButton *>> acciones;
    // The action clicks the button instead of calling the handler, so the button's connection
    // stays the single path, and a click on a disabled button does nothing.
    for (const auto &[texto, boton] : comandos)
        acciones << std::pair{PopupMenu1->addAction(q(texto), boton, &QPushButton::click), boton};
    // The list of actions is captured by copy because the local one is gone by the time the menu
    // opens. The states are read at that moment, so no other code has to keep the menu up to date.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [principio, final, acciones] {
        const bool hay = !DM1->CtaProveedores->isEmpty();
        principio->setEnabled(hay);
        final->setEnabled(hay);
        for (const auto &[accion, boton] : acciones)
            accion->setEnabled(boton->isEnabled());
    });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(donde)); });
}

void TFormCtaProveedores::FormShow()
{
    CBProveedores->clear();
    DM1->CtaProveedores->setIndexName(QString());
    LlenarComboYVolverALeer(*CBProveedores, *DM1->Proveedores->database(), [this] {
        // Emptied inside the filling function, so that filling again does not leave old codes in
        // front of the new ones and shift every index.
        ListaDeProveedores.clear();
        // Suppliers without a name are left out, and the walk has its own cursor, so
        // DM1->Proveedores keeps its row.
        CursorPropio proveedores(DM1->Proveedores->database(), DM1->Proveedores->tableName(), q("NOMBRE <> ''"), q("ByNombre"));
        return RecorrerFilasOAvisar(proveedores, LaListaDeProveedores(), [this](db::Table &t) {
            const QString codigo = t.fieldByName(q("COD"))->asString();
            CBProveedores->addItem(t.fieldByName(q("NOMBRE"))->asString(), codigo);
            // Added in the same step as the combo entry: position 3 in one is position 3 in the
            // other, which is what proveedor() relies on.
            ListaDeProveedores << codigo;
        });
    }, [this](bool otro) {
        if (CBProveedores->count() == 0)
            return sinProveedores();
        if (!otro)
            return;
        // sinProveedores may have disabled this on an earlier showing, and ActualizarBotones never
        // touches it, so it has to be enabled here.
        LabelSaldoInicial->setEnabled(true);
        CBProveedoresChange();
    });
}

// Goes further than ActualizarBotones on an empty account: the initial balance is disabled too,
// because there is no supplier to enter it for.
void TFormCtaProveedores::sinProveedores()
{
    DBGrid1->hide();
    PanelVacio->show();
    LabelSaldos->setEnabled(false);
    for (QPushButton *boton : {BtnBorrar, BtnImprimir, BtnVerDetalles, BtnEditar, BtnAnticipos, BtnNotas, LabelSaldoInicial})
        boton->setEnabled(false);
}

// The account table is shared through the data module, so its filter and index are undone here for
// whoever uses it next.
void TFormCtaProveedores::FormHide()
{
    ListaDeProveedores.clear();
    DM1->CtaProveedores->setFiltered(false);
    DM1->CtaProveedores->setFilter(QString());
    DM1->CtaProveedores->setIndexName(QString());
}

// The code is looked up by position, not by name, so two suppliers with the same name stay apart.
// With nothing selected the index is -1, value() gives an empty string and the result is 0.
double TFormCtaProveedores::proveedor() const
{
    return ListaDeProveedores.value(CBProveedores->currentIndex()).toDouble();
}

void TFormCtaProveedores::CBProveedoresChange()
{
    try {
        FiltrarCuentaDeProveedor(*DM1, proveedor());
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
    }
    // Puts the cursor on the last row, so that is the row the buttons act on until the user moves.
    DM1->CtaProveedores->last();
    ActualizarBotones();
}

void TFormCtaProveedores::ActualizarBotones()
{
    const bool hay = !DM1->CtaProveedores->isEmpty();
    DBGrid1->setVisible(hay);
    PanelVacio->setVisible(!hay);
    // LabelSaldoInicial is not in this list: it sits in the panel that shows only while the
    // account is empty, and must work just then.
    for (QPushButton *boton : {BtnImprimir, BtnNotas, BtnAnticipos, BtnBorrar, BtnEditar, BtnVerDetalles, LabelSaldos})
        boton->setEnabled(hay);
}

// Runs a write and tells whether it went through. Only FallaDePlanilla counts as a failure here;
// other exceptions pass on to the caller. The buttons are updated on both outcomes, since a write
// can add the first row or remove the last.
bool TFormCtaProveedores::escribir(const std::function<void()> &escritura)
{
    bool escrito = true;
    try {
        escritura();
    } catch (const FallaDePlanilla &falla) {
        escrito = false;
        // A failure may come without a message; it then still returns false and rereads the table,
        // but shows nothing.
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        // Rereads the table so that the grid shows what is stored, not what the failed write was
        // about to leave.
        DM1->CtaProveedores->refresh();
    }
    ActualizarBotones();
    return escrito;
}

// The write runs from inside the dialog when the user accepts, and its result goes back to the
// dialog. The callers' lambdas capture by reference, which holds because exec() does not return
// before the dialog is done.
void TFormCtaProveedores::escribirAlAceptar(DialogoDeCuenta &dialogo, const std::function<void()> &escritura)
{
    dialogo.AlAceptar([this, escritura] { return escribir(escritura); });
    dialogo.exec();
}

void TFormCtaProveedores::LabelSaldosClick()
{
    escribir([] { CalcularSaldos(*DM1); });
}

void TFormCtaProveedores::SaldoInicialClick()
{
    // The button shows only on an empty account, but the menu item can be chosen with rows
    // present, so a second initial balance has to be refused here.
    if (TieneSaldoInicial(*DM1)) {
        MensajeInformacion(q("Ya existe un saldo inicial para este proveedor"));
        return;
    }
    TFormSaldoInicialProve &dialogo = *FormSaldoInicialProve;
    dialogo.LabelProveName->setText(CBProveedores->currentText());
    escribirAlAceptar(dialogo, [&] {
        IngresarSaldoInicial(*DM1, proveedor(), dialogo.DatePicker1->date(), dialogo.EditConcepto->text(), dialogo.Importe());
        // Part of the write, so the cursor moves to the first row only if IngresarSaldoInicial did
        // not throw.
        DM1->CtaProveedores->first();
    });
}

void TFormCtaProveedores::BtnNotasClick()
{
    TFormNotasDCProve &dialogo = *FormNotasDCProve;
    // Building, date, detail and amount are read when the user accepts, not when the dialog opens.
    // The radio button decides between credit and debit.
    escribirAlAceptar(dialogo, [&] {
        IngresarNota(*DM1, proveedor(),
                     {dialogo.EdificioElegido, dialogo.DatePicker1->date(), dialogo.EditDetalles->text(), dialogo.Importe()},
                     dialogo.RBCredito->isChecked());
    });
}

void TFormCtaProveedores::BtnAnticiposClick()
{
    TFormAnticipoAProveedores &dialogo = *FormAnticipoAProveedores;
    dialogo.LabelProveedor->setText(CBProveedores->currentText());
    // The dialog is reused, so without these two resets the amount and detail of the previous
    // advance would be offered again.
    dialogo.EditImporte->setText(q("0"));
    dialogo.EditDetalles->clear();
    escribirAlAceptar(dialogo, [&] {
        IngresarAnticipo(*DM1, proveedor(), CBProveedores->currentText(),
                         {dialogo.EdificioElegido, dialogo.DatePicker1->date(), dialogo.EditDetalles->text(), dialogo.Importe()},
                         dialogo.CuentaElegida, dialogo.RubroElegido);
    });
}

void TFormCtaProveedores::BtnEditarClick()
{
    // What the row is (a voucher's payment, a closed movement) is read first: a read that fails
    // is told, and nothing opens on a row not known.
    Negativa negativa;
    try {
        negativa = NegativaAModificar(*DM1);
    } catch (const FallaDePlanilla &falla) {
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        return;
    }
    // An empty text means the row may be changed. Otherwise the text is shown, as information or
    // as a warning according to the flag, and the dialog does not open.
    if (!negativa.texto.isEmpty()) {
        (negativa.informacion ? MensajeInformacion : MensajeAdvertencia)(negativa.texto);
        return;
    }
    TFormModificaCtaCteProveedor &dialogo = *FormModificaCtaCteProveedor;
    db::Table &cuenta = *DM1->CtaProveedores;
    dialogo.Llenar(cuenta.fieldByName(q("EdificioName"))->asString());
    dialogo.DatePicker->setDate(cuenta.fieldByName(q("FECHA"))->asDate());
    dialogo.EditConcepto->setText(cuenta.fieldByName(q("CONCEPTO"))->asString());
    // The dialog has one amount, so it takes whichever side the row uses: a debit of 250.5 gives
    // "250.50", and a debit of 0 with a credit of 1500 gives "1500.00".
    dialogo.EditMonto->setText(QString::number(Campo("DEBE") != 0 ? Campo("DEBE") : Campo("HABER"), 'f', 2));
    escribirAlAceptar(dialogo, [&] {
        ModificarFila(*DM1, {dialogo.CBEdificios->currentData().toInt(), dialogo.DatePicker->date(), dialogo.EditConcepto->text(),
                             dialogo.Importe()});
    });
}

void TFormCtaProveedores::BtnBorrarClick()
{
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != 6 || DM1->CtaProveedores->isEmpty())
        return;
    // The plan is made before anything is written and has three outcomes: a refusal that ends
    // here, a further question to confirm, or neither. The same plan then goes to Borrar, so what
    // is carried out is what the user agreed to.
    const PlanDeBorrado plan = PlanearBorrado(*DM1);
    if (!plan.negativa.isEmpty()) {
        MensajeAdvertencia(plan.negativa);
        return;
    }
    if (!plan.pregunta.isEmpty() && MensajeConfirmacion(plan.pregunta) != 6)
        return;
    QString aviso;
    // The notice is filled in by the write and shown only when escribir returns true, so the user
    // is not told that the row was deleted after a failure.
    if (escribir([&] { aviso = Borrar(*DM1, plan); }) && !aviso.isEmpty())
        MensajeAdvertencia(q("Se borró el registro.\r") + aviso);
}

void TFormCtaProveedores::BtnVerDetallesClick()
{
    // A row with NROOP -1 has no details to open, and on an empty table there is no row to read;
    // the order of the tests matters for that.
    if (DM1->CtaProveedores->isEmpty() || Campo("NROOP") == -1)
        return;
    // The first match wins: a debit opens its expense by COD, then a row with CONTABLE opens that
    // ledger movement, then one with DIFERIDO opens its deferred cheque. A row with none of the
    // three does nothing.
    if (Campo("DEBE") > 0) {
        // A filter left on the table could hide the row being looked for. The window opened next
        // is given no key, so findKey must first place the shared table on the right row; the
        // other two branches work the same way.
        DM1->Gastos->setFiltered(false);
        if (DM1->Gastos->findKey({Campo("COD")}))
            AlNecesitarla(FormDetallesGastos, this).exec();
    } else if (Campo("CONTABLE") > 0) {
        DM1->Movimientos->setFiltered(false);
        if (DM1->Movimientos->findKey({Campo("CONTABLE")}))
            AlNecesitarla(FormDetalleContable, this).exec();
    } else if (Campo("DIFERIDO") > 0) {
        DM1->Diferidos->setFiltered(false);
        if (DM1->Diferidos->findKey({Campo("DIFERIDO")}))
            AlNecesitarla(FormDetalleDiferido, this).exec();
    }
}

void TFormCtaProveedores::BtnImprimirClick()
{
    // The name is only the title of the statement. Its rows come from the account table as
    // filtered for the chosen supplier.
    PrevisualizarCtaProve(CBProveedores->currentText(), this);
}
