/*
 * Asks for the bank account, subaccount, date, detail and amount of a cheque's deposit, and leaves
 * the answers in members and editors for the caller to read. The caller sets `EdificioCheque` and
 * leaves `Caja` on the cheque before opening it, as FormShow proposes the values from that row. An
 * account code, whether typed, proposed or picked, ends in EditCodChange, which finds the account,
 * reads its building's period and decides whether "Aceptar" is enabled. While open, the dialog
 * filters and orders the shared `Accounts` table; the booking itself is left to the caller's
 * accept action.
 */
#include "quor/accounting/cartera/TFormCobrarCheques.h"

#include "common/LecturaFallida.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DeclaredCommand.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/accounting/plan/TFormBuscarCta.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCobrarCheques *FormCobrarCheques = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Offers the bank accounts of one building, or of every building.
void OfrecerCuentasBancarias(const QString &edificio)
{
    db::Table &cuentas = *DM1->Accounts;
    // The building goes into the filter as it stands, so it must be the text of a number: "12"
    // gives (CTACTE = True) and (Edificio = 12). An empty text leaves out the second condition.
    cuentas.setFilter(edificio.isEmpty() ? q("(CTACTE = True)") : q("(CTACTE = True) and (Edificio = ") + edificio + q(")"));
    cuentas.setFiltered(true);
}

} // namespace

TFormCobrarCheques::TFormCobrarCheques(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), EditCod(CampoDeTexto(this, 4)), BtnBuscar(new QPushButton(q("..."), this)),
      LabelError(new QLabel(q("Error"), this)), LabelEdificio(new QLabel(this)), LabelCuenta(new QLabel(this)),
      CBSubcuenta(new QComboBox(this)), DateTimePicker1(SelectorDelDia(sys::Clock::today())), EditDetalle(CampoDeTexto(this, 100)),
      EditMonto(EditorDeCifra(this)), BtnAceptar(new QPushButton(q("Aceptar"), this)), BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Registrar cheque"));
    resize(560, 330);
    // The date editor is made without being given this dialog, so its parent is set here and Qt
    // deletes it together with the dialog.
    DateTimePicker1->setParent(this);
    LabelError->setStyleSheet(q("color: red; font-weight: bold"));
    EditCod->setMaximumWidth(80);
    BtnBuscar->setMaximumWidth(32);
    auto *filaCodigo = new QHBoxLayout;
    filaCodigo->addWidget(EditCod);
    filaCodigo->addWidget(BtnBuscar);
    filaCodigo->addWidget(LabelError);
    filaCodigo->addStretch();
    auto *campos = new QFormLayout;
    campos->addRow(q("Cuenta:"), filaCodigo);
    campos->addRow(q("Edificio:"), LabelEdificio);
    campos->addRow(q("Nombre:"), LabelCuenta);
    campos->addRow(q("Subcuenta:"), CBSubcuenta);
    campos->addRow(q("Fecha:"), DateTimePicker1);
    campos->addRow(q("Detalle:"), EditDetalle);
    campos->addRow(q("Importe:"), EditMonto);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Registro de depósito de cheques")));
    columna->addLayout(campos);
    columna->addStretch();
    columna->addLayout(FilaDeBotones({}, {BtnAceptar, BtnCancelar}));
    BtnAceptar->setDefault(true);
    connect(EditCod, &QLineEdit::textChanged, this, &TFormCobrarCheques::EditCodChange);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormCobrarCheques::BtnBuscarClick);
    connect(CBSubcuenta, &QComboBox::currentIndexChanged, this, &TFormCobrarCheques::CBSubcuentaChange);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The amount is judged on accepting, not while it is typed, and the refusal carries the editor
    // it concerns.
    acceptGate().addCheck(
        [this] { return ui::Refusal{RechazoDeImporte(EditMonto->value()), EditMonto, ui::MessageKind::Information}; });
}

void TFormCobrarCheques::FormShow()
{
    db::Table &cheque = *DM1->Caja;
    // The dialog is reused from one cheque to the next, so the earlier choice is dropped. Being
    // empty is also what lets the filling below choose "DEPOSITOS".
    SubcuentaElegida.clear();
    DateTimePicker1->setDate(Valor(cheque, "FECHA_CH").toDate());
    // EditCodChange looks accounts up with findKey by code alone, which needs this index active.
    DM1->Accounts->setIndexName(q("byCodigo"));
    {
        // Keeps clear() from calling CBSubcuentaChange halfway through the reset.
        const QSignalBlocker quieto(CBSubcuenta);
        CBSubcuenta->clear();
    }
    // A deposit goes to the rubro of deposits unless another was chosen.
    LlenarComboYVolverALeer(*CBSubcuenta, *DM1->Rubros->database(), [this] {
        // The rubros are walked with a separate cursor, so the current row of `DM1->Rubros` is not
        // moved by filling the combo.
        CursorPropio rubros(DM1->Rubros->database(), DM1->Rubros->tableName(), QString());
        return RecorrerFilasOAvisar(rubros, LaListaDeRubros(), [this](db::Table &t) {
            // The description is what the user sees; the code travels as the item's data, where
            // CBSubcuentaChange picks it up.
            CBSubcuenta->addItem(t.fieldByName(q("DESCRIPCION"))->asString(), t.fieldByName(q("CODIGO"))->asString());
        });
    }, [this](bool) {
        // If no entry has that text, findText gives -1: the combo stays without a selection and
        // `SubcuentaElegida` stays empty.
        if (SubcuentaElegida.isEmpty())
            CBSubcuenta->setCurrentIndex(CBSubcuenta->findText(q("DEPOSITOS")));
    }, false);
    // A cheque whose building is gone may go to any bank account; one whose building could not
    // be read goes to none.
    bool existe = false;
    if (!leerPeriodo([&] { existe = PeriodoActualDelEdificio(*DM1, Valor(cheque, "EDIFICIO")).isValid(); }))
        return;
    db::Table &cuentas = *DM1->Accounts;
    OfrecerCuentasBancarias(existe ? EdificioCheque : QString());
    cuentas.first();
    // The accounts must be filtered before this call, because setting the code looks it up at
    // once. With no account to offer, the code is empty and EditCodChange disables "Aceptar".
    ponerCodigo(cuentas.isEmpty() ? QString() : cuentas.fieldByName(q("CODIGO"))->asString());
    EditDetalle->setText(DetalleDelDeposito(cheque));
    EditMonto->setValue(Importe(cheque, "MONTO_IN"));
    const RubrosBuscados depositos = BuscarRubrosReservados(*DM1->Rubros, {q("DEPOSITOS")});
    DM1->RubroDepositos = depositos.codigos.constFirst();
    if (DM1->RubroDepositos.isEmpty())
        MensajeInformacion(depositos.mensaje(FaltaDeRubro::Cuenta));
}

void TFormCobrarCheques::FormHide()
{
    QuitarVista(*DM1->Accounts);
}

// A building period that could not be read is told as such, and nothing can be deposited then.
bool TFormCobrarCheques::leerPeriodo(const std::function<void()> &lectura)
{
    // Only FallaDePlanilla is handled here; other exceptions go on to the caller. The button stays
    // disabled until a later EditCodChange finds an account and reads its period.
    try {
        lectura();
        return true;
    } catch (const FallaDePlanilla &falla) {
        BtnAceptar->setEnabled(false);
        MensajeError(falla.mensaje);
        return false;
    }
}

// The code check runs also when the code stays the same: the accounts offered may have changed.
void TFormCobrarCheques::ponerCodigo(const QString &codigo)
{
    // QLineEdit emits textChanged only when the text really changes, so an equal code needs the
    // direct call, while a different one gets its check through the signal and must not get it
    // twice.
    if (EditCod->text() == codigo)
        EditCodChange();
    else
        EditCod->setText(codigo);
}

void TFormCobrarCheques::EditCodChange()
{
    db::Table &cuentas = *DM1->Accounts;
    const QString codigo = EditCod->text().trimmed();
    // Four outcomes follow: an empty code shows nothing, a found one fills the labels, a missing
    // one shows "Error", and a failed read gives a message instead. Only the found one can enable
    // "Aceptar".
    const bool hallada = !codigo.isEmpty() && cuentas.findKey({codigo});
    // "Error" means there is no such account; one that could not be read is told as such.
    const bool ilegible = !codigo.isEmpty() && !hallada && cuentas.lastError().isError();
    LabelError->setVisible(!codigo.isEmpty() && !hallada && !ilegible);
    LabelEdificio->setText(hallada ? cuentas.fieldByName(q("EdificioName"))->asString() : QString());
    LabelCuenta->setText(hallada ? cuentas.fieldByName(q("NOMBRE"))->asString() : QString());
    if (hallada) {
        // The account's `NUMERO` is kept, not the code typed. When a code is not found, this and
        // `PeriodoEdificio` keep their former values, and the disabled button is what stops them
        // from being used.
        CuentaElegida = cuentas.fieldByName(q("NUMERO"))->asInteger();
        // Leaving here on failure matters: the line that enables "Aceptar" would otherwise undo
        // what leerPeriodo has just disabled.
        if (!leerPeriodo([&] { PeriodoEdificio = PeriodoActualDelEdificio(*DM1, Valor(cuentas, "EDIFICIO")).toInt(); }))
            return;
    }
    BtnAceptar->setEnabled(hallada);
    // This runs at each keystroke, so the message is given once per run of failures: if both "1"
    // and "12" cannot be read, only the first is told. A code that reads properly, or an empty
    // one, arms it again.
    if (ilegible && !cuentaIlegibleDicha_)
        MensajeError(NoSePudoLeer(q("la cuenta ") + codigo, cuentas.lastError().message));
    cuentaIlegibleDicha_ = ilegible;
}

void TFormCobrarCheques::CBSubcuentaChange()
{
    // With nothing selected the data is an invalid QVariant, which becomes an empty code.
    SubcuentaElegida = CBSubcuenta->currentData().toString();
}

// The picker lists the bank accounts of any building; the code picked is then looked for in the
// building it was picked in, since a folder from before codes were kept apart may hold one code in
// two buildings.
void TFormCobrarCheques::BtnBuscarClick()
{
    OfrecerCuentasBancarias(EdificioCheque);
    TFormBuscarCta &selector = AlNecesitarla(FormBuscarCta, this);
    selector.SoloCuentasBancarias = true;
    selector.EdificioDelCheque = EdificioCheque.toInt();
    selector.CodigoDelCheque = EditCod->text();
    selector.exec();
    // The selector is a shared window, so the cheque's building is taken back for its next use not
    // to start from it.
    selector.EdificioDelCheque.reset();
    // The result of exec() is not looked at; the selector's own members say what was picked.
    // Building 3 narrows the accounts to that building, a negative one opens them all, and 0
    // counts as a building. The filter comes before ponerCodigo so that the code is searched among
    // the right accounts.
    OfrecerCuentasBancarias(selector.CodEdificioElegido >= 0 ? QString::number(selector.CodEdificioElegido) : QString());
    ponerCodigo(selector.CodigoElegido);
}
