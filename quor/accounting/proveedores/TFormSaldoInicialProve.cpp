/*
 * Collects the concept, amount and date of an opening balance and saves nothing itself. The caller
 * has to set `LabelProveName`, which is never filled here. "Aceptar" follows whether the amount
 * has text.
 */
#include "quor/accounting/proveedores/TFormSaldoInicialProve.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormSaldoInicialProve::TFormSaldoInicialProve(QWidget *parent)
    : DialogoDeCuenta("FormSaldoInicialProve", "Saldo inicial", parent), LabelProveName(new QLabel(this)),
      EditConcepto(new QLineEdit(QStringLiteral("Saldo inicial"), this)), EditMonto(new QLineEdit(this)), DatePicker1(Fecha())
{
    Fila("Proveedor:", LabelProveName);
    Fila("Concepto:", EditConcepto);
    Fila("Monto:", EditMonto);
    ImporteEn(EditMonto);
    Fila("Fecha:", DatePicker1);
    grilla()->addWidget(new QLabel(QStringLiteral("Los montos positivos indican saldos a favor del proveedor."), this),
                        grilla()->rowCount(), 0, 1, 2);
    // Only emptiness is tested: "0" enables the button too.
    connect(EditMonto, &QLineEdit::textChanged, this, [this](const QString &texto) { BtnAceptar->setEnabled(!texto.isEmpty()); });
}

void TFormSaldoInicialProve::FormShow()
{
    EditMonto->clear();
    // On a first showing the amount is already empty, so clear() sends no textChanged and the
    // button must be disabled here.
    BtnAceptar->setEnabled(false);
    EditMonto->setFocus();
}
