#include "quor/collections/VentanasDeCobranzas.h"

#include "platform/ui/FormBase.h"
#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/morosos/ListaDeMorosos.h"
#include "quor/collections/morosos/TFormIntimaciones.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/slips/cupon/TFormGenerarCupon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

namespace {

// The desk's modes that the command of the desk in a mode opens: the networks' files and the batch.
constexpr int PrimerModoDeImportacion = 2;
constexpr int ModoDeCobranzaEnLote = 19;

// `clic` runs once the modal window `llamador` is up and answered, with no message of its
// opening left in front of it (its opening over, what it could not read told), as the person's
// click there. It is looked for first as soon as the window's own loop runs and as its opening
// ends, before any timer of whoever watches the window (a loaded machine may have made that one
// due already), and then every while; the wait ends with that opening of the window, clicked or
// not, and never clicks a later one.
void AlEstarAlFrente(QDialog *llamador, std::function<void()> clic)
{
    auto *espera = new QTimer(llamador);
    const auto alFrente = [espera, llamador, clic] {
        const auto *ventana = qobject_cast<const ui::FormBase *>(llamador);
        if (!espera->isActive() || QApplication::activeModalWidget() != llamador || (ventana && ventana->isOpening()))
            return;
        espera->stop();
        espera->deleteLater();
        clic();
    };
    QObject::connect(espera, &QTimer::timeout, llamador, alFrente);
    // As soon as its opening is over, before any timer of whoever watches it.
    if (auto *ventana = qobject_cast<ui::FormBase *>(llamador))
        QObject::connect(ventana, &ui::FormBase::opened, espera, alFrente);
    QObject::connect(llamador, &QDialog::finished, espera, [espera] {
        espera->stop();
        espera->deleteLater();
    });
    espera->start(100);
    QMetaObject::invokeMethod(espera, alFrente, Qt::QueuedConnection);
}

// A dialog of the desk opens from the open desk, as the clerk's click there opens it.
void AbrirDesdeLaCaja(const QString &ventana, std::function<void()> clic)
{
    AbrirComoSuLlamador(ventana, [clic] {
        AlEstarAlFrente(FormCobranzas, clic);
        FormCobranzas->exec();
    });
}

// The debtors window asks the coupon of its first balance row, as the person's click does.
void PedirCuponDelPrimerDeudor()
{
    FormMorosos->show();
    FormMorosos->Opciones->button(int(SaldoDeudor::Todos))->click();
    FormMorosos->SpeedButton6Click();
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
    AgregarCreador(QStringLiteral("TFormGenerarCupon"), [] { Recordar(FormGenerarCupon, new TFormGenerarCupon(VentanaPrincipal())); });
    // The coupon, made before the debtors window, opens from it for its current balance row.
    AgregarCreador(QStringLiteral("TFormMorosos"), [] {
        VentanaGlobal(FormMorosos, QStringLiteral("TFormMorosos"))();
        if (FormGenerarCupon)
            EnlazarCuponDeMorosos(*FormMorosos, *FormGenerarCupon);
    });
    // Pictured over any folder: every balance row listed, the coupon asked for the first one;
    // its item dialog opens from the coupon's "add" button.
    AbrirComoSuLlamador(QStringLiteral("TFormGenerarCupon"), PedirCuponDelPrimerDeudor);
    AbrirComoSuLlamador(QStringLiteral("TFormAgregarDetalleCupon"), [] {
        AlEstarAlFrente(FormGenerarCupon, [] { FormGenerarCupon->SpeedButton1Click(); });
        PedirCuponDelPrimerDeudor();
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
    // The desk in each of its modes from the import modes on, as "TFormCobranzas/19": an import
    // mode with the first file of the program folder's "Cobranzas/<mode>" read into its list, as
    // when the clerk picks it in the file dialog.
    for (int modo = PrimerModoDeImportacion; modo <= ModoDeCobranzaEnLote; ++modo)
        AbrirDesdeLaCaja(QStringLiteral("TFormCobranzas/%1").arg(modo), [modo] {
            FormCobranzas->CBTipo->setCurrentIndex(modo);
            FormCobranzas->CBTipoChange();
            const QFileInfoList archivos = QDir(CarpetaPrograma() + QStringLiteral("Cobranzas/%1").arg(modo)).entryInfoList(QDir::Files);
            if (!archivos.isEmpty())
                FormCobranzas->ArchivoElegido(archivos.constFirst().absoluteFilePath());
        });
    AgregarCreador(QStringLiteral("TFormIntimaciones"), VentanaGlobal(FormIntimaciones, QStringLiteral("TFormIntimaciones")));
}

void EnlazarCuponDeMorosos(TFormMorosos &morosos, TFormGenerarCupon &cupon)
{
    morosos.AbrirCupon = [&morosos, &cupon](const TFormMorosos::CuponPedido &p) {
        cupon.Mostrar(p.propietario, p.cuenta, p.edificio, morosos.CBEdificio->currentText(), morosos.CBCuenta->currentText());
    };
}
