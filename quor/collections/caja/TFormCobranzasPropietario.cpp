// The owner at the desk: the lookup, the balances and the amounts to collect.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/collections/caja/TFormCobrarPunitorios.h"
#include "quor/collections/cobranza/UltimaLiquidada.h"
#include "quor/collections/recibos/BusquedaDeRecibos.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"
#include "quor/registers/busqueda/TFormSelectPropietario.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/ui/AmountEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows one owner at a time at the desk and keeps the amounts to collect consistent with that
// owner's balances. A search checks the typed code, rereads the tables, sums the balances of the
// owner's accounts and fills the boxes from the current balance row. A change in a box then
// recomputes the rounding first and the total after it. Most methods read whatever row dm_->Saldos
// stands on, so code that moves that cursor has to put it back. Sums and comparisons of money are
// mostly made in whole ten-thousandths, while the boxes hold doubles.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The colour of the rounding edit while the rounding is off.
const QColor ColorSinRedondeo(0xD5, 0xDD, 0xE3);

// Amounts are compared and added as integers, because doubles that look equal may differ in their
// last bits. 12.5 becomes 125000.
qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

// A total of "Totales:" with at most 8 significant digits.
QString Total(qint64 diezmilesimos)
{
    return FormatearImporte(QString::number(Dinero::DeDiezmilesimos(diezmilesimos), 'g', 8).toDouble());
}

// Eight significant digits: 1234567.89 gives "1234567.9", and from nine integer digits on the text
// turns to exponent form, so 123456789 gives "1.2345679e+08".
QString General(double importe)
{
    return QString::number(importe, 'g', 8);
}

// Takes ten-thousandths and writes them without trailing zeros: 1255000 gives "125.5".
QString Corto(qint64 diezmilesimos)
{
    return QString::number(Dinero::DeDiezmilesimos(diezmilesimos), 'g', 15);
}

// Changes a copy of the edit's own palette, so its other colours stay as they were. Base is the
// role Qt paints behind the text of an entry field.
void Fondo(QWidget *edit, const QColor &color)
{
    QPalette colores = edit->palette();
    colores.setColor(QPalette::Base, color);
    edit->setPalette(colores);
}

// The parent owns the button. Auto-default is turned off because in a dialog Enter could otherwise
// press it, and here Enter moves between the amounts.
QPushButton *BotonDeMonto(const char *texto, const char *nombre, const char *ayuda, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(q(nombre));
    b->setToolTip(q(ayuda));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Creates the fields before the layout, since the table of rows copies their pointers, and
// connects the signals last, so the initial set-up does not run the handlers.
void TFormCobranzas::crearMontos(QWidget *padre)
{
    const auto monto = [padre](const char *nombre, bool soloLectura = true) {
        QDoubleSpinBox *e = CampoDeImporte(padre);
        e->setObjectName(q(nombre));
        e->setReadOnly(soloLectura);
        return e;
    };
    // Only expenses and interest are typed in by the clerk. The charges come from their own dialog
    // or from LabelTransferirClick, and the rounding and the total are computed.
    Edit_E = monto("Edit_E", false);
    Edit_I = monto("Edit_I", false);
    Edit_G = monto("Edit_G");
    // What the owner pays is split over these three: one left empty is nothing paid of it.
    for (QDoubleSpinBox *e : {Edit_E, Edit_I, Edit_G})
        static_cast<ui::AmountEdit *>(e)->setEmptyIsZero(true);
    Edit_Redondeo = monto("Edit_Redondeo");
    Fondo(Edit_Redondeo, ColorSinRedondeo);
    Edit_Total = monto("Edit_Total");
    EditManual = CampoDeImporte(padre, false);
    EditManual->setObjectName(q("EditManual"));
    // What was handed over is never below zero.
    static_cast<ui::AmountEdit *>(EditManual)->refuseNegative();
    EditManual->setToolTip(q("Ingrese el monto y presione [ENTER]"));
    LabelManual = new QLabel(q("Ingreso manual:"), padre);
    CBRedondeo = new QCheckBox(padre);
    CBRedondeo->setObjectName(q("CBRedondeo"));
    BtnVerGastos = BotonDeMonto("Gastos...", "BtnVerGastos", "Gastos particulares a cobrar", padre);
    BtnComposicion = BotonDeMonto("Saldo...", "BtnComposicion", "Ver composicion de saldo", padre);
    BtnCalc = BotonDeMonto("Punitorios...", "BtnCalc", "Calcular punitorios por pago fuera de término", padre);

    PanelPagoManual = new QWidget(padre);
    PanelPagoManual->setObjectName(q("PanelPagoManual"));
    auto *textos = new QVBoxLayout(PanelPagoManual);
    textos->setContentsMargins(0, 0, 0, 0);
    auto *importe = new QLabel(q("Importe cobrado"), PanelPagoManual);
    QFont negrita = importe->font();
    negrita.setBold(true);
    importe->setFont(negrita);
    textos->addWidget(importe);
    auto *orden = new QLabel(q("Este importe se usará para aplicar a todas las cuentas del propietario cancelando las "
                               "deudas en el siguiente orden:"),
                             PanelPagoManual);
    orden->setWordWrap(true);
    textos->addWidget(orden);
    for (const char *linea : {"1) Intereses", "2) Gastos particulares", "3) Expensas extraordinarias",
                              "4) Expensas ordinarias"})
        textos->addWidget(new QLabel(q(linea), PanelPagoManual));

    auto *capa = new QGridLayout(padre);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(new QLabel(q("Imputar a:"), padre), 0, 0, 1, 3);
    const std::tuple<const char *, QDoubleSpinBox *, QWidget *> filas[] = {
        {"Expensas:", Edit_E, BtnComposicion}, {"Intereses:", Edit_I, BtnCalc}, {"Gastos:", Edit_G, BtnVerGastos},
        {"Redondeo:", Edit_Redondeo, CBRedondeo}, {"Total:", Edit_Total, nullptr}};
    int fila = 1;
    // Five rows fill grid rows 1 to 5 and leave fila at 6: the manual amount goes there, the
    // explanatory panel in row 7, and row 8 takes the spare height.
    for (const auto &[texto, edit, junto] : filas) {
        capa->addWidget(new QLabel(q(texto), padre), fila, 0);
        capa->addWidget(edit, fila, 1);
        if (junto)
            capa->addWidget(junto, fila, 2);
        ++fila;
    }
    capa->addWidget(LabelManual, fila, 0);
    capa->addWidget(EditManual, fila, 1);
    capa->addWidget(PanelPagoManual, fila + 1, 0, 1, 3);
    capa->setRowStretch(fila + 2, 1);

    // The rounding follows the amounts typed (it counts only on a payment of the whole balance),
    // before the total is summed.
    for (QDoubleSpinBox *e : {Edit_E, Edit_I, Edit_G})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] {
            if (conPropietario())
                CBRedondeoClick();
        });
    for (QDoubleSpinBox *e : {Edit_E, Edit_I, Edit_G, Edit_Redondeo}) {
        connect(e, &QDoubleSpinBox::valueChanged, this, &TFormCobranzas::Edit_EChange);
        // A refused text leaves the value as it was, so valueChanged alone would not tell
        // Edit_EChange to blank the total.
        connect(static_cast<ui::AmountEdit *>(e), &ui::AmountEdit::shownTextChanged, this, &TFormCobranzas::Edit_EChange);
    }
    connect(EditManual, &QDoubleSpinBox::valueChanged, this, &TFormCobranzas::EditManualChange);
    // clicked fires for the clerk's clicks but not for setChecked, so code that sets the box has
    // to call CBRedondeoClick itself, as BuscarPropietario does.
    connect(CBRedondeo, &QCheckBox::clicked, this, &TFormCobranzas::CBRedondeoClick);
    connect(BtnVerGastos, &QPushButton::clicked, this, &TFormCobranzas::BtnVerGastosClick);
    connect(BtnComposicion, &QPushButton::clicked, this, &TFormCobranzas::BtnComposicionClick);
    connect(BtnCalc, &QPushButton::clicked, this, &TFormCobranzas::BtnCalcClick);
    for (QWidget *w : {static_cast<QWidget *>(Edit_E), static_cast<QWidget *>(Edit_I), static_cast<QWidget *>(Edit_G),
                       static_cast<QWidget *>(Edit_Redondeo), static_cast<QWidget *>(Edit_Total),
                       static_cast<QWidget *>(EditManual)})
        w->installEventFilter(this);
}

void TFormCobranzas::mostrarManual(bool visible)
{
    EditManual->setVisible(visible);
    LabelManual->setVisible(visible);
}

// The visibility of PanelMonedas is the state itself: MostrarSinPropietario hides it when an owner
// is shown. isHidden reports that explicit hiding, whereas isVisible would also be false while a
// parent window is not on screen.
bool TFormCobranzas::conPropietario() const
{
    return PanelMonedas->isHidden();
}

// Guards against a code edited after the search: with owner 5001 shown and 5002 typed, it warns
// and returns false. mostrado_ is tested on its own because two empty optionals compare equal, and
// an empty code with no owner shown would otherwise pass.
bool TFormCobranzas::codigoDelMostrado() const
{
    const std::optional<qint64> tecleado = NumeroTecleado(EditPropietario->text());
    if (mostrado_ && tecleado == mostrado_)
        return true;
    MensajeAdvertencia(q("El código de propietario escrito no es el del propietario que se muestra (%1). Busque el "
                         "propietario con [ENTER] en el código antes de cobrar; no se registró ningún pago.")
                           .arg(mostrado_ ? QString::number(*mostrado_) : QString()));
    return false;
}

// Runs in a fixed order: reread, locate, sum, show the panels, fill the amounts, then work out the
// rounding. A failed refresh, an invalid code or an unknown one returns before mostrado_ changes,
// so the typed code may then differ from the owner on display, which codigoDelMostrado checks.
void TFormCobranzas::BuscarPropietario()
{
    // Late-payment interest accepted earlier does not carry over to this search. Left in place, it
    // would raise the amount CBRedondeoClick requires to settle the balance.
    Punitorio = 0;
    Edit_I->setToolTip(QString());
    mostrarManual(modo() == ModoImputacion);
    dm_->FiltroSaldosPropietario = true;
    // An owner whose rows cannot be read is not an owner that does not exist.
    const auto ilegible = [this](const db::Table &tabla) {
        MensajeError(NoSePudoLeer(q("el propietario ") + EditPropietario->text(), tabla.lastError().message));
    };
    // The balances about to be summed must be current, so each table is reread, and the first one
    // that fails ends the search.
    for (db::Table *t : {dm_->Movimientos, dm_->CtaCte, dm_->Saldos, dm_->Recibos, dm_->RecibosD})
        if (!t->refresh()) {
            ilegible(*t);
            return;
        }
    db::Table &propietarios = *dm_->Propietarios;
    // A code is a whole number as typed: "5e3" is no way of writing owner 5000.
    const QString texto = EditPropietario->text();
    const std::optional<qint64> codigo = NumeroTecleado(texto);
    // A blank code passes this test and ends in the not-found message below. Other text that is
    // not a whole number is quoted back to the clerk.
    if (!codigo && !texto.trimmed().isEmpty()) {
        MensajeError(q("\"%1\" no es un código de propietario.").arg(texto));
        return;
    }
    if (!codigo || !propietarios.locate(q("COD"), {double(*codigo)})) {
        // locate returns false both for a missing row and for a failed read; lastError tells them
        // apart.
        if (codigo && propietarios.lastError().isError())
            ilegible(propietarios);
        else
            MensajeInformacion(q("No se encontró ningún propietario con ese código."));
        return;
    }
    mostrado_ = codigo;
    // The balances follow the owner also when the owner was current already.
    dm_->PropietariosAfterScroll();
    db::Table &saldos = *dm_->Saldos;
    qint64 e = 0, i = 0, g = 0;
    // The sum moves the cursor of Saldos, and the amounts, the legal mark and the last liquidation
    // are read from its current row. The position is therefore restored whether or not the walk
    // succeeded.
    const db::Table::Bookmark fila = saldos.bookmark();
    const bool leidos = RecorrerFilasOAvisar(saldos, LosSaldos(*codigo), [&](db::Table &cuenta) {
        e += D(Importe(cuenta, "SALDO_E"));
        i += D(Importe(cuenta, "SALDO_I"));
        g += D(Importe(cuenta, "SALDO_G"));
    });
    saldos.gotoBookmark(fila);
    if (!leidos) {
        // Totals of part of the accounts are no debt to collect against.
        OcultarPropietario();
        return;
    }
    LabelTotalE->setText(Total(e));
    LabelTotalI->setText(Total(i));
    LabelTotalG->setText(Total(g));
    TotalSaldos = e + i + g;
    LabelTotalSaldos->setText(Total(TotalSaldos));
    // Needs the new TotalSaldos, since it decides by that total whether the expense detail can be
    // chosen.
    EditManualChange();

    // Edificios has to stand on the owner's building before its NOMBRE and REDONDEO are read
    // below.
    dm_->Edificios->findKey({propietarios.fieldByName(q("EDIFICIO"))->value()});
    // From here conPropietario is true, so the amounts set below already run the rounding handler.
    MostrarSinPropietario(false);
    DBText1->setText(Valor(propietarios, "NOMBRE").toString());
    DBText2->setText(Valor(propietarios, "UNIDAD").toString());
    DBText3->setText(Valor(*dm_->Edificios, "NOMBRE").toString());
    const bool legales = Valor(saldos, "LEGALES").toBool();
    ImageLegal->setVisible(legales);
    ImageNormal->setVisible(!legales);
    DBText1->show();
    DBText2->show();
    DBText3->show();
    Edit_E->setFocus();
    ponerMontosDelSaldo();
    MostrarUltimaLiquidacion();
    CBRedondeo->setChecked(Valor(*dm_->Edificios, "REDONDEO").toBool());
    CBRedondeoClick();
}

// The amounts of the balance row the grid stands on: a credit is not offered as a payment.
void TFormCobranzas::ponerMontosDelSaldo()
{
    const db::Table &saldos = *dm_->Saldos;
    Edit_E->setValue(qMax(0.0, Importe(saldos, "SALDO_E")));
    Edit_I->setValue(qMax(0.0, Importe(saldos, "SALDO_I")));
    // Tested in ten-thousandths, so a trace such as 0.000000001 left over by double arithmetic
    // does not enable a button.
    BtnVerGastos->setEnabled(D(Importe(saldos, "SALDO_G")) > 0);
    BtnComposicion->setEnabled(D(Importe(saldos, "SALDO_E") + Importe(saldos, "SALDO_I") + Importe(saldos, "SALDO_G")) > 0);
    DBText7->setText(Valor(saldos, "TEXTO_LEGA").toString());
}

// Does for the balance row now current what a search does for the first one: amounts, last
// liquidation, then rounding. The owner's totals stay, as they cover the accounts together.
void TFormCobranzas::DBGrid2DblClick()
{
    if (!conPropietario())
        return;
    ponerMontosDelSaldo();
    mostrarManual(modo() == ModoImputacion);
    MostrarUltimaLiquidacion();
    CBRedondeoClick();
}

// Returns false only when the read fails. An account with no liquidated row is a valid answer:
// LiquidacionLeida is true and the figures stay at zero.
bool TFormCobranzas::MostrarUltimaLiquidacion()
{
    const db::Table &saldos = *dm_->Saldos;
    LabelPeriodo->clear();
    LabelPeriodo->setToolTip(QString());
    // Cleared before the read, so that a failure or a missing row does not leave another account's
    // figures behind.
    ExpensaMes = DeudaLiquidada = 0;
    SaldoAnteriorLiquidado = ExpensaMesLiquidada = 0;
    FilaLiquidada liquidada;
    try {
        liquidada = UltimaFilaLiquidada(*dm_, Importe(saldos, "EDIFICIO"), Importe(saldos, "CUENTA"), Importe(saldos, "PROPIETARI"));
    } catch (const FallaDePlanilla &falla) {
        LiquidacionLeida = false;
        MensajeError(falla.mensaje);
        return false;
    }
    LiquidacionLeida = true;
    LabelPeriodo->setText(liquidada.descripcion);
    if (!liquidada.fila)
        return true;
    // With a previous balance of 100, interest of 10 and an expense of 50, DeudaLiquidada is 110
    // and the tooltip's total 160.
    ExpensaMes = liquidada.totalExpe;
    DeudaLiquidada = liquidada.saldoAnte + liquidada.intereses;
    LabelPeriodo->setToolTip(q("Expensa: $ ") + General(ExpensaMes) + q("\nDeuda: $ ") + General(DeudaLiquidada)
                             + q("\nTotal: $ ") + General(ExpensaMes + DeudaLiquidada));
    // These two are kept in ten-thousandths, and the previous balance goes in without the interest
    // that DeudaLiquidada includes.
    SaldoAnteriorLiquidado = D(liquidada.saldoAnte);
    ExpensaMesLiquidada = D(liquidada.totalExpe);
    return true;
}

// A non-zero whole number changes nothing yet: the owner on display stays until the next search.
// Text such as "12a" or "0" is cleared, and hiding the owner is left to the run for the now empty
// text.
void TFormCobranzas::EditPropietarioChange()
{
    const QString texto = EditPropietario->text();
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    if (!texto.isEmpty() && numero && codigo != 0)
        return;
    if (!texto.isEmpty()) {
        EditPropietario->clear();
        return;
    }
    OcultarPropietario();
}

void TFormCobranzas::OcultarPropietario()
{
    MostrarSinPropietario(true);
    for (QLabel *l : {DBText1, DBText2, DBText3, ImageNormal, ImageLegal})
        l->hide();
    for (QLabel *l : {LabelTotalE, LabelTotalI, LabelTotalG, LabelTotalSaldos})
        l->clear();
}

// Going to the state without an owner also forgets mostrado_. The opposite call does not set it,
// so BuscarPropietario stores the code first. PanelCuentas may be null; PanelMonedas may not.
void TFormCobranzas::MostrarSinPropietario(bool sinPropietario)
{
    if (sinPropietario)
        mostrado_.reset();
    if (PanelCuentas)
        PanelCuentas->setVisible(sinPropietario);
    PanelMonedas->setVisible(sinPropietario);
    // What acts on the owner's accounts waits for an owner; the expenses and the balance
    // composition follow the owner's balance once one is shown.
    for (QPushButton *enlace : {LabelAdd, LabelEdit, LabelDelete, BtnCalc})
        enlace->setEnabled(!sinPropietario);
    // With an owner these two are left alone here, because ponerMontosDelSaldo enables them
    // according to the balance.
    if (sinPropietario)
        for (QPushButton *boton : {BtnVerGastos, BtnComposicion})
            boton->setEnabled(false);
    DBText7->setVisible(!sinPropietario);
    LabelPeriodo->setVisible(!sinPropietario);
}

// The code chosen is written into the edit and searched as if it had been typed, so both routes
// make the same checks.
void TFormCobranzas::BtnBuscarClick()
{
    selector_->PropietarioInicial = EditPropietario->text();
    if (selector_->exec() != QDialog::Accepted)
        return;
    EditPropietario->setText(selector_->PropietarioElegido);
    BuscarPropietario();
    MostrarUltimaLiquidacion();
}

// Enter and Down lead from expenses to interest, charges and then BtnAceptar; Up goes back one
// box. eventFilter swallows these keys, so the arrows do not step the amounts.
void TFormCobranzas::Edit_EKeyDown(QDoubleSpinBox *edit, int tecla)
{
    const bool avanza = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
    if (edit == Edit_E && avanza) {
        Edit_I->setFocus();
        Edit_I->setValue(Importe(*dm_->Saldos, "SALDO_I"));
    } else if (edit == Edit_I && avanza) {
        Edit_G->setFocus();
    } else if (edit == Edit_G && avanza) {
        QFont negrita = Edit_Total->font();
        negrita.setBold(true);
        Edit_Total->setFont(negrita);
        BtnAceptar->setFocus();
    } else if (edit == Edit_I && tecla == Qt::Key_Up) {
        Edit_E->setFocus();
    } else if (edit == Edit_G && tecla == Qt::Key_Up) {
        Edit_I->setFocus();
    }
}

// The total of the amounts shown; nothing while one of them is a text the box refuses, whose
// value is still the last amount it took.
void TFormCobranzas::Edit_EChange()
{
    for (QDoubleSpinBox *e : {Edit_E, Edit_I, Edit_G, Edit_Redondeo})
        if (!static_cast<ui::AmountEdit *>(e)->refusal().isEmpty())
            return Edit_Total->clear();
    // Rounded after adding, because doubles carry noise: 0.1 + 0.2 is slightly more than 0.3.
    Edit_Total->setValue(Dinero::RedondearDiezmilesimos(Edit_E->value() + Edit_I->value() + Edit_G->value()
                                                        + Edit_Redondeo->value()));
}

// Reached from eventFilter when the total or the rounding gets the focus; this brings up the
// manual amount in the other modes too.
void TFormCobranzas::Edit_TotalEnter()
{
    mostrarManual(true);
}

void TFormCobranzas::EditManualChange()
{
    // TotalSaldos covers the owner's accounts together, not just the current one. If 1500 is owed,
    // 1499.99 leaves the box disabled and 1500 enables it.
    CBDetallarExpensaenRecibo->setEnabled(D(EditManual->value()) >= TotalSaldos);
    if (conPropietario())
        CBRedondeoClick();
}

// Enter in the manual amount: in mode 1 it goes to "Aceptar"; in the other modes it is split.
void TFormCobranzas::EditManualKeyDown()
{
    if (modo() == ModoImputacion)
        BtnAceptar->setFocus();
    else
        repartirManual();
}

// The manual amount split into interest (what is owed, with the late-payment interest accepted)
// and expenses (the rest after the particular charges).
void TFormCobranzas::repartirManual()
{
    // With 1000 handed over, 50 of interest owed, 100 of charges and 30 of late-payment interest,
    // the expenses get 820 and the interest 80, which with the charges makes 1000 again.
    const double interes = Importe(*dm_->Saldos, "SALDO_I");
    Edit_E->setValue(EditManual->value() - interes - Edit_G->value() - Punitorio);
    Edit_I->setValue(interes + Punitorio);
}

// The rounding makes the payment of the account's whole balance a round amount. Added to a part
// payment it would record more than was handed over, so while the amounts typed do not settle the
// balance (with the late-payment interest accepted) the box is off and the rounding is 0. The
// same while they add up to the amount typed in "Ingreso manual": that is what was handed over.
void TFormCobranzas::CBRedondeoClick()
{
    const double total = Importe(*dm_->Saldos, "Total");
    // Each box is converted before adding, so the equality tests below compare exact integers.
    const qint64 cobrado = D(Edit_E->value()) + D(Edit_I->value()) + D(Edit_G->value());
    const bool cancela = cobrado == D(total) + D(Punitorio);
    // A manual amount of zero means none was typed, so it does not block the rounding.
    const bool entregado = D(EditManual->value()) != 0 && cobrado == D(EditManual->value());
    // Disabling the box keeps its tick, so the rounding comes back once the amounts settle the
    // balance again.
    CBRedondeo->setEnabled(cancela && !entregado);
    const QString aviso = !cancela  ? q("Sin redondeo: el importe a cobrar no cancela el saldo de la cuenta.")
                          : entregado ? q("Sin redondeo: el ingreso manual es el importe recibido.")
                                      : QString();
    CBRedondeo->setToolTip(aviso);
    Edit_Redondeo->setToolTip(aviso);
    if (!cancela || entregado || !CBRedondeo->isChecked()) {
        Fondo(Edit_Redondeo, ColorSinRedondeo);
        // Edit_Redondeo is connected to Edit_EChange but not to this method, so setting it updates
        // the total without coming back here.
        Edit_Redondeo->setValue(0);
        return;
    }
    Fondo(Edit_Redondeo, Qt::white);
    const db::Table &propietario = *dm_->Propietarios;
    // The code is the building number times 1000 plus the unit: code 12034 in building 12 gives
    // unit 34.
    const int unidad = int(Importe(propietario, "COD") - Importe(propietario, "EDIFICIO") * 1000);
    // Only the difference is stored: if 1234.56 is rounded to 1235, the box takes 0.44.
    // Late-payment interest is not part of the amount rounded.
    Edit_Redondeo->setValue(dm_->RedondearExpensa(unidad, total) - total);
}

void TFormCobranzas::LabelTransferirClick()
{
    const db::Table &saldos = *dm_->Saldos;
    EditManual->setValue(Disponible);
    // Set before the split, because repartirManual subtracts the charges from the manual amount.
    if (!valores_.isEmpty())
        Edit_G->setValue(Importe(saldos, "SALDO_G"));
    repartirManual();
}

// The owner's particular charges since the last time the account owed none: the charges written
// without a description take their concept as one first.
void TFormCobranzas::BtnVerGastosClick()
{
    if (!FormComposicionGastos)
        return;
    db::Table &cargos = *dm_->CtaCte2;
    const db::Table &saldos = *dm_->Saldos;
    const QString cuenta = NumeroDeFiltro(Valor(saldos, "CUENTA").toDouble());
    const QString propietario = NumeroDeFiltro(Valor(*dm_->Propietarios, "COD").toDouble());
    const QString filtro = q("(Propietari = ") + propietario + q(") and (Cuenta = ") + cuenta + q(")");
    const bool listo = EjecutarOperacion([&] {
        if (!cargos.isOpen() && !cargos.open())
            throw FallaDePlanilla{cargos.lastError().message};
        Filtrar(cargos, filtro);
        // The descriptions written during the walk belong to one operation. A FallaDePlanilla
        // thrown on the way leaves the block before confirmar is reached.
        OperacionDePlanilla operacion(*dm_);
        // The walk goes back to the last time the account owed no charges: a step that fails is
        // not that row, and the charges listed from it would be part of them.
        bool leida = cargos.last();
        // Goes from the newest row backwards while GASTOS_S is positive. With balances 0, 50 and
        // 80 it passes 80 and 50 and stops on the 0, and the filter below lists what comes after
        // that row.
        for (bool hay = leida && !cargos.isEmpty(); hay && Importe(cargos, "GASTOS_S") > 0 && !cargos.bof();
             hay = leida = cargos.prior()) {
            // The final filter drops rows with an empty GASTOS_DES, so a charge that has only a
            // concept would be missing from the list without this copy.
            if ((Importe(cargos, "GASTOS_D") != 0 || Importe(cargos, "GASTOS_H") != 0)
                && Valor(cargos, "GASTOS_DES").toString().isEmpty() && !Valor(cargos, "CONCEPTO").toString().isEmpty()) {
                if (!cargos.edit())
                    throw FallaDePlanilla{cargos.lastError().message};
                Poner(cargos, "GASTOS_DES", Valor(cargos, "CONCEPTO"));
                Grabar(cargos);
            }
        }
        if (!leida)
            throw FallaDePlanilla{NoSePudoLeer(q("la cuenta corriente del propietario ") + propietario, cargos.lastError().message)};
        operacion.confirmar();
        Filtrar(cargos, filtro + q(" and (GASTOS_DES <> '') and (NROOP > ") + NumeroDeFiltro(Valor(cargos, "NROOP").toDouble())
                            + q(") and (Fecha >= ") + FechaDeFiltro(Valor(cargos, "FECHA").toDate()) + q(")"));
    });
    if (listo) {
        FormComposicionGastos->Cobranza = {DatePicker->date(), Rubros.reintegros.toInt()};
        FormComposicionGastos->exec();
        // The result of exec is not consulted: the total and the detail are taken however the
        // dialog was closed. compuestos_ adds up over several visits, while detalleGastos_ keeps
        // only the latest.
        Edit_G->setValue(FormComposicionGastos->Total);
        compuestos_ += FormComposicionGastos->Compuestos();
        detalleGastos_ = FormComposicionGastos->Resultado;
    }
    // Done after a failure as well, so the next click opens the table again without the old
    // filter.
    cargos.setFiltered(false);
    cargos.setFilter(QString());
    cargos.close();
    BtnVerGastos->setEnabled(D(Importe(saldos, "SALDO_G")) > 0);
    // Rereads the balances and refills expenses and interest, which also sets Punitorio back to
    // zero. It does not touch Edit_G, so the charges just chosen remain.
    BuscarPropietario();
}

// Late-payment interest on the account's expenses, added to the interest to collect; the manual
// amount, when there is one, is split again either way.
void TFormCobranzas::BtnCalcClick()
{
    if (!conPropietario() || D(Edit_E->value()) < 0)
        return;
    const db::Table &saldos = *dm_->Saldos;
    const double interes = Importe(saldos, "SALDO_I");
    try {
        FormCobrarPunitorios->Vencimiento =
            UltimaFilaLiquidada(*dm_, Importe(saldos, "EDIFICIO"), Importe(saldos, "CUENTA"), Importe(saldos, "PROPIETARI")).vence;
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return;
    }
    FormCobrarPunitorios->DateAtraso->setDate(DatePicker->date());
    FormCobrarPunitorios->EditExpensa->setValue(Importe(saldos, "SALDO_E"));
    if (FormCobrarPunitorios->exec() == QDialog::Accepted) {
        // Stored before Edit_I changes, because that change runs CBRedondeoClick, which reads it.
        // The new figure replaces the old one: 50 owed plus 30 gives 80, and a second calculation
        // of 40 gives 90, not 120. Cancelling keeps the earlier figure.
        Punitorio = FormCobrarPunitorios->EditPunitorio->value();
        Edit_I->setValue(interes + Punitorio);
        Edit_I->setToolTip(q("Intereses: ") + ImporteMoneda(interes, 15) + q("\n") + q("Punitorios: ")
                           + ImporteMoneda(Punitorio, 15));
    }
    if (D(EditManual->value()) > 0)
        repartirManual();
}

// Reads the last liquidation afresh for the current account. Both figures are zeroed first and
// stay so if the read fails. They are assigned without D, so UltimaLiquidacion has to deliver
// ten-thousandths, the unit Corto expects.
void TFormCobranzas::BtnComposicionClick()
{
    const db::Table &saldos = *dm_->Saldos;
    SaldoAnteriorLiquidado = ExpensaMesLiquidada = 0;
    TDM1::DatosLiquidacion ultima;
    try {
        ultima = dm_->UltimaLiquidacion(int(Importe(saldos, "EDIFICIO")), int(Importe(saldos, "CUENTA")),
                                        int(Importe(saldos, "PROPIETARI")));
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return;
    }
    SaldoAnteriorLiquidado = ultima.saldoAnterior;
    ExpensaMesLiquidada = ultima.totalExpensa;
    MensajeInformacion(q("Ultima liquidación: ") + ultima.descripcion + q("\r\rExpensas adeudadas: $ ")
                       + Corto(SaldoAnteriorLiquidado) + q("\rExpensa del mes: $ ") + Corto(ExpensaMesLiquidada));
}

bool TFormCobranzas::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress;
    const int codigo = tecla ? static_cast<QKeyEvent *>(evento)->key() : 0;
    const bool enter = codigo == Qt::Key_Return || codigo == Qt::Key_Enter;
    // AceptarEnfocado is 1 from the moment the button gains focus until a key or mouse press
    // reaches it. Returning false lets the button handle the event as usual.
    if (objeto == BtnAceptar) {
        if (evento->type() == QEvent::FocusIn)
            AceptarEnfocado = 1;
        else if (tecla || evento->type() == QEvent::MouseButtonPress)
            AceptarEnfocado = 0;
        return false;
    }
    if (evento->type() == QEvent::FocusIn && (objeto == Edit_Total || objeto == Edit_Redondeo))
        Edit_TotalEnter();
    // Returning true consumes Enter, so it starts the search and does not also reach the edit or a
    // default button.
    if (objeto == EditPropietario && enter) {
        BuscarPropietario();
        return true;
    }
    if (objeto == EditManual && enter) {
        EditManualKeyDown();
        return true;
    }
    // The comparison with the three boxes is what makes the cast below valid. Other keys go on to
    // the base class, so typing works normally.
    if (tecla && (objeto == Edit_E || objeto == Edit_I || objeto == Edit_G)
        && (enter || codigo == Qt::Key_Down || codigo == Qt::Key_Up)) {
        Edit_EKeyDown(static_cast<QDoubleSpinBox *>(objeto), codigo);
        return true;
    }
    return ui::FormBase::eventFilter(objeto, evento);
}
