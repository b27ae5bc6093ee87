/*
 * Brings the program up by turning away a second copy, then walking one fixed list of window names
 * and running the creator known for each while a splash shows progress. The creators come from two
 * sources, a set built here and those that subsystems added beforehand, merged into one hash keyed
 * by class name. They reach one another through global pointers and the command table, so the
 * order of the list carries their dependencies: the main window comes first because the later
 * creators use it as parent or hang handlers on it. It is shown only after the whole list has been
 * walked.
 */
#include "quor/foundation/principal/Arranque.h"

#include "platform/sys/SingleInstance.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/ShowMaximized.h"
#include "quor/foundation/admin/TFormAbout.h"
#include "quor/foundation/admin/TFormAdmin.h"
#include "quor/foundation/origen/TFormParametros.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/editor/TAboutBoxNotas.h"
#include "quor/foundation/editor/TFormMemoRTF.h"
#include "quor/foundation/mantenimiento/TFormMantenimiento.h"
#include "quor/foundation/principal/MostrarTemas.h"
#include "quor/foundation/principal/TFormNotify.h"
#include "quor/foundation/principal/TFormOpcionesAgenda.h"
#include "quor/foundation/principal/TFormRecordatorios.h"
#include "quor/foundation/principal/TSplashForm.h"
#include "quor/foundation/temas/TFormTemas.h"
#include "quor/foundation/utiles/TFormBorrarMensaje.h"
#include "quor/foundation/html/TFormBuscarActualizaciones.h"
#include "quor/foundation/html/TFormHTML.h"
#include "quor/foundation/html/TFormQuorWebExport.h"
#include "quor/foundation/utiles/TFormConfigReport.h"
#include "quor/foundation/utiles/TFormReemplazarDialog.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>

// Both stay null until Arrancar() reaches their place in the list. Their creators hold a reference
// to the pointer itself, not a copy of its value, so the command registered for each dialog reads
// whatever the pointer holds at the moment it runs.
TFormReemplazarDialog *FormReemplazarDialog = nullptr;
TFormBorrarMensaje *FormBorrarMensaje = nullptr;

namespace {

// What the subsystems added with AgregarCreador.
QHash<QString, std::function<void()>> &CreadoresAgregados()
{
    // Built at the first call, so a subsystem can add its creator however early it runs, even
    // during static initialisation. The reference returned is what lets AgregarCreador() and
    // Creadores() work on the same hash.
    static QHash<QString, std::function<void()>> creadores;
    return creadores;
}

// The windows of OrdenVentanas() that exist, with what creates each.
QHash<QString, std::function<void()>> Creadores()
{
    // Pairs a class name with its VentanaGlobal() creator for the windows that need nothing more
    // than that. The name serves both as the key looked up from OrdenVentanas() and as the id of
    // the command, so the two cannot drift apart. Nothing is created here; the window is made when
    // the returned function runs.
    const auto dialogo = [](auto *&instancia, const char *nombre) {
        return std::pair{QString::fromLatin1(nombre), VentanaGlobal(instancia, QString::fromLatin1(nombre))};
    };
    // A copy, so the entries added below do not end up among those of the subsystems.
    QHash<QString, std::function<void()>> creadores = CreadoresAgregados();
    // Inserting a whole hash replaces the values of keys that are in both, so for a name listed
    // here this creator wins over one given to AgregarCreador().
    creadores.insert(QHash<QString, std::function<void()>>{
        {QStringLiteral("TFormMain"), [] { FormMain = new TFormMain; }},
        {QStringLiteral("TFormTemas"), [] {
             // VentanaGlobal() registers a plain exec() under this id, and the next line replaces
             // it with MostrarTemas. In the opposite order the plain exec() would be the one that
             // stays.
             VentanaGlobal(FormTemas, QStringLiteral("TFormTemas"))();
             Comandos::instancia().registrar(QStringLiteral("TFormTemas"), [] { MostrarTemas(*FormMain, *FormTemas); });
         }},
        {QStringLiteral("TFormNotify"), [] {
             // Made without VentanaGlobal(), so no command opens this window by name; it is
             // reached through the handler set on the main window in the next line.
             Recordar(FormNotify, new TFormNotify(FormMain));
             FormMain->EditarRecordatorio = [](DatosRecordatorio &datos) { return FormNotify->Editar(datos); };
         }},
        // The data module sets up the engine and opens every table (creating them in an empty
        // data folder) before the windows after it are made.
        {QStringLiteral("TDM1"), [] {
             // The global is assigned before DataModuleCreate() runs, so code reached from there
             // that uses DM1 already finds it set. Folding both steps into one expression would
             // lose that.
             DM1 = new TDM1(*FormMain, FormMain);
             DM1->DataModuleCreate();
         }},
        dialogo(FormAbout, "TFormAbout"),
        {QStringLiteral("TFormParametros"), [] {
             VentanaGlobal(FormParametros, QStringLiteral("TFormParametros"))();
             // The handler belongs to FormParametros, so it can only be registered once that
             // window exists, which the line above has just seen to.
             AbrirComoSuLlamador(QStringLiteral("TFormHistorialDDD"), [] { FormParametros->Label5Click(); });
             // After the tables have been reopened from this window, the main window shows its
             // data afresh. Both objects exist here because TFormMain heads the list.
             QObject::connect(FormParametros, &TFormParametros::tablasReabiertas, FormMain, &TFormMain::MostrarDatos);
         }},
        // Last of all: it reads the password state of the data folder the data module opened.
        {QStringLiteral("TFormAdmin"), [] {
             VentanaGlobal(FormAdmin, QStringLiteral("TFormAdmin"))();
             // The password window is opened through the handler of FormAdmin, hence its
             // registration here and not under an entry of its own.
             AbrirComoSuLlamador(QStringLiteral("TFormCambiarPassword"), [] { FormAdmin->LabelChangePassClick(); });
         }},
        dialogo(FormReemplazarDialog, "TFormReemplazarDialog"),
        dialogo(FormConfigReport, "TFormConfigReport"),
        dialogo(FormBorrarMensaje, "TFormBorrarMensaje"),
        dialogo(FormOpcionesAgenda, "TFormOpcionesAgenda"),
        dialogo(AboutBoxNotas, "TAboutBoxNotas"),
        {QStringLiteral("TFormMemoRTF"), [] {
             VentanaGlobal(FormMemoRTF, QStringLiteral("TFormMemoRTF"))();
             // Argument 0 is the program itself, so 1 is the first one the user or the system
             // passed. value() gives an empty string when there is none, where indexing would go
             // out of range.
             FormMemoRTF->DocumentoInicial = QApplication::arguments().value(1);
         }},
        dialogo(FormRecordatorios, "TFormRecordatorios"),
        dialogo(FormQuorWebExport, "TFormQuorWebExport"),
        dialogo(FormBuscarActualizaciones, "TFormBuscarActualizaciones"),
        dialogo(FormHTML, "TFormHTML"),
        {QStringLiteral("TFormMantenimiento"), [] {
             // The two handlers below go through the command table and not through the export
             // window's pointer. If that window is destroyed its action is emptied, so the first
             // then answers false and the second does nothing.
             VentanaGlobal(FormMantenimiento, QStringLiteral("TFormMantenimiento"))();
             FormMantenimiento->QuorWebDisponible = [] {
                 return Comandos::instancia().disponible(QStringLiteral("TFormQuorWebExport"));
             };
             FormMantenimiento->AbrirQuorWeb = [] { Comandos::instancia().ejecutar(QStringLiteral("TFormQuorWebExport")); };
         }},
    });
    return creadores;
}

} // namespace


// Position is what counts here: a creator runs when the walk in Arrancar() reaches its name, so a
// window must stand after whatever its creator uses. TDM1 is third from the end, which means that
// the creators of nearly all the other windows run before the data module exists. A name without a
// creator is passed over, while a creator whose name is missing from this list never runs.
const QStringList &OrdenVentanas()
{
    static const QStringList orden = {
        QStringLiteral("TFormMain"), QStringLiteral("TFormTemas"), QStringLiteral("TFormSaldosActuales"),
        QStringLiteral("TFormPropietarios"), QStringLiteral("TFormAbout"),
        QStringLiteral("TFormReportRemuneraciones"), QStringLiteral("TFormReportRemuneracionesCopy"),
        QStringLiteral("TFormDatosPagoEncargado"), QStringLiteral("TFormHistoricos"),
        QStringLiteral("TFormGastosHistoricos"), QStringLiteral("TFormComprobantesHistoricos"),
        QStringLiteral("TFormReporteProp2"), QStringLiteral("TFormListadoGastosFijos"),
        QStringLiteral("TFormReemplazarDialog"), QStringLiteral("TFormBoletasDetalladas"),
        QStringLiteral("TFormPropEtiquetasList"), QStringLiteral("TFormBuscarPropietario"),
        QStringLiteral("TFormTareas"), QStringLiteral("TFormConsejo"), QStringLiteral("TFormReportConsejo"),
        QStringLiteral("TFormJuicios"), QStringLiteral("TFormReportJuicios"),
        QStringLiteral("TFormSelectPropietario"), QStringLiteral("TFormConsejoABM"),
        QStringLiteral("TFormBoletasRP"), QStringLiteral("TFormBoletasRPBanelco2"),
        QStringLiteral("TFormBoletasRPBanelco"), QStringLiteral("TFormOperacionesFinancieras"),
        QStringLiteral("TFormConfirmaCheque"), QStringLiteral("TFormConfirmaPagoTransfereciaDeposito"),
        QStringLiteral("TFormReportRapipago"), QStringLiteral("TFormReportNetCash"),
        QStringLiteral("TFormQuorWebExport"), QStringLiteral("TFormGenerarCupon"),
        QStringLiteral("TFormAgregarDetalleCupon"), QStringLiteral("TFormRG3369"),
        QStringLiteral("TFormNewOrdenDePago"), QStringLiteral("TFormOrdenesDePago"),
        QStringLiteral("TFormSueldos"), QStringLiteral("TFormNewConcepto"),
        QStringLiteral("TFormBuscarCheques"), QStringLiteral("TFormABMConceptos"),
        QStringLiteral("TFormReportChequesDiferidos"), QStringLiteral("TFormReportFacturasAPagar"),
        QStringLiteral("TFormReportChequesEnCartera"), QStringLiteral("TFormConfigReport"),
        QStringLiteral("TFormCobranzas"), QStringLiteral("TFormHistorialDDD"),
        QStringLiteral("TFormReportPagoFacil"), QStringLiteral("TFormReportBanelco"),
        QStringLiteral("TFormBoletasVence2"), QStringLiteral("TFormEncargados"),
        QStringLiteral("TFormReporteEncargados"), QStringLiteral("TFormIntimaciones"),
        QStringLiteral("TFormReporteIntimaciones"), QStringLiteral("TFormReporteCtaProve"),
        QStringLiteral("TFormExpensasViejas"), QStringLiteral("TFormNovedadesList"),
        QStringLiteral("TFormReportRIPSA"), QStringLiteral("TFormListaCoef"),
        QStringLiteral("TFormBoletasVentana2"), QStringLiteral("TFormBoletasPF5"),
        QStringLiteral("TFormBoletasA4"), QStringLiteral("TFormBoletasPF4"),
        QStringLiteral("TFormBoletasOperadores"), QStringLiteral("TFormReportGastos"),
        QStringLiteral("TFormReportProrrateo"), QStringLiteral("TFormReportControlPagos"),
        QStringLiteral("TFormReportRecibo"), QStringLiteral("TFormReportBAPRO"),
        QStringLiteral("TFormReportProrrateo3"), QStringLiteral("TFormBoletasPF2_Dravo"),
        QStringLiteral("TFormBoletasVentana"), QStringLiteral("TFormCobrarPunitoriosAuto"),
        QStringLiteral("TFormBoletasPagoFacil2"), QStringLiteral("TFormBoletasBapro2"),
        QStringLiteral("TFormRecibos"), QStringLiteral("TFormBoletasPagoFacil"),
        QStringLiteral("TFormBoletasVence2Barrio"), QStringLiteral("TFormCambiarPassword"),
        QStringLiteral("TFormBoletasRipsa2"), QStringLiteral("TFormCobrarPunitorios"),
        QStringLiteral("TFormBoletas"), QStringLiteral("TFormBoletasBapro4"),
        QStringLiteral("TFormNotasDCProve"), QStringLiteral("TFormReportMorosos"),
        QStringLiteral("TFormReportMorososTelefono"), QStringLiteral("TFormBoletasPF2"),
        QStringLiteral("TFormBoletasBapro"), QStringLiteral("TFormNotify"),
        QStringLiteral("TFormOpcionesAgenda"), QStringLiteral("TFormRecordatorios"),
        QStringLiteral("TAboutBoxNotas"), QStringLiteral("TFormBuscarActualizaciones"),
        QStringLiteral("TFormBoletasBapro3"), QStringLiteral("TFormAnticipoAProveedores"),
        QStringLiteral("TFormModificaCtaCteProveedor"), QStringLiteral("TFormBoletasRP2"),
        QStringLiteral("TFormOrdenDePago"), QStringLiteral("TFormBoletasPF3"),
        QStringLiteral("TFormChequesDiferidos"), QStringLiteral("TFormBorrarMensaje"),
        QStringLiteral("TFormMantenimiento"), QStringLiteral("TFormMemoRTF"),
        QStringLiteral("TFormReporteProp1"), QStringLiteral("TFormBalance"),
        QStringLiteral("TFormReportEdificio"), QStringLiteral("TFormReporteProp3"),
        QStringLiteral("TFormReportPlandeCtas"), QStringLiteral("TFormReportRubros"),
        QStringLiteral("TFormBancos"), QStringLiteral("TFormVerDetallesBanco"),
        QStringLiteral("TFormConfirmaPago"), QStringLiteral("TFormDetalleDiferido"),
        QStringLiteral("TFormAddGasto"), QStringLiteral("TFormAddGasto2"),
        QStringLiteral("TFormDetalleContable"), QStringLiteral("TFormCobrarCheques"),
        QStringLiteral("TFormChequesAlCobro"), QStringLiteral("TFormConsultaContable"),
        QStringLiteral("TFormBuscarMovimientos"), QStringLiteral("TFormDetalleMovimiento"),
        QStringLiteral("TFormPeriodos"), QStringLiteral("TFormContable"), QStringLiteral("TFormClosePeriod"),
        QStringLiteral("TFormResumen"), QStringLiteral("TFormVerDivisas"),
        QStringLiteral("TFormReportConta2"), QStringLiteral("TFormReportesContables"),
        QStringLiteral("TFormVenderDivisas"), QStringLiteral("TFormCtasBancos"),
        QStringLiteral("TFormModificarLiq"), QStringLiteral("TFormNewDesc"), QStringLiteral("TFormHTML"),
        QStringLiteral("TFormReportConta1"), QStringLiteral("TFormReportCodigos"),
        QStringLiteral("TFormBuscarCta"), QStringLiteral("TFormComposicionGastos"),
        QStringLiteral("TFormPagos"), QStringLiteral("TFormBuscarNovedades"),
        QStringLiteral("TFormCtaProveedores"), QStringLiteral("TFormSaldoInicialProve"),
        QStringLiteral("TFormDetallesGastos"), QStringLiteral("TFormCtaCtePropietarios"),
        QStringLiteral("TFormEdificios"), QStringLiteral("TFormPlanilla"), QStringLiteral("TFormCuentas"),
        QStringLiteral("TFormDivisas"), QStringLiteral("TFormLiquidaciones"),
        QStringLiteral("TFormVistaPrevia"), QStringLiteral("TFormRubroSelect"),
        QStringLiteral("TFormNuevaExpensa"), QStringLiteral("TFormPagosCheque"),
        QStringLiteral("TFormPagoMoneda"), QStringLiteral("TFormCajaEdificio"),
        QStringLiteral("TFormCheques"), QStringLiteral("TFormProveedores"), QStringLiteral("TFormNovedades"),
        QStringLiteral("TFormMorosos"), QStringLiteral("TFormAccounts"), QStringLiteral("TFormParametros"),
        QStringLiteral("TFormGastosNL"), QStringLiteral("TFormGastosFijosProp"),
        QStringLiteral("TFormReportCtaCte"), QStringLiteral("TFormReportEtiquetas"),
        QStringLiteral("TFormReporteProveedores"), QStringLiteral("TFormSeleccionaRecibos"),
        QStringLiteral("TFormJuiciosABM"), QStringLiteral("TDM1"), QStringLiteral("TFormOcupantes"),
        QStringLiteral("TFormAdmin")
    };
    return orden;
}

// Only the file name is taken from the running executable; its own folder is dropped. With a
// program folder "C:/Quor/" and an executable "D:/bin/quor.exe" the result is "C:/Quor/quor.exe".
// No separator is added, so CarpetaPrograma() has to bring its own.
QString ProgramaDeLaInstancia()
{
    return CarpetaPrograma() + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Null until the TFormMain creator has run. VentanaGlobal() asks for it when a creator runs and
// not when the creator is put together, which is why Creadores() can be built before there is a
// main window.
QWidget *VentanaPrincipal()
{
    return FormMain;
}

// Declares first, so that when registrar() announces the new action the data guard is already in
// place. Registering does not touch the guard, and ejecutar() therefore refuses the command while
// the tables are closed.
void AbrirComoSuLlamador(const QString &ventana, std::function<void()> abrir)
{
    Comandos::instancia().declarar(ventana, true);
    Comandos::instancia().registrar(ventana, std::move(abrir));
}

// Waits by running the event loop, sleeping between events instead of spinning, and also ends if
// the window is hidden meanwhile. Other handlers run inside this call, so `ventana` must not be
// destroyed before it returns.
void EsperarQueSeAbra(const ui::FormBase &ventana)
{
    // The opening ends by itself, at the latest a while after the show.
    while (ventana.isVisible() && ventana.isOpening())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A second creator for the same window replaces the first. Arrancar() takes its copy of the hash
// before creating anything, so a creator added later than that, even by another creator, is not
// run.
void AgregarCreador(const QString &ventana, std::function<void()> crear)
{
    CreadoresAgregados().insert(ventana, std::move(crear));
}

bool Arrancar(sys::SingleInstance &guardia)
{
    // True covers two cases, another copy running and a lock that could not be made. Only the
    // second leaves an error text, so the user gets a message then and a silent exit otherwise.
    if (guardia.checkPreviousInstance(1)) {
        if (!guardia.lastError().isEmpty())
            MensajeError(guardia.lastError());
        return false;
    }

    auto *splash = new TSplashForm;
    splash->show();
    // The message loop is not running yet and the creation below keeps this thread busy, so the
    // splash is painted at once instead of waiting for a paint event.
    splash->repaint();
    QApplication::setApplicationName(QStringLiteral("Quor"));

    // The bar steps after each window from the replace-amount dialog on, the last one excepted.
    const QStringList &orden = OrdenVentanas();
    // The dialog stands at index 13, so the windows at 0 to 12 are created without moving the bar.
    const qsizetype primerPaso = orden.indexOf(QStringLiteral("TFormReemplazarDialog"));
    const QHash<QString, std::function<void()>> creadores = Creadores();
    for (qsizetype i = 0; i < orden.size(); ++i) {
        const auto crear = creadores.constFind(orden[i]);
        // Leaves before the gauge is touched, so a listed name that has no creator does not count
        // as a step.
        if (crear == creadores.constEnd())
            continue;
        (*crear)();
        if (i >= primerPaso && i < orden.size() - 1)
            splash->IncGauge();
    }

    splash->hide();
    // The splash has no parent, so nothing else would free it.
    delete splash;

    // FormMain is given as context so that the connection ends with it and the handler cannot run
    // on a destroyed window.
    QObject::connect(&guardia, &sys::SingleInstance::raiseRequested, FormMain, [] {
        // Clears the minimized bit alone: a window that was maximized before being minimized comes
        // back maximized, not at its normal size.
        FormMain->setWindowState(FormMain->windowState() & ~Qt::WindowMinimized);
        FormMain->show();
        FormMain->raise();
        FormMain->activateWindow();
    });
    ui::showMaximizedOnScreen(FormMain);
    return true;
}
