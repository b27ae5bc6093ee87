/*
 * Asks for the data of one cheque and holds it in its widgets for the caller to read after
 * "Aceptar". The caller first fills the accounts, proposes the amount and names the field that
 * will hold the number. Changes of account or amount pass through ActualizarAceptar, which enables
 * the button; the number is judged only on accepting, by the check given to acceptGate.
 */
#include "quor/accounting/pagos/TFormConfirmaCheque.h"

#include "platform/db/Field.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/FechaDeCheque.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

TFormConfirmaCheque *FormConfirmaCheque = nullptr;

// `Cuentas` is declared first in the class, so it is built before CBAccounts and LabelEdificio,
// which only point to its combo and label.
TFormConfirmaCheque::TFormConfirmaCheque(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), Cuentas(new ElectorDeCuenta(this, [this] { ActualizarAceptar(); })),
      DateCobro(SelectorDelDia(sys::Clock::today())), EditNumero(new QLineEdit(this)), CBAccounts(Cuentas->combo),
      EditImporte(EditorDeCifra(this)), ComboBox1(new QComboBox(this)),
      BtnChequeDelDia(new QPushButton(QStringLiteral("Cheque del día"), this)), LabelEdificio(Cuentas->edificio),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)), BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Forma de de pago"));
    DateCobro->setParent(this);
    EditImporte->setMinimumWidth(EditImporte->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) + 16);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                         QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60")});
    // Set before the signal is connected below, so this first text does not move the date.
    ComboBox1->setCurrentText(QStringLiteral("30"));
    auto *diferido = new QHBoxLayout;
    diferido->addWidget(ComboBox1);
    diferido->addWidget(new QLabel(QStringLiteral("días"), this));
    diferido->addWidget(BtnChequeDelDia);
    diferido->addStretch();
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Fecha de pago:"), DateCobro);
    campos->addRow(QStringLiteral("Número"), EditNumero);
    campos->addRow(QStringLiteral("Cta.Cte."), CBAccounts);
    campos->addRow(QStringLiteral("Edificio:"), LabelEdificio);
    campos->addRow(QStringLiteral("Importe"), EditImporte);
    campos->addRow(QStringLiteral("Diferido:"), diferido);
    ArmarDialogo(this, QStringLiteral("Pagos a terceros con cheques"), campos, BtnAceptar, BtnCancelar);

    connect(EditImporte, &QDoubleSpinBox::valueChanged, this, &TFormConfirmaCheque::ActualizarAceptar);
    // The combo is editable, so typed days move the date as well as picked ones, counted from
    // today and not from the date shown.
    connect(ComboBox1, &QComboBox::currentTextChanged, this,
            [this](const QString &dias) { DateCobro->setDate(FechaDiferida(sys::Clock::today(), dias)); });
    connect(BtnChequeDelDia, &QPushButton::clicked, this, [this] { DateCobro->setDate(sys::Clock::today()); });
    // The refusal carries its reason and the box to return to; an empty reason lets the dialog
    // close.
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDelNumero(), EditNumero}; });
    ActualizarAceptar();
}

void TFormConfirmaCheque::GuardarNumeroEn(const db::Field &campo)
{
    numeroEntero_ = db::isNumeric(campo.type());
    reglaDelNumero_ = campo.check();
    // 32767 is QLineEdit's own default limit. A numeric field is bounded by its range in
    // RechazoDelNumero instead, and a field with no size sets no limit.
    EditNumero->setMaxLength(numeroEntero_ || campo.size() <= 0 ? 32767 : campo.size());
}

QString TFormConfirmaCheque::RechazoDelNumero() const
{
    const QString numero = EditNumero->text().trimmed();
    // An empty number is accepted even for a numeric field, and a text field is held only by the
    // length set above.
    if (!numeroEntero_ || numero.isEmpty())
        return QString();
    static const QRegularExpression cifras(QStringLiteral("^[+-]?[0-9]+$"));
    if (!cifras.match(numero).hasMatch())
        return QStringLiteral("El número de cheque debe ser numérico.");
    // Digits past what a long integer holds are a number too, told as out of range.
    bool entero = false;
    // Twenty nines pass the pattern but overflow here, so `entero` is false and the message with
    // the range is given, not the "numérico" one.
    const qlonglong valor = numero.toLongLong(&entero);
    if (entero && reglaDelNumero_.admits(double(valor)))
        return QString();
    return QStringLiteral("El número de cheque debe ser un número entero de %1 a %2.")
        .arg(qlonglong(reglaDelNumero_.lowest()))
        .arg(qlonglong(reglaDelNumero_.highest()));
}

// Showing the dialog replaces any date set beforehand with a plain 30 days ahead, whatever the
// combo says.
void TFormConfirmaCheque::FormShow()
{
    DateCobro->setDate(sys::Clock::today().addDays(30));
    ActualizarAceptar();
    EditNumero->setFocus();
}

void TFormConfirmaCheque::ActualizarAceptar()
{
    EdificioCuenta = Cuentas->EdificioCuenta();
    BtnAceptar->setEnabled(Cuentas->Elegida() && EditImporte->value() > 0);
}
