/*
 * Opens the voucher window on top of the vouchers' fixture and fills in an invoice through its
 * widgets, so a test goes through the same clicks as a person. SetUp publishes the window in the
 * program's global pointer, and TearDown deletes it and clears that pointer along with those of
 * its dialogs. AlAbrirse has to be called before the click that opens a modal dialog.
 */
#include "tests/quor/liquidation/novedades/VentanaDeComprobantes.h"

#include "quor/liquidation/novedades/TFormBuscarNovedades.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/novedades/TFormNovedadesList.h"
#include "quor/accounting/plan/TFormRubroSelect.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void VentanaDeComprobantes::SetUp()
{
    FormNovedades = ventana = new TFormNovedades;
    // Shown as a person opens it: the program's active window, whose buttons follow the vouchers.
    ventana->show();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
}

void VentanaDeComprobantes::TearDown()
{
    delete ventana;
    // The dialogs the window made for itself went with it.
    FormNovedades = nullptr;
    FormConfirmaPago = nullptr;
    FormBuscarNovedades = nullptr;
    FormNovedadesList = nullptr;
    FormRubroSelect = nullptr;
}

void VentanaDeComprobantes::AlAbrirse(std::function<void()> accion)
{
    // A zero timer fires on the next turn of the event loop, and while a modal dialog blocks the
    // caller that turn belongs to the dialog's own loop.
    QTimer::singleShot(0, std::move(accion));
}

void VentanaDeComprobantes::Elegir(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    // findText gives -1 for a missing text, and setCurrentIndex(-1) would quietly clear the choice
    // instead of failing.
    ASSERT_GE(i, 0) << texto.toStdString();
    combo->setCurrentIndex(i);
}

void VentanaDeComprobantes::completar(const QString &proveedor, const QString &numero, double importe)
{
    ventana->BtnAgregar->click();
    Elegir(ventana->CBProveedor, proveedor);
    Elegir(ventana->CBEdificio, QStringLiteral("Consorcio de prueba"));
    Elegir(ventana->CBCuentas, QStringLiteral("Expensas comunes"));
    Elegir(ventana->CBRubro, QStringLiteral("MANTENIMIENTO"));
    ventana->EditLetra->setText(QStringLiteral("b"));
    ventana->EditPV->setText(QStringLiteral("3"));
    ventana->EditNumero->setText(numero);
    ventana->EditImporte->setValue(importe);
}
