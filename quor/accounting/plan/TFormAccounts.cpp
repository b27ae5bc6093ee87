/*
 * Runs the window that lists, edits, deletes and recodes the accounts of every building. Grid,
 * fields and navigator all work on the shared Accounts table through its data source, while the
 * building combo is kept in step by hand through CodigosEdificios. Showing the window fills that
 * list and attaches the button rule; hiding it undoes both. Accepting, deleting and generating
 * codes each write inside one transaction, so a step that fails leaves none of the others behind.
 */
#include "quor/accounting/plan/TFormAccounts.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBox.h"
#include "quor/accounting/plan/CuentaRepetida.h"
#include "quor/accounting/plan/GeneradorDeCodigos.h"
#include "quor/accounting/plan/ReportesDelPlan.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAccounts *FormAccounts = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Reads from the row the shared table stands on at the time of the call, so in a walk the result
// follows the cursor.
db::Field *F(const char *campo)
{
    return DM1->Accounts->fieldByName(q(campo));
}

// Bank accounts are numbered from here on, and a bank account's code is its number.
constexpr int PrimeraCuentaBancaria = 1000;

// These names are the object names that Boton and the constructor give the widgets; a change in
// one place needs the same change in the other.
const ReglaDeBotones::Botones &BotonesDeCuentas()
{
    static const ReglaDeBotones::Botones botones{{q("BtnAceptar"), q("BtnCancelar"), q("Panel1")}, {q("BtnEditar")}, {}};
    return botones;
}

QPushButton *Boton(QWidget *ventana, const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto), ventana);
    boton->setObjectName(q(nombre));
    return boton;
}

// Any answer other than Yes, such as closing the box, counts as a refusal.
bool Confirmado(const QString &texto)
{
    return MensajeConfirmacion(texto) == int(ui::Answer::Yes);
}

} // namespace

TFormAccounts::TFormAccounts(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSAccounts,
                             {{q("NUMERO"), q("Número"), 8}, {q("CODIGO"), q("Código"), 6}, {q("NOMBRE"), q("Nombre"), 34}},
                             this)),
      DBNavigator1(new ui::DBNavigator(DM1->DSAccounts, this)),
      Panel1(new QWidget(this)),
      DBEditNumero(new ui::DBEdit(DM1->DSAccounts, q("NUMERO"), Panel1)),
      DBEditNombre(new ui::DBEdit(DM1->DSAccounts, q("NOMBRE"), Panel1)),
      DBEditCodigo(new ui::DBEdit(DM1->DSAccounts, q("CODIGO"), Panel1)),
      DBCheckBox1(new ui::DBCheckBox(q("Cuenta bancaria"), DM1->DSAccounts, q("CTACTE"), Panel1)),
      CBEdificio(new QComboBox(Panel1)),
      BtnAgregar(Boton(this, "Agregar", "BtnAgregar")),
      BtnEditar(Boton(this, "Editar", "BtnEditar")),
      BtnBorrar(Boton(this, "Borrar", "BtnBorrar")),
      BtnAceptar(Boton(this, "Aceptar", "BtnAceptar")),
      BtnCancelar(Boton(this, "Cancelar", "BtnCancelar")),
      BtnImprimir(Boton(this, "Imprimir", "BtnImprimir")),
      BtnGenerador(Boton(this, "Generador automático", "BtnGenerador")),
      StatusBar1(new QLabel(this))
{
    setWindowTitle(q("Cuentas Corrientes"));
    resize(620, 560);
    // Every building has its accounts 0 and 1 under the same names: the hint of a row tells whose it is.
    DBGrid1->setCellStyle([this](int fila, int, int rol) -> QVariant {
        return rol == Qt::ToolTipRole ? QVariant(q("Consorcio: ") + DBGrid1->fieldValue(fila, q("EdificioName")).toString()) : QVariant();
    });
    Panel1->setObjectName(q("Panel1"));
    auto *campos = new QFormLayout(Panel1);
    campos->addRow(q("Número:"), DBEditNumero);
    campos->addRow(q("Nombre:"), DBEditNombre);
    campos->addRow(q("Código:"), DBEditCodigo);
    campos->addRow(q("Consorcio:"), CBEdificio);
    campos->addRow(QString(), DBCheckBox1);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Cuentas de Edificios")));
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(DBNavigator1);
    columna->addWidget(Panel1);
    columna->addLayout(FilaDeBotones({BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar}, {BtnImprimir, BtnGenerador}));
    BtnImprimir->setToolTip(q("Imprime la lista de códigos"));
    columna->addWidget(StatusBar1);
    // The guard gets the same handler as the Aceptar button, so an edit accepted through it goes
    // through the same checks.
    guardEdits(DM1->DSAccounts, [this] { BtnAceptarClick(); });
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormAccounts::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormAccounts::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormAccounts::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormAccounts::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormAccounts::BtnCancelarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { PrevisualizarCodigos(*DM1, this); });
    connect(BtnGenerador, &QPushButton::clicked, this, &TFormAccounts::BtnGeneradorClick);
    // Qt emits activated only when the user picks an item, not on setCurrentIndex, so
    // mostrarEdificio can move the combo without writing to the row.
    connect(CBEdificio, &QComboBox::activated, this, &TFormAccounts::edificioElegido);
    // A signal that names a field is passed over; only one without a field makes the combo follow
    // the row. While the window is hidden the combo is empty and there is nothing to show.
    connect(DM1->DSAccounts, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            mostrarEdificio();
    });
}

void TFormAccounts::FormShow()
{
    CBEdificio->clear();
    // Item i of the combo and entry i of CodigosEdificios must be the same building, so both grow
    // in the same step of the walk. The last callback selects the current row's building again, as
    // refilling loses the selection.
    LlenarComboYVolverALeer(*CBEdificio, *DM1->EdificiosLookup->database(), [this] {
        CodigosEdificios.clear();
        CursorPropio edificios(DM1->EdificiosLookup->database(), DM1->EdificiosLookup->tableName(), QString());
        return RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [this](db::Table &t) {
            const int codigo = int(t.fieldByName(q("COD"))->asInteger());
            CBEdificio->addItem(t.fieldByName(q("NOMBRE"))->asString(), codigo);
            CodigosEdificios << codigo;
        });
    }, [this](bool) { mostrarEdificio(); });
    DM1->Botones->adjuntar(DM1->DSAccounts, this, BotonesDeCuentas());
}

void TFormAccounts::FormHide()
{
    DM1->Botones->soltar(DM1->DSAccounts, this);
    CBEdificio->clear();
    CodigosEdificios.clear();
}

// With codes 3 and 7 loaded, a row of building 7 selects index 1. A null building, or one that
// isn't in the list, gives -1 and leaves the combo without a selection, which faltaParaAceptar
// refuses.
void TFormAccounts::mostrarEdificio()
{
    CBEdificio->setCurrentIndex(F("EDIFICIO")->isNull() ? -1 : int(CodigosEdificios.indexOf(int(F("EDIFICIO")->asInteger()))));
}

void TFormAccounts::edificioElegido(int indice)
{
    // A field takes a value only while the row is being edited or added, so in Browse the pick
    // doesn't reach the table.
    if (indice >= 0 && indice < CodigosEdificios.size() && DM1->Accounts->state() != db::Table::State::Browse)
        F("EDIFICIO")->setValue(CodigosEdificios.at(indice));
}

void TFormAccounts::BtnAgregarClick()
{
    if (!DM1->Accounts->append())
        return;
    if (CBEdificio->count() > 0) {
        // Moving the combo from code emits no activated signal, so edificioElegido is called
        // directly to write the first building into the new row.
        CBEdificio->setCurrentIndex(0);
        edificioElegido(0);
    }
    DBEditNombre->setFocus();
}

void TFormAccounts::BtnEditarClick()
{
    DM1->Accounts->edit();
}

void TFormAccounts::BtnCancelarClick()
{
    DM1->Accounts->cancel();
}

// Returns the first objection found, or an empty text when the row can be accepted. `codigo` turns
// true only for a bank code that isn't a number, which tells the caller to clear that field and
// focus it. A non-bank account 999 passes and 1000 is refused; a bank account 1001 with code 1002
// is refused because the two must agree. Clashes with other accounts are left to CuentaRepetida.
QString TFormAccounts::faltaParaAceptar(bool &codigo) const
{
    codigo = false;
    const QString texto = F("CODIGO")->asString().trimmed();
    if (F("NOMBRE")->asString().trimmed().isEmpty())
        return q("Debe completar el nombre.");
    if (CBEdificio->currentIndex() < 0)
        return q("Debe elegir un consorcio.");
    if (texto.isEmpty())
        return q("Debe completar el código.");
    const int numero = int(F("NUMERO")->asInteger());
    if (!F("CTACTE")->asBoolean())
        return numero >= PrimeraCuentaBancaria ? q("Solo las cuentas bancarias llevan números desde %1.").arg(PrimeraCuentaBancaria)
                                               : QString();
    bool entero = false;
    const int valor = texto.toInt(&entero);
    if (!entero) {
        codigo = true;
        return q("El código de las cuentas bancarias deben ser numéricos.");
    }
    if (numero < PrimeraCuentaBancaria)
        return q("Las cuentas bancarias llevan números desde %1.").arg(PrimeraCuentaBancaria);
    if (valor != numero)
        return q("El código de una cuenta bancaria debe ser su número (%1).").arg(numero);
    return QString();
}

void TFormAccounts::BtnAceptarClick()
{
    bool enElCodigo = false;
    const QString falta = faltaParaAceptar(enElCodigo);
    if (!falta.isEmpty()) {
        MensajeInformacion(falta);
        if (enElCodigo) {
            F("CODIGO")->clear();
            DBEditCodigo->setFocus();
        } else {
            DBEditNombre->setFocus();
        }
        return;
    }
    // Whether another account holds the code (or another bank account the number) is decided in
    // the post's own write, from what the table holds then; a refused row stays as typed.
    const std::optional<std::pair<int, int>> propia =
        DM1->Accounts->state() == db::Table::State::Edit
            ? std::optional(std::pair{F("EDIFICIO")->oldValue().toInt(), F("NUMERO")->oldValue().toInt()})
            : std::nullopt;
    // The index can't be -1 here, since faltaParaAceptar has already refused an empty selection.
    // Changing the field doesn't disturb `propia`, which was taken from the old values.
    F("EDIFICIO")->setValue(CodigosEdificios.at(CBEdificio->currentIndex()));
    // Declared outside the transaction because the refusal is shown after it has ended, with no
    // message box open during the write.
    Repetida repetida;
    const db::Error error = db::Transaction::run(*DM1->Accounts->database(), [&](db::Error &falla) {
        try {
            repetida = CuentaRepetida(*DM1, int(F("NUMERO")->asInteger()), F("CODIGO")->asString().trimmed(),
                                      F("CTACTE")->asBoolean(), propia);
        } catch (const FallaDePlanilla &lectura) {
            // The failed read becomes the transaction's error here, so it reaches the user the
            // same way as a failed post.
            falla = {db::ErrorKind::Io, lectura.mensaje};
            return false;
        }
        // Returns false without filling `falla`: a refusal is not an engine error, and its text
        // travels in `repetida`.
        if (!repetida.negativa.isEmpty())
            return false;
        if (DM1->Accounts->post())
            return true;
        falla = DM1->Accounts->lastError();
        return false;
    });
    // The refusal is looked at before the error because it also ends the transaction with false.
    // Focus then goes to the field that has to change, the number or the code.
    if (!repetida.negativa.isEmpty()) {
        MensajeInformacion(repetida.negativa);
        (repetida.porNumero ? DBEditNumero : DBEditCodigo)->setFocus();
    } else if (error.isError()) {
        MensajeError(error.message);
    }
}

void TFormAccounts::BtnBorrarClick()
{
    db::Table &cuentas = *DM1->Accounts;
    if (cuentas.isEmpty() || !Confirmado(q("¿Está seguro de querer borrar esta cuenta?")))
        return;
    // Only a non-bank account prompts the question about the owners' balances. Answering no keeps
    // the balances and still deletes the account.
    const bool saldos = !F("CTACTE")->asBoolean()
                        && Confirmado(q("¿Quiere borrar los saldos existentes de esta cuenta en la cta.cte de cada propietario?"));
    // Balances go first, while the current row still supplies the building and number for their
    // filter. If deleting the account then fails, returning false undoes the balances as well.
    const db::Error error = db::Transaction::run(*cuentas.database(), [&](db::Error &falla) {
        if (saldos
            && !EscribirEnCursorPropio(*DM1->Saldos,
                                       q("(EDIFICIO = %1) and (CUENTA = %2)").arg(NumeroDeFiltro(F("EDIFICIO")->asInteger())).arg(NumeroDeFiltro(F("NUMERO")->asInteger())),
                                       BorrarTodas, falla))
            return false;
        if (cuentas.deleteRecord())
            return true;
        falla = cuentas.lastError();
        return false;
    });
    // The balances were deleted through another cursor, so the shared table has to be read again
    // to show it. Both refreshes run after a failure too.
    DM1->Saldos->refresh();
    cuentas.refresh();
    if (error.isError())
        MensajeError(q("No se pudo borrar la cuenta:\r") + error.message);
}

void TFormAccounts::BtnGeneradorClick()
{
    if (!Confirmado(q("Esta operación definirá los códigos de cada cuenta de manera automática.\rLos valores actuales "
                      "serán reemplazados. ¿Desea proceder?")))
        return;
    db::Table &cuentas = *DM1->Accounts;
    QList<CuentaACodificar> lista;
    // The codes are worked out over the whole plan: part of it would hand out codes other
    // accounts already hold.
    if (!RecorrerFilasOAvisar(cuentas, q("las cuentas"), [&lista](db::Table &) {
            lista << CuentaACodificar{int(F("EDIFICIO")->asInteger()), int(F("NUMERO")->asInteger()), F("CODIGO")->asString(),
                                      F("CTACTE")->asBoolean()};
        }))
        return;
    const QList<CodigoGenerado> generados = GenerarCodigos(lista);
    QStringList conservados;
    // The second walk pairs each row with its result by position alone, so it needs the rows in
    // the order in which `lista` read them.
    const db::Error error = db::Transaction::run(*cuentas.database(), [&](db::Error &falla) {
        int i = 0;
        bool hay = cuentas.first();
        for (; hay && !cuentas.eof() && i < generados.size(); hay = cuentas.next(), ++i) {
            if (generados.at(i).conservado)
                conservados << q("Consorcio %1, cuenta %2 (%3): %4")
                                   .arg(lista.at(i).edificio)
                                   .arg(lista.at(i).numero)
                                   .arg(F("NOMBRE")->asString(), lista.at(i).codigo);
            // Rows whose code doesn't change are not written. For the others the chain stops at
            // the first of edit, setValue or post that fails, and returning false undoes the codes
            // already posted.
            if (generados.at(i).codigo != lista.at(i).codigo
                && !(cuentas.edit() && F("CODIGO")->setValue(generados.at(i).codigo) && cuentas.post())) {
                falla = cuentas.lastError();
                return false;
            }
        }
        // Reaching the end leaves `hay` true; it is false only when first() or next() failed. The
        // codes written up to there are then given up, and the message says that the accounts
        // could not be read.
        if (!hay) {
            falla = cuentas.lastError();
            falla.message = NoSePudoLeer(q("las cuentas"), falla.message);
        }
        return hay;
    });
    if (error.isError()) {
        // Drops an edit that a failed post may have left open, then reads the table again so that
        // the grid shows the codes as they were before the run.
        cuentas.cancel();
        cuentas.refresh();
        MensajeError(q("No se pudieron definir los códigos:\r") + error.message);
        return;
    }
    // Kept codes are no failure: the run has been saved by now, and the list tells the user which
    // accounts to code by hand.
    if (!conservados.isEmpty())
        MensajeAdvertencia(q("Estas cuentas conservan su código, porque el nuevo tendría más de cuatro caracteres o ya es "
                             "el de otra cuenta:\r")
                           + conservados.join(q("\r")));
    MensajeInformacion(q("Terminado"));
}
