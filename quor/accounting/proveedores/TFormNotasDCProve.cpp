/*
 * Collects a debit or credit note for a supplier and leaves saving it to the caller. FormShow
 * empties the texts and reloads the buildings, but the note type and the date are not reset there.
 * Recordar() copies the chosen building into `EdificioElegido`.
 */
#include "quor/accounting/proveedores/TFormNotasDCProve.h"

#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TFormNotasDCProve::TFormNotasDCProve(QWidget *parent)
    : DialogoDeCuenta("FormNotasDCProve", "Notas de Débito/Crédito a proveedores", parent), EditDetalles(new QLineEdit(this)),
      EditImporte(new QLineEdit(this)), CBEdificio(new QComboBox(this)), DatePicker1(Fecha())
{
    auto *tipo = new QGroupBox(this);
    tipo->setObjectName(QStringLiteral("RGNotaDC"));
    auto *fila = new QHBoxLayout(tipo);
    RBDebito = new QRadioButton(QStringLiteral("Nota de Débito"), tipo);
    RBCredito = new QRadioButton(QStringLiteral("Nota de Crédito"), tipo);
    // The two buttons share a parent and so exclude each other; with one checked from the start, a
    // note always has a type.
    RBDebito->setChecked(true);
    fila->addWidget(RBDebito);
    fila->addWidget(RBCredito);
    grilla()->addWidget(tipo, 0, 0, 1, 2);
    Fila("Detalle:", EditDetalles);
    Fila("Edificio:", CBEdificio);
    Fila("Fecha:", DatePicker1);
    Fila("Importe:", EditImporte);
    ImporteEn(EditImporte, true);
    auto *aviso = new QLabel(QStringLiteral("Este importe solo se verá reflejado en la cuenta corriente del proveedor. No habrá "
                                            "ningún movimiento asociado en la caja del edificio."), this);
    aviso->setWordWrap(true);
    grilla()->addWidget(aviso, grilla()->rowCount(), 0, 1, 2);
    // A note belongs to a building: without one there is nothing to accept.
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, [this](int i) { BtnAceptar->setEnabled(i >= 0); });
}

void TFormNotasDCProve::FormShow()
{
    EditDetalles->clear();
    EditImporte->clear();
    LlenarEdificios(CBEdificio, *DM1->Edificios);
    // Set by hand because currentIndexChanged fires only on a change: a list that was empty and
    // stays empty keeps index -1 and sends no signal.
    BtnAceptar->setEnabled(CBEdificio->currentIndex() >= 0);
}

void TFormNotasDCProve::Recordar()
{
    EdificioElegido = Elegido(CBEdificio);
}
