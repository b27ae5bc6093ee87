/*
 * Lets the user browse, enter, correct and delete the open ledger movements, in a grid and an edit
 * panel bound to the shared `Movimientos` table. The table's state drives the screen: its signals
 * lead to cambioDeEstado and mostrarPosicion. A typed code becomes building, account and period
 * through tomarCuenta, and BtnAceptarClick checks the entry and takes code and date once more
 * before posting. FormShow puts a filter, an index, a callback and the button rules on the data
 * module, and FormHide takes them off again. Deletions and owner charges run in the transactions
 * of OperacionesContables.
 */
#include "quor/accounting/contable/TFormContable.h"

#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"

#include "common/Dinero.h"
#include "common/GrabacionIncierta.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/CountText.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageBox.h"
#include "quor/accounting/contable/OperacionesContables.h"
#include "quor/accounting/plan/ListaDeRubros.h"
#include "quor/accounting/plan/TFormBuscarCta.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/LecturaFiltrada.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"
#include "quor/liquidation/novedades/TFormAddGasto2.h"
#include "quor/registers/Controles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

TFormContable *FormContable = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Looks the field up at each call and reads the row the table stands on at that moment, so a value
// needed after the table moves must be copied first.
db::Field *F(const char *campo)
{
    return DM1->Movimientos->fieldByName(q(campo));
}

// The object name matters: BotonesDeMovimientos refers to the controls by it, so a rename has to
// be made in both places.
QPushButton *Boton(QWidget *ventana, const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto), ventana);
    boton->setObjectName(q(nombre));
    return boton;
}

// The edit works directly on the table's current row, so what is typed needs no copying before the
// post.
ui::DBEdit *Edit(const char *campo, bool soloLectura = false)
{
    auto *edit = new ui::DBEdit(DM1->DSMovimientos, q(campo));
    edit->setReadOnly(soloLectura);
    return edit;
}

bool Confirmado(const QString &texto)
{
    return MensajeConfirmacion(texto) == int(ui::Answer::Yes);
}

// The first list names the controls of an edit under way, the second those used while browsing.
// They are matched to the object names set in the constructor. The value is static, so the
// reference returned stays valid.
const ReglaDeBotones::Botones &BotonesDeMovimientos()
{
    static const ReglaDeBotones::Botones botones{
        {q("BtnAceptar"), q("BtnCancelar"), q("Panel1")},
        {q("BtnAgregar"), q("BtnEditar"), q("BtnBorrar"), q("DBGrid2"), q("LabelVerificarPeriodo"), q("LabelImputarGP")}, {}};
    return botones;
}

} // namespace

// DM1 and its data sources must exist already: the initialisers bind the grid, the edits and the
// navigator to them.
TFormContable::TFormContable(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelTitulo(new QLabel(this)),
      ErrorLabel(new QLabel(q("Error"))),
      LabelPeriodoCuenta(new QLabel(this)),
      StatusBar1(new QLabel(this)),
      DBGrid2(new ui::DBGrid(DM1->DSMovimientos,
                             {{q("NroOp"), q("#"), 6},
                              {q("Fecha"), q("Fecha"), 10},
                              {q("Edificio"), q("Edificio"), 6},
                              {q("Cuenta"), q("Cuenta"), 6},
                              {q("Codigo"), q("Codigo"), 6},
                              {q("SubCuentaDesc"), q("Subcuenta"), 18},
                              {q("Detalle"), q("Detalle"), 28},
                              {q("Debe"), q("Egresos"), 12, q("#0.00")},
                              {q("Haber"), q("Ingresos"), 12, q("#0.00")}},
                             this)),
      PopupMenu1(new QMenu(this)),
      Panel1(new QWidget(this)),
      EditCod(new QLineEdit),
      DBEdit1(Edit("Codigo", true)),
      DBText1(Edit("EdificioName", true)),
      DBText2(Edit("CuentaName", true)),
      DBEditPeriodo(Edit("Periodo", true)),
      DBEditDetalle(Edit("Detalle")),
      DBEditDebe(Edit("Debe")),
      DBEditHaber(Edit("Haber")),
      DBLookupComboBox1(new ui::DBComboBox(DM1->DSMovimientos, q("Subcuenta"))),
      DateTimePicker1(new ui::DateEdit),
      BtnBuscar(new QPushButton(q("..."))),
      BtnAgregar(Boton(this, "Agregar", "BtnAgregar")),
      BtnEditar(Boton(this, "Editar", "BtnEditar")),
      BtnBorrar(Boton(this, "Borrar", "BtnBorrar")),
      BtnAceptar(Boton(this, "Aceptar", "BtnAceptar")),
      BtnCancelar(Boton(this, "Cancelar", "BtnCancelar")),
      LabelVerificarPeriodo(Boton(this, "Verificar períodos", "LabelVerificarPeriodo")),
      LabelImputarGP(Boton(this, "Imputar como &gasto particular al propietario", "LabelImputarGP")),
      LabelCerrar(new QPushButton(q("Cerrar"), this)),
      DBNavigator1(new ui::DBNavigator(DM1->DSMovimientos, this)),
      CheckAuto(new QCheckBox(q("Auto"), this))
{
    setWindowTitle(q("Contabilidad"));
    resize(1120, 680);
    // These two are not made by Boton, so they get here the names that BotonesDeMovimientos lists.
    DBGrid2->setObjectName(q("DBGrid2"));
    Panel1->setObjectName(q("Panel1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(q("dd/MM/yyyy"));
    DateTimePicker1->setDate(sys::Clock::today());
    CheckAuto->setToolTip(q("Marcar para ingresar nuevos registros automáticamente al presionar ENTER"));
    ErrorLabel->setStyleSheet(q("color: red"));
    ErrorLabel->hide();
    for (QPushButton *enlace : {LabelVerificarPeriodo, LabelImputarGP, LabelCerrar})
        enlace->setFlat(true);

    Agregar1 = PopupMenu1->addAction(q("&Agregar"), QKeySequence(q("Ctrl+Ins")), this, &TFormContable::BtnAgregarClick);
    Modificar1 = PopupMenu1->addAction(q("&Modificar"), QKeySequence(Qt::Key_F4), this, &TFormContable::BtnEditarClick);
    Borrar1 = PopupMenu1->addAction(q("&Borrar"), QKeySequence(q("Ctrl+Del")), this, &TFormContable::BtnBorrarClick);
    Propiedades1 = PopupMenu1->addAction(q("&Propiedades"));
    Propiedades1->setEnabled(false);
    Incluir1 = PopupMenu1->addAction(q("&Incluir en planilla de gastos"), this, &TFormContable::IncluirEnPlanilla);
    Imputar1 = PopupMenu1->addAction(q("Imputar como &gasto particular al propietario"), this,
                                     &TFormContable::ImputarGastoParticular);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in the coordinates of its viewport, so the viewport does the
    // mapping; through the grid itself the menu would open shifted by the headings.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(donde)); });
    // Added to the grid as well as to the menu, so that Ctrl+Ins, F4 and Ctrl+Del work without
    // opening the menu.
    for (QAction *accion : {Agregar1, Modificar1, Borrar1})
        DBGrid2->addAction(accion);

    auto *titulo = new QHBoxLayout;
    titulo->addWidget(LabelTitulo, 1);
    titulo->addWidget(LabelCerrar);
    auto *pie = new QHBoxLayout;
    pie->addWidget(DBNavigator1);
    pie->addWidget(CheckAuto);
    pie->addWidget(LabelPeriodoCuenta);
    pie->addStretch();
    pie->addWidget(LabelVerificarPeriodo);
    pie->addWidget(LabelImputarGP);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(titulo);
    columna->addWidget(DBGrid2, 1);
    columna->addWidget(panelDeEdicion());
    columna->addLayout(FilaDeBotones({BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar}));
    columna->addLayout(pie);
    columna->addWidget(StatusBar1);

    connect(BtnAgregar, &QPushButton::clicked, this, &TFormContable::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormContable::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormContable::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormContable::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormContable::BtnCancelarClick);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormContable::BtnBuscarClick);
    connect(LabelVerificarPeriodo, &QPushButton::clicked, this, &TFormContable::VerificarPeriodos);
    connect(LabelImputarGP, &QPushButton::clicked, this, &TFormContable::ImputarGastoParticular);
    connect(LabelCerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(EditCod, &QLineEdit::textChanged, this, &TFormContable::EditCodChange);
    // The picker is not bound to the table, so its changes are written to the row here. The test
    // keeps a change made while browsing, such as the one by which cambioDeEstado restores the
    // date, from touching the movement.
    connect(DateTimePicker1, &QDateEdit::userDateChanged, this, [this](const QDate &fecha) {
        if (editando())
            F("Fecha")->setValue(fecha);
    });
    // The table is shared: while this window is hidden, another one may be changing its state, and
    // that must not alter these controls.
    connect(DM1->DSMovimientos, &db::DataSource::stateChanged, this, [this] {
        if (isVisible())
            cambioDeEstado();
    });
    // A signal that names a field is about that field alone and is passed over; the position is
    // redrawn for one without a field.
    connect(DM1->DSMovimientos, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            mostrarPosicion();
    });
    // tomarCuenta moves `Accounts` to the code typed, and through this signal the label shows the
    // period of that account.
    connect(DM1->DSAccounts, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            LabelPeriodoCuenta->setText(q("Período: ") + DM1->Accounts->fieldByName(q("Periodo"))->asString());
    });
    // The list type is spelled out because the controls are of different classes and no common
    // type could be deduced. eventFilter handles the keys of exactly these controls.
    for (QWidget *control : std::initializer_list<QWidget *>{EditCod, DBLookupComboBox1, DBEditDetalle, DBEditDebe, DBEditHaber})
        control->installEventFilter(this);
}

QWidget *TFormContable::panelDeEdicion()
{
    auto *codigo = new QHBoxLayout;
    // EditCod and DBEdit1 share this place: cambioDeEstado shows the first during an edit and the
    // second while browsing.
    codigo->addWidget(EditCod);
    codigo->addWidget(DBEdit1);
    codigo->addWidget(BtnBuscar);
    codigo->addWidget(ErrorLabel);
    codigo->addStretch();
    auto *importes = new QHBoxLayout;
    importes->addWidget(new QLabel(q("Egresos")));
    importes->addWidget(DBEditDebe);
    importes->addWidget(new QLabel(q("Ingresos")));
    importes->addWidget(DBEditHaber);
    auto *campos = new QFormLayout(Panel1);
    campos->addRow(q("Código:"), codigo);
    campos->addRow(q("Edificio:"), DBText1);
    campos->addRow(q("Cuenta:"), DBText2);
    campos->addRow(q("Fecha:"), DateTimePicker1);
    campos->addRow(q("Período"), DBEditPeriodo);
    campos->addRow(q("Subcuenta:"), DBLookupComboBox1);
    campos->addRow(q("Detalle:"), DBEditDetalle);
    campos->addRow(importes);
    return Panel1;
}

void TFormContable::FormShow()
{
    LlenarConRubros(*DBLookupComboBox1, *DM1->Rubros);
    // findKey in tomarCuenta and BtnAceptarClick searches by the current index, so the typed code
    // is found only while this one is set. FormHide removes it.
    DM1->Accounts->setIndexName(q("byCodigo"));
    db::Table &movimientos = *DM1->Movimientos;
    movimientos.setIndexName(QString());
    // Keeps closed movements out of the grid. VerificarPeriodos walks the table as it is filtered
    // here, so this also bounds what it corrects.
    movimientos.setFilter(q("Cerrada = False"));
    movimientos.setFiltered(true);
    movimientos.last();
    // EditCod keeps the code of the previous entry. Running EditCodChange for an inserted movement
    // applies that code to the new row, so several movements of one account need it typed once.
    DM1->Ventanas.movimientoInsertado = [this] {
        if (isVisible())
            EditCodChange();
    };
    DM1->Botones->adjuntar(DM1->DSMovimientos, this, BotonesDeMovimientos());
    // The table was open before this window was shown, so no signal announces its present state
    // and row: both are drawn here.
    cambioDeEstado();
    mostrarPosicion();
}

void TFormContable::FormHide()
{
    // Undoes what FormShow set on the data module, which other windows use too. The callback holds
    // `this`, so it must not stay behind when the window is gone.
    DM1->Botones->soltar(DM1->DSMovimientos, this);
    DM1->Ventanas.movimientoInsertado = nullptr;
    DM1->Accounts->setIndexName(QString());
    DM1->Movimientos->setFiltered(false);
    DM1->Movimientos->setFilter(QString());
}

void TFormContable::FormClose()
{
    // An entry left unfinished is dropped, so the shared table does not stay in the middle of an
    // edit.
    DM1->Movimientos->cancel();
}

void TFormContable::reject()
{
    // Escape arrives here: during an edit it cancels the entry and keeps the window, and the next
    // one closes it. "Cerrar" goes through accept and does not pass this test.
    if (editando()) {
        BtnCancelarClick();
        return;
    }
    ui::FormBase::reject();
}

bool TFormContable::editando() const
{
    const db::Table::State estado = DM1->Movimientos->state();
    return estado == db::Table::State::Edit || estado == db::Table::State::Insert;
}

void TFormContable::cambioDeEstado()
{
    const bool edicion = editando();
    DBEdit1->setVisible(!edicion);
    EditCod->setVisible(edicion);
    if (DM1->Movimientos->state() == db::Table::State::Edit) {
        // If the text changes, this fires EditCodChange, and as the table is already in edit,
        // tomarCuenta writes the account's building, number and period into the row.
        EditCod->setText(F("Codigo")->asString());
        // "Aceptar" writes the picker's date: a correction keeps the movement's own day unless the
        // picker is changed. The day chosen for new movements comes back once the edit ends.
        if (!fechaDeNuevos_.isValid())
            fechaDeNuevos_ = DateTimePicker1->date();
        DateTimePicker1->setDate(F("Fecha")->asDate());
    } else if (!edicion && fechaDeNuevos_.isValid()) {
        // With the picker on 10/03, correcting a movement of 02/02 shows 02/02 and the end of the
        // edit brings 10/03 back. The table is no longer in edit by now, so the change is not
        // written to the row; the invalid date set next marks that nothing is saved.
        DateTimePicker1->setDate(fechaDeNuevos_);
        fechaDeNuevos_ = QDate();
    }
}

void TFormContable::mostrarPosicion()
{
    LabelTitulo->setText(q("Registros de movimientos: ") + F("PeriodoDes")->asString());
    const int fila = DM1->Movimientos->recNo();
    // Without a current row the number is not above 0 and the status text stays as it was.
    if (fila > 0)
        StatusBar1->setText(ui::countText(q("Movimiento: %1/%2").arg(fila), DM1->Movimientos->recordCount()));
}

// Copies the account whose code is typed into the current movement, which must be in edit or
// insert. It returns false when the code is not found or cannot be read; the row then keeps the
// building, account and period of the last code that was found, so false does not mean that they
// are empty.
bool TFormContable::tomarCuenta()
{
    db::Table &cuentas = *DM1->Accounts;
    if (!cuentas.findKey({EditCod->text()}))
        return false;
    F("Edificio")->setValue(cuentas.fieldByName(q("EDIFICIO"))->value());
    F("Cuenta")->setValue(cuentas.fieldByName(q("NUMERO"))->value());
    F("Periodo")->setValue(cuentas.fieldByName(q("Periodo"))->value());
    return true;
}

void TFormContable::EditCodChange()
{
    // Runs at each change of the text, so a code half typed shows the error until it matches an
    // account. An empty text is not an error.
    if (EditCod->text().isEmpty())
        ErrorLabel->hide();
    else if (editando())
        ErrorLabel->setVisible(!tomarCuenta());
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false while
    // the panel or the window is not showing, and the names would go with it.
    DBText1->setVisible(ErrorLabel->isHidden());
    DBText2->setVisible(ErrorLabel->isHidden());
}

// Lets an entry be made from the keyboard: Enter goes from the code to the subcuenta, the detail,
// the amount out and the amount in. Returning true consumes the key; otherwise the dialog could
// also take Enter as a press of its default button.
bool TFormContable::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return ui::FormBase::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const auto pasarA = [](QWidget *control) {
        control->setFocus();
        return true;
    };
    if (objeto == EditCod && enter) {
        // Changing the text to capitals fires EditCodChange too. The focus moves on even when the
        // code is not found; the error stays showing and BtnAceptarClick refuses the entry.
        EditCod->setText(EditCod->text().toUpper());
        if (editando() && tomarCuenta())
            ErrorLabel->hide();
        return pasarA(DBLookupComboBox1);
    }
    if (objeto == DBLookupComboBox1 && enter)
        return pasarA(DBEditDetalle);
    if (objeto == DBEditDetalle && (enter || tecla == Qt::Key_Right))
        return pasarA(DBEditDebe);
    if (objeto == DBEditDebe && (enter || tecla == Qt::Key_Right))
        return pasarA(DBEditHaber);
    if (objeto == DBEditDebe && tecla == Qt::Key_Left)
        return pasarA(DBEditDetalle);
    if (objeto == DBEditHaber && tecla == Qt::Key_Left)
        return pasarA(DBEditDebe);
    // Enter in the last field accepts the entry. A refused one leaves the table in edit, so
    // !editando() keeps "Auto" from starting a new movement over it.
    if (objeto == DBEditHaber && enter) {
        BtnAceptarClick();
        if (CheckAuto->isChecked() && !editando())
            BtnAgregarClick();
        return true;
    }
    return ui::FormBase::eventFilter(objeto, evento);
}

void TFormContable::BtnAgregarClick()
{
    if (!DM1->Movimientos->append())
        return;
    // The change of state caused by the append has cambioDeEstado show EditCod, so the focus can
    // go there.
    if (EditCod->isVisible())
        EditCod->setFocus();
    DBGrid2->viewport()->update();
}

void TFormContable::BtnCancelarClick()
{
    DM1->Movimientos->cancel();
}

void TFormContable::BtnAceptarClick()
{
    // Each refusal tells its reason, gives the focus to the control concerned and leaves the entry
    // in edit. The lambda returns void, which allows `return rechazar(...)` as a single statement.
    const auto rechazar = [](const QString &mensaje, QWidget *foco) {
        MensajeInformacion(mensaje);
        if (foco)
            foco->setFocus();
    };
    if (F("Codigo")->asString().isEmpty())
        return rechazar(q("Debe ser ingresado un código válido."), EditCod);
    if (F("Subcuenta")->isNull())
        return rechazar(q("Debe ser ingresada una subcuenta válida."), DBLookupComboBox1);
    // The texts are tested here, so that an entry with no amount typed gets its own message, apart
    // from an amount of zero or below, which is refused next.
    if (DBEditDebe->text().isEmpty() && DBEditHaber->text().isEmpty())
        return rechazar(q("Debe ser ingresado un importe como crédito o débito."), DBEditHaber);
    // A movement moves its amount out or in: one below zero would book the other way, and one
    // where neither side is above zero books nothing.
    const double debe = F("Debe")->asFloat(), haber = F("Haber")->asFloat();
    // The focus goes to the amount to correct: Debe when it is negative, or when Haber is not
    // negative and its field is empty; otherwise Haber. A Debe of -20 focuses Debe; a Debe of 0
    // with a Haber of -5 focuses Haber.
    if (debe < 0 || haber < 0 || !(EsImporteQueMueve(debe) || EsImporteQueMueve(haber)))
        return rechazar(ImporteNoPositivo(), debe < 0 || (haber >= 0 && DBEditHaber->text().isEmpty()) ? DBEditDebe : DBEditHaber);
    // The row may still hold the account of an earlier valid code, so the test of "Codigo" above
    // is not enough: the text now in EditCod is looked up again. An account that cannot be read is
    // told apart from one that does not exist.
    if (!DM1->Accounts->findKey({EditCod->text()})) {
        if (DM1->Accounts->lastError().isError())
            return rechazar(NoSePudoLeer(q("la cuenta ") + EditCod->text(), DM1->Accounts->lastError().message), nullptr);
        return rechazar(q("Debe ser ingresado un código válido."), nullptr);
    }
    ErrorLabel->hide();
    // A new movement may be accepted without the picker having been touched, in which case its
    // signal has written no date; so the date is set here in any case.
    F("Fecha")->setValue(DateTimePicker1->date());
    // `Accounts` was just found by this same code; this replaces whatever an earlier code left in
    // the row and takes the period now held by the account.
    tomarCuenta();
    if (!DM1->Movimientos->post()) {
        // What became of the entry is said before why: a held table or a refusal leaves it typed.
        const db::Error &error = DM1->Movimientos->lastError();
        if (!error.message.isEmpty())
            MensajeError(QueSeSabeDeLaGrabacion(*DM1->Movimientos->database(), q("el movimiento"),
                                                q("No se pudo guardar el movimiento; no se guardó ningún cambio. Lo "
                                                  "ingresado sigue en pantalla."))
                         + q("\r") + error.message);
        return;
    }
    // The entry went to the period the building was in as it was written, which another
    // workstation may have moved since the account was read: the account's period is read again.
    DM1->Accounts->refresh();
}

bool TFormContable::movimientoConPago() const
{
    try {
        return PagoDelMovimiento(*DM1, F("NroOp")->asInteger()).has_value();
    } catch (const FallaDePlanilla &) {
        // A look-up that failed cannot tell: the movement counts as linked, so no payment is edited blindly.
        return true;
    }
}

void TFormContable::BtnEditarClick()
{
    // A null number means that there is no movement to edit.
    if (F("NroOp")->isNull())
        return;
    // The payment is also written in the supplier's account, so changing the movement alone would
    // leave the two in disagreement.
    if (movimientoConPago()) {
        MensajeInformacion(q("Este registro no puede ser modificado. Está asociado a un comprobante\rde gastos que está "
                             "imputado en la cta.cte.del proveedor."));
        return;
    }
    if (DM1->Movimientos->edit())
        EditCod->setFocus();
}

void TFormContable::BtnBorrarClick()
{
    // The null test comes first, so that with no movement selected nothing is asked.
    if (F("NroOp")->isNull() || !Confirmado(q("¿Está seguro de querer borrar este registro?")))
        return;
    // Asked apart because the deletion reaches beyond the row in view. The answer of this look-up
    // serves only for the question: BorrarMovimientoYSuPago looks for the payment again inside its
    // transaction.
    if (movimientoConPago()
        && !Confirmado(q("También se borrará este pago de la cta.cte.del proveedor. ¿Desea continuar?")))
        return;
    db::Error error;
    QString aviso;
    // Deletes the row `Movimientos` stands on, so the table must not be moved between the question
    // and this call.
    if (!BorrarMovimientoYSuPago(*DM1, error, aviso))
        MensajeError(q("No se pudo borrar el movimiento:\r") + error.message);
    else if (!aviso.isEmpty())
        MensajeAdvertencia(q("Se borró el pago.\r") + aviso);
}

void TFormContable::BtnBuscarClick()
{
    // The dialog is kept in a global, so its option is set at each use and does not depend on what
    // an earlier one left.
    AlNecesitarla(FormBuscarCta, this).SoloCuentasBancarias = false;
    // Setting the text fires EditCodChange, which takes the chosen account into the movement being
    // edited.
    if (FormBuscarCta->exec() == QDialog::Accepted)
        EditCod->setText(FormBuscarCta->CodigoElegido);
}

void TFormContable::ImputarGastoParticular()
{
    if (F("Edificio")->isNull())
        return;
    // Tests for null and not for zero: Asentar, for one, leaves the field unwritten when there is
    // no amount in.
    if (!F("Haber")->isNull()) {
        MensajeInformacion(q("Solo los egresos pueden imputarse como gastos particulares."));
        return;
    }
    TFormAddGasto2 &dialogo = AlNecesitarla(FormAddGasto2, this);
    dialogo.DatePicker1->setDate(F("Fecha")->asDate());
    dialogo.EditConcepto->setText(F("Detalle")->asString());
    dialogo.EditMonto->setValue(F("Debe")->asFloat());
    db::Table &propietarios = *DM1->PropietariosLookup;
    propietarios.setFilter(q("Edificio = %1").arg(NumeroDeFiltro(F("Edificio")->asInteger())));
    propietarios.setFiltered(true);
    // Runs parallel to the combo: the callback below adds one entry to each per row, so the
    // combo's index finds the owner's code.
    QList<double> codigos;
    dialogo.CBPropietarios->clear();
    const bool leidos = RecorrerFilasOAvisar(propietarios, LaListaDePropietarios(F("Edificio")->value()), [&](db::Table &t) {
        dialogo.CBPropietarios->addItem(t.fieldByName(q("NOMBRE"))->asString() + q(" - ") + t.fieldByName(q("UNIDAD"))->asString());
        codigos << t.fieldByName(q("COD"))->asFloat();
    });
    // Released before the result is looked at, so the shared look-up table loses the filter also
    // when the reading failed.
    propietarios.setFiltered(false);
    propietarios.setFilter(QString());
    if (!leidos)
        return;
    dialogo.CBPropietarios->setCurrentIndex(codigos.isEmpty() ? -1 : 0);
    // A charge that cannot be booked keeps the dialog with what was typed, to choose another
    // owner or cancel.
    dialogo.acceptGate().setAction([&dialogo, codigos]() -> ui::Refusal {
        // The controls are read when the user accepts, so what was changed in the dialog counts;
        // account and rubro come from the movement itself. The codes are captured by copy because
        // the action stays with the dialog after this method and its list are gone.
        const GastoParticular gasto{codigos.at(dialogo.CBPropietarios->currentIndex()), int(F("Cuenta")->asInteger()),
                                    dialogo.DatePicker1->date(), dialogo.EditConcepto->text(), dialogo.EditMonto->value(),
                                    int(F("Subcuenta")->asInteger())};
        db::Error error;
        switch (CargarGastoParticular(*DM1, gasto, error)) {
        case CargaDeGasto::Cargado:
            return {};
        case CargaDeGasto::SinSaldos:
            return {q("El propietario no tiene saldos en esa cuenta; no se cargó el gasto."), dialogo.CBPropietarios};
        case CargaDeGasto::Fallida:
            break;
        }
        return {q("No se pudo imputar el gasto al propietario:\r") + error.message};
    });
    dialogo.exec();
}

void TFormContable::IncluirEnPlanilla()
{
    // Compared in whole ten-thousandths, the precision of the books, and not as a raw double.
    if (Dinero::ADiezmilesimos(F("Haber")->asFloat()) != 0) {
        MensajeInformacion(q("Solo se pueden incluir gastos."));
        return;
    }
    const qint64 edificio = F("Edificio")->asInteger(), cuenta = F("Cuenta")->asInteger();
    db::Table &hojas = *DM1->CtaEdificio, &lineas = *DM1->Planillas;
    // A sheet that could not be read is not told as one that is missing.
    std::optional<LecturaFiltrada> ultima;
    try {
        // Held in an optional so that the reading can be ended with reset() at a chosen point.
        // Until then `hojas` stands on the last sheet of this building and account, and its fields
        // are read below.
        ultima.emplace(hojas, q("(Edificio = %1) and (CUENTA = %2)").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)),
                       LaUltimaPlanilla(edificio, cuenta), LecturaFiltrada::Fila::Ultima);
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return;
    }
    // Only the last sheet is considered, and it takes the expense if it has a number and is not
    // marked LIQUIDADA; an earlier open sheet is not looked for.
    const bool abierta = ultima->hallada() && !hojas.fieldByName(q("LIQUIDADA"))->asBoolean()
                         && !hojas.fieldByName(q("PLANILLA"))->isNull();
    if (!abierta) {
        ultima.reset();
        MensajeInformacion(q("No hay definida una planilla donde pueda inlcuirse este gasto."));
        return;
    }
    // Narrows the lines to those of the sheet with the movement's rubro, so that last() stands on
    // the end of that group before the append.
    lineas.setFilter(q("(Edificio = %1) and (TIPOCUENTA = %2) and (NUMERO = %3) and (RUBRO = %4)")
                         .arg(NumeroDeFiltro(edificio))
                         .arg(NumeroDeFiltro(cuenta))
                         .arg(hojas.fieldByName(q("PLANILLA"))->asString())
                         .arg(NumeroDeFiltro(F("Subcuenta")->asInteger())));
    lineas.setFiltered(true);
    lineas.last();
    DM1->NumerarItems = true;
    // The chain stops at the first step refused, so a line with a field missing is not posted.
    const bool grabada = lineas.append()
                         && lineas.fieldByName(q("DETALLE"))->setValue(FechaTexto(2, F("Fecha")->asDate()) + q(" ")
                                                                         + F("Detalle")->asString())
                         && lineas.fieldByName(q("RUBRO"))->setValue(F("Subcuenta")->value())
                         && lineas.fieldByName(q("COL1"))->setValue(F("Debe")->value()) && lineas.post();
    // The reason is copied first, because cancel() and the changes of filter act on the same table
    // and could replace its error.
    const QString falla = grabada ? QString() : lineas.lastError().message;
    // Runs in both outcomes: a refused line is still pending and would otherwise stay open in the
    // shared table.
    lineas.cancel();
    lineas.setFiltered(false);
    lineas.setFilter(QString());
    ultima.reset();
    if (!grabada) {
        MensajeError(q("No se pudo agregar el registro a la planilla de gastos:\r") + falla);
        return;
    }
    MensajeInformacion(q("Se agregó un registro a la planilla de gastos."));
}

void TFormContable::VerificarPeriodos()
{
    if (!Confirmado(q("Esta operación verificará que el número de período de\rtodos los movimientos actuales (no "
                      "cerrados) correspondan\ral número de período asigando al edificio.\r\r¿Desea proceder?")))
        return;
    db::Table &movimientos = *DM1->Movimientos;
    const db::Error error = db::Transaction::run(*movimientos.database(), [&](db::Error &falla) {
        // A step that fails undoes the corrections: the rows after it were not checked.
        bool hay = movimientos.first();
        for (; hay && !movimientos.isEmpty() && !movimientos.eof(); hay = movimientos.next()) {
            // Each movement is compared with the period its building has now: one with period 7 in
            // a building at 8 is rewritten as 8, and one already at 8 is not written. A building
            // that is not found, or has no period, leaves its movements as they are.
            const QVariant periodo = DM1->EdificiosLookup->lookup(q("COD"), {F("Edificio")->value()}, q("PERIODO"));
            // The correction is made inside the condition, and only when the periods differ; the
            // body is reached just when edit, assignment or post failed.
            if (periodo.isValid() && !periodo.isNull() && periodo.toInt() != F("Periodo")->asInteger()
                && !(movimientos.edit() && F("Periodo")->setValue(periodo) && movimientos.post())) {
                falla = movimientos.lastError();
                return false;
            }
        }
        // The loop also ends when first() or next() fails; an end of table leaves `hay` true and
        // lets the transaction commit.
        if (!hay) {
            falla = movimientos.lastError();
            falla.message = NoSePudoLeer(q("los movimientos"), falla.message);
        }
        return hay;
    });
    if (error.isError()) {
        // The row that failed may still be in edit, so it is cancelled first; the refresh then
        // shows the periods as they stand after the corrections were undone.
        movimientos.cancel();
        movimientos.refresh();
        MensajeError(q("No se pudieron corregir los períodos:\r") + error.message);
        return;
    }
    MensajeInformacion(q("Terminado."));
}
