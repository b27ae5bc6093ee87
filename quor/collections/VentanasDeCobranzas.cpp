#include "quor/collections/VentanasDeCobranzas.h"

#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/morosos/ListaDeMorosos.h"
#include "quor/collections/morosos/TFormIntimaciones.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/slips/cupon/TFormGenerarCupon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

namespace {

// A dialog of the desk opens from the open desk, as the clerk's click there opens it: `clic`
// runs once the desk is up and answered, with no message of its opening left in front of it.
void AbrirDesdeLaCaja(const QString &ventana, std::function<void()> clic)
{
    AbrirComoSuLlamador(ventana, [clic] {
        auto *espera = new QTimer(FormCobranzas);
        QObject::connect(espera, &QTimer::timeout, FormCobranzas, [espera, clic] {
            if (QApplication::activeModalWidget() != FormCobranzas)
                return;
            espera->deleteLater();
            clic();
        });
        espera->start(100);
        FormCobranzas->exec();
    });
}

// The desk on the first owner of the folder, as when the clerk types the code and searches.
void ElegirPrimerPropietario()
{
    DM1->Propietarios->first();
    const auto codigo = qint64(DM1->Propietarios->fieldByName(QStringLiteral("COD"))->asFloat());
    FormCobranzas->EditPropietario->setText(QString::number(codigo));
    FormCobranzas->BuscarPropietario();
}

} // namespace

void InstalarVentanasDeCobranzas()
{
    AgregarCreador(QStringLiteral("TFormCobranzas"), VentanaGlobal(FormCobranzas, QStringLiteral("TFormCobranzas")));
    AgregarCreador(QStringLiteral("TFormRecibos"), VentanaGlobal(FormRecibos, QStringLiteral("TFormRecibos")));
    AgregarCreador(QStringLiteral("TFormSeleccionaRecibos"),
                   VentanaGlobal(FormSeleccionaRecibos, QStringLiteral("TFormSeleccionaRecibos")));
    AgregarCreador(QStringLiteral("TFormGenerarCupon"), [] { FormGenerarCupon = new TFormGenerarCupon(VentanaPrincipal()); });
    // The coupon, made before the debtors window, opens from it for its current balance row.
    AgregarCreador(QStringLiteral("TFormMorosos"), [] {
        VentanaGlobal(FormMorosos, QStringLiteral("TFormMorosos"))();
        if (FormGenerarCupon)
            EnlazarCuponDeMorosos(*FormMorosos, *FormGenerarCupon);
    });
    // Pictured over any folder: every balance row listed, the coupon asked for the first one.
    AbrirComoSuLlamador(QStringLiteral("TFormGenerarCupon"), [] {
        FormMorosos->show();
        FormMorosos->Opciones->button(int(SaldoDeudor::Todos))->click();
        FormMorosos->SpeedButton6Click();
    });
    AbrirDesdeLaCaja(QStringLiteral("TFormPagosCheque"), [] { FormCobranzas->LabelAddClick(); });
    AbrirDesdeLaCaja(QStringLiteral("TFormPagoMoneda"), [] {
        FormCobranzas->FlatTabControl1->setCurrentIndex(1);
        FormCobranzas->LabelAddClick();
    });
    AbrirDesdeLaCaja(QStringLiteral("TFormCobrarPunitorios"), [] {
        ElegirPrimerPropietario();
        FormCobranzas->BtnCalcClick();
    });
    AbrirDesdeLaCaja(QStringLiteral("TFormCobrarPunitoriosAuto"), [] {
        FormCobranzas->CBTipo->setCurrentIndex(1);
        FormCobranzas->CBTipoChange();
        ElegirPrimerPropietario();
        FormCobranzas->EditManual->setValue(1000);
        FormCobranzas->BtnAceptarClick();
    });
    AgregarCreador(QStringLiteral("TFormIntimaciones"), VentanaGlobal(FormIntimaciones, QStringLiteral("TFormIntimaciones")));
}

void EnlazarCuponDeMorosos(TFormMorosos &morosos, TFormGenerarCupon &cupon)
{
    morosos.AbrirCupon = [&morosos, &cupon](const TFormMorosos::CuponPedido &p) {
        cupon.Mostrar(p.propietario, p.cuenta, p.edificio, morosos.CBEdificio->currentText(), morosos.CBCuenta->currentText());
    };
}
