/*
 * Takes in one payment that is not cash in hand: a cheque, with number and bank typed, or another
 * kind tied to one of the building's bank accounts. The accounts fill the combo and CodigosCuentas
 * in the same order, and IndiceCuenta is a position in both. FormShow resets or keeps the fields,
 * reads the accounts and ends in RGTipodePagoClick, which fits the widgets to the kind of payment.
 * Editando, FechaCobranza and, for an edit, Mostrar must come before showing; Valor() then builds
 * the result from the widgets.
 */
#include "quor/collections/caja/TFormPagosCheque.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"

#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each pair is a menu text and the days from today that N15das1Click receives for it.
const std::pair<const char *, int> DiasDeCobro[] = {{"A la fecha", 0}, {"15 días", 15}, {"30 días", 30}, {"45 días", 45},
                                                    {"60 días", 60},   {"90 días", 90}, {"120 días", 120}};

// Counts from today, not from the date of reception. If today is the 10th, the 25th gives "15
// días" and the 7th gives "-3 días".
QString TextoDeDias(const QDate &cobro)
{
    const qint64 dias = sys::Clock::today().daysTo(cobro);
    return dias == 0 ? q("A la fecha") : QString::number(dias) + q(" días");
}

} // namespace

TFormPagosCheque::TFormPagosCheque(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(q("FormPagosCheque"));
    setWindowTitle(q("Pagos con cheques, depósitos o transferencias"));
    LabelTitular = new QLabel(this);
    LabelEdificio = new QLabel(this);
    LabelCheque = new QLabel(q("Número"), this);
    LabelFecha = new QLabel(q("Fecha de cobro"), this);
    LabelCobro = new QLabel(q("A la fecha"), this);
    EditNumero = new QLineEdit(this);
    EditBanco = new QLineEdit(this);
    // The bank's name as long as the cheque keeps it, so nothing typed is dropped on saving.
    if (const db::FieldDef *banco = DM1->Caja->layout().field(q("BANCO")))
        EditBanco->setMaxLength(banco->size);
    EditNota = new QLineEdit(this);
    CBCuentasBancarias = new QComboBox(this);
    EditImporte = CampoDeImporte(this);
    EditImporte->setMinimum(0);
    DateRecep = CampoDeFecha(this);
    DateCobro = CampoDeFecha(this);
    BtnCobro = new QPushButton(q("..."), this);
    // Push buttons in a dialog are auto-default, so without this Enter could open the menu of
    // dates instead of accepting.
    BtnCobro->setAutoDefault(false);
    auto *dias = new QMenu(BtnCobro);
    // The tag is copied into each action by an init-capture, since the loop variable is gone by
    // the time the clerk picks an entry.
    for (const auto &[texto, tag] : DiasDeCobro)
        dias->addAction(q(texto), this, [this, tag = tag] { N15das1Click(tag); });
    BtnCobro->setMenu(dias);

    auto *grupo = new QGroupBox(q("Tipo de pago"), this);
    auto *opciones = new QGridLayout(grupo);
    RGTipodePago = new QButtonGroup(this);
    // The kind itself is the button's id, which lets tipo() return checkedId() directly; the kinds
    // must stay consecutive from TipoCheque to TipoOtros. The grid has two columns, so a kind
    // numbered 3 lands in row 1, column 1.
    for (int k = TipoCheque; k <= TipoOtros; ++k) {
        auto *opcion = new QRadioButton(NombreDeTipo(k), grupo);
        RGTipodePago->addButton(opcion, k);
        opciones->addWidget(opcion, k / 2, k % 2);
    }
    // The group is exclusive, so once one button is checked there is always a kind and tipo() does
    // not return -1.
    RGTipodePago->button(TipoCheque)->setChecked(true);

    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);

    // The account combo lies over the bank's edit and takes its place for the bank kinds.
    auto *banco = new QWidget(this);
    // The order of adding matters: RGTipodePagoClick shows page 0, the edit, for a cheque and page
    // 1, the combo, for the other kinds.
    auto *encima = new QStackedLayout(banco);
    encima->addWidget(EditBanco);
    encima->addWidget(CBCuentasBancarias);
    auto *cobro = new QHBoxLayout;
    cobro->addWidget(DateCobro);
    cobro->addWidget(BtnCobro);
    cobro->addWidget(LabelCobro, 1);
    auto *campos = new QFormLayout;
    campos->addRow(q("Titular"), LabelTitular);
    campos->addRow(q("Edificio"), LabelEdificio);
    campos->addRow(LabelCheque, EditNumero);
    campos->addRow(q("Banco"), banco);
    campos->addRow(q("Importe"), EditImporte);
    campos->addRow(q("Fecha de recepción"), DateRecep);
    campos->addRow(LabelFecha, cobro);
    campos->addRow(grupo);
    campos->addRow(q("Otros: Nota/Referencia"), EditNota);
    ArmarDialogo(this, q("Ingreso de valores u otros medios de pago"), campos, BtnAceptar, BtnCancelar);
    // A value of no amount would hold the desk in its manual mode for nothing: it is refused.
    acceptGate().addCheck(
        [this] { return ui::Refusal{RechazoDeImporte(EditImporte->value()), EditImporte, ui::MessageKind::Warning}; });

    // idClicked and activated answer the clerk, not the code: setChecked in Mostrar or
    // setCurrentIndex in FormShow does not run these slots, which is why FormShow calls
    // RGTipodePagoClick itself.
    connect(RGTipodePago, &QButtonGroup::idClicked, this, &TFormPagosCheque::RGTipodePagoClick);
    connect(CBCuentasBancarias, &QComboBox::activated, this, &TFormPagosCheque::CBCuentasBancariasChange);
    connect(DateCobro, &QDateEdit::dateChanged, this, &TFormPagosCheque::DateCobroChange);
    SaltarConEnter({EditNumero, EditBanco, EditImporte}, BtnAceptar);
}

TFormPagosCheque::~TFormPagosCheque() = default;

int TFormPagosCheque::tipo() const
{
    return RGTipodePago->checkedId();
}

void TFormPagosCheque::FormShow()
{
    LabelTitular->setText(dm_.Propietarios->fieldByName(q("NOMBRE"))->asString());
    LabelEdificio->setText(dm_.Edificios->fieldByName(q("NOMBRE"))->asString());
    // A new value keeps the kind of payment last used. For a cheque the number and bank are
    // cleared; for the other kinds the number is filled again from the account.
    if (!Editando) {
        if (tipo() == TipoCheque) {
            EditNumero->clear();
            EditBanco->clear();
        }
        EditImporte->setValue(0);
        DateRecep->setDate(FechaCobranza);
        DateCobro->setDate(FechaCobranza);
        EditNota->clear();
    }
    EditNumero->setFocus();
    // Has to come before the tests below, which judge IndiceCuenta against the accounts just read.
    llenarCuentas();
    // A remembered position that no longer fits falls back to the first account: with 3 accounts,
    // 5 or -1 becomes 0. With no accounts "Aceptar" goes off here, but the closing
    // RGTipodePagoClick turns it on again for a cheque, which needs none.
    if (CodigosCuentas.isEmpty()) {
        IndiceCuenta = -1;
        BtnAceptar->setEnabled(false);
    } else if (IndiceCuenta < 0 || IndiceCuenta >= CodigosCuentas.size()) {
        CBCuentasBancarias->setCurrentIndex(0);
        IndiceCuenta = 0;
        BtnAceptar->setEnabled(true);
    } else if (tipo() != TipoCheque) {
        CBCuentasBancarias->setCurrentIndex(IndiceCuenta);
        EditNumero->setText(CodigosCuentas.at(IndiceCuenta));
    }
    RGTipodePagoClick();
}

void TFormPagosCheque::llenarCuentas()
{
    // Copied into the lambda by value, because the accounts may be read again after FormShow has
    // returned.
    const QVariant edificio = dm_.Edificios->fieldByName(q("COD"))->value();
    LlenarConCodigos(
        *CBCuentasBancarias, *dm_.Accounts->database(),
        [this, edificio] {
            CBCuentasBancarias->clear();
            CodigosCuentas.clear();
            CursorPropio cuentas(dm_.Accounts->database(), dm_.Accounts->tableName(),
                                 q("(Edificio = %1) and (CtaCte = TRUE)").arg(NumeroDeFiltro(edificio.toInt())));
            return RecorrerFilasOAvisar(cuentas, q("la lista de cuentas bancarias del edificio ") + edificio.toString(),
                                        [this](db::Table &t) {
                // Name and code are added in the same step, so that row i of the combo always has
                // its number at position i of CodigosCuentas.
                CBCuentasBancarias->addItem(t.fieldByName(q("NOMBRE"))->asString());
                CodigosCuentas << t.fieldByName(q("CODIGO"))->asString();
            });
        },
        [this](int i) { return QVariant(CodigosCuentas.value(i)); },
        [this](bool otroElegido) {
            // Read again after the dialog opened without them: the account chosen is followed, a
            // deposit or transfer takes its number, and "Aceptar" comes on.
            if (otroElegido && tipo() != TipoCheque)
                CBCuentasBancariasChange();
            IndiceCuenta = CBCuentasBancarias->currentIndex();
            RGTipodePagoClick();
        });
}

// Brings every widget that depends on the kind into line with it. It can be run again at any time,
// as FormShow and a new reading of the accounts do.
void TFormPagosCheque::RGTipodePagoClick()
{
    const bool cheque = tipo() == TipoCheque;
    // Adding EditBanco to the stack made the stack's widget its parent, so the cast holds only
    // while the constructor puts it in a QStackedLayout.
    static_cast<QStackedLayout *>(EditBanco->parentWidget()->layout())->setCurrentIndex(cheque ? 0 : 1);
    BtnAceptar->setEnabled(cheque || !CodigosCuentas.isEmpty());
    LabelFecha->setText(cheque ? q("Fecha de cobro") : q("Fecha de acreditación"));
    LabelCheque->setText(cheque ? q("Número") : q("Nro. de Cuenta"));
    const bool nota = tipo() == TipoOtros;
    EditNota->setEnabled(nota);
    // Without a colour group setColor covers the disabled state too, so the note looks greyed
    // whenever it cannot be typed in.
    QPalette colores = EditNota->palette();
    colores.setColor(QPalette::Base, nota ? QColor(Qt::white) : palette().color(QPalette::Button));
    EditNota->setPalette(colores);
    // For the bank kinds the number box shows the chosen account's number and is read-only, so it
    // cannot drift from the combo.
    if (!cheque)
        CBCuentasBancariasChange();
    EditNumero->setReadOnly(!cheque);
}

// With nothing selected the number is left as it is.
void TFormPagosCheque::CBCuentasBancariasChange()
{
    IndiceCuenta = CBCuentasBancarias->currentIndex();
    if (IndiceCuenta >= 0)
        EditNumero->setText(CodigosCuentas.value(IndiceCuenta));
}

void TFormPagosCheque::DateCobroChange()
{
    LabelCobro->setText(TextoDeDias(DateCobro->date()));
}

void TFormPagosCheque::N15das1Click(int dias)
{
    DateCobro->setDate(sys::Clock::today().addDays(dias));
    // setDate signals only when the date changes, so the label is refreshed here even if the same
    // day is picked again.
    DateCobroChange();
}

// TipoPago must be one of the kinds that have a button, since the button found is used without a
// test. Checking it does not rearrange the fields; FormShow does that afterwards, and it also
// checks IndiceCuenta against the accounts it reads.
void TFormPagosCheque::Mostrar(const TMyCheque &valor)
{
    DateRecep->setDate(valor.FechaRecepcion.date());
    EditNumero->setText(valor.Numero);
    EditBanco->setText(valor.Banco);
    EditImporte->setValue(valor.Importe);
    DateCobro->setDate(valor.FechaCobro.date());
    RGTipodePago->button(valor.TipoPago)->setChecked(true);
    IndiceCuenta = valor.IndiceCuenta;
    EditNota->setText(valor.Nota);
}

TMyCheque TFormPagosCheque::Valor() const
{
    TMyCheque valor;
    valor.FechaRecepcion = DateRecep->date().startOfDay();
    valor.TipoPago = tipo();
    // A cheque takes what was typed; the other kinds take the account's code and its name in the
    // combo, whatever the hidden bank edit holds.
    if (valor.TipoPago == TipoCheque) {
        valor.Numero = EditNumero->text();
        valor.Banco = EditBanco->text();
    } else {
        valor.Numero = CodigosCuentas.value(IndiceCuenta);
        valor.Banco = CBCuentasBancarias->currentText();
    }
    valor.Importe = EditImporte->value();
    valor.FechaCobro = DateCobro->date().startOfDay();
    valor.IndiceCuenta = CBCuentasBancarias->currentIndex();
    valor.Nota = EditNota->text();
    return valor;
}
