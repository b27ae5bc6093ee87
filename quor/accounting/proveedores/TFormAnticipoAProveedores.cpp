/*
 * Asks for the data of an advance: detail, amount, building, date, and the cash account and rubro
 * of the movement. The accounts offered depend on the building, so each change of building refills
 * them, and the accept button follows the three lists. Accepting copies the chosen codes into
 * fields, which the account window reads when it writes the advance.
 */
#include "quor/accounting/proveedores/TFormAnticipoAProveedores.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormAnticipoAProveedores::TFormAnticipoAProveedores(QWidget *parent)
    : DialogoDeCuenta("FormAnticipoAProveedores", "Anticipo a proveedores", parent), LabelProveedor(new QLabel(this)),
      EditDetalles(new QLineEdit(this)), EditImporte(new QLineEdit(this)), CBEdificio(new QComboBox(this)),
      CBCuenta(new QComboBox(this)), CBRubro(new QComboBox(this)), DatePicker1(Fecha())
{
    Fila("Proveedor:", LabelProveedor);
    Fila("Detalle:", EditDetalles);
    Fila("Importe:", EditImporte);
    ImporteEn(EditImporte, true);
    Fila("Edificio:", CBEdificio);
    Fila("Fecha:", DatePicker1);
    grilla()->addWidget(new QLabel(QStringLiteral("Movimiento de Caja:"), this), grilla()->rowCount(), 0, 1, 2);
    Fila("Cuenta:", CBCuenta);
    Fila("Rubro:", CBRubro);
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormAnticipoAProveedores::cuentasDelEdificio);
    for (QComboBox *lista : {CBCuenta, CBRubro})
        connect(lista, &QComboBox::currentIndexChanged, this, &TFormAnticipoAProveedores::habilitarAceptar);
}

void TFormAnticipoAProveedores::FormShow()
{
    LlenarLista(CBRubro, *DM1->Rubros, QString(), QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), LaListaDeRubros());
    // When no rubro has this text, findText gives -1: nothing is chosen and the accept button
    // stays off until the user picks one.
    CBRubro->setCurrentIndex(CBRubro->findText(QStringLiteral("OTROS EGRESOS")));
    LlenarEdificios(CBEdificio, *DM1->Edificios);
    // Called directly so that the accounts are refilled even if loading the buildings changed no
    // index and sent no signal.
    cuentasDelEdificio();
}

void TFormAnticipoAProveedores::cuentasDelEdificio()
{
    const int edificio = Elegido(CBEdificio);
    CBCuenta->clear();
    if (edificio >= 0)
        LlenarLista(CBCuenta, *DM1->Accounts, QStringLiteral("Edificio = %1").arg(NumeroDeFiltro(edificio)), QStringLiteral("NOMBRE"),
                    QStringLiteral("NUMERO"), LaListaDeCuentas(edificio));
    // With no building, or a building without accounts, the index is -1 and the check below
    // disables the button.
    CBCuenta->setCurrentIndex(CBCuenta->count() > 0 ? 0 : -1);
    habilitarAceptar();
}

// The movement needs its building, account and rubro.
void TFormAnticipoAProveedores::habilitarAceptar()
{
    BtnAceptar->setEnabled(CBEdificio->currentIndex() >= 0 && CBCuenta->currentIndex() >= 0 && CBRubro->currentIndex() >= 0);
}

void TFormAnticipoAProveedores::Recordar()
{
    EdificioElegido = Elegido(CBEdificio);
    CuentaElegida = Elegido(CBCuenta);
    RubroElegido = Elegido(CBRubro);
}
