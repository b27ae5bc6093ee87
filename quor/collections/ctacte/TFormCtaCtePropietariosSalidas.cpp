/*
 * Takes the account out of the window: a printed report, an HTML page, a spreadsheet and the copy
 * of a receipt. The report and the page read their movements from `CtaCte2`, which a
 * `VistaDeImpresion` must have opened first; the spreadsheet and the receipt work on `CtaCte`, the
 * table behind the window. Files are opened for the user only once they have been written, and a
 * failure ends the command with its message.
 */
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"

#include "quor/collections/ctacte/TFormReportCtaCte.h"
#include "quor/collections/ctacte/VistaDeImpresion.h"
#include "quor/collections/recibos/PlantillaDeRecibos.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/html/ExportacionHTML.h"
#include "quor/foundation/html/HTML.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QComboBox>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void TFormCtaCtePropietarios::SpeedButton3Click()
{
    // Declared first so that it is destroyed last: `CtaCte2` is still being read while the pages
    // are made.
    const VistaDeImpresion vista(*DM1);
    if (!vista.abierta()) {
        MensajeError(DM1->CtaCte2->lastError().message);
        return;
    }
    TFormReportCtaCte reporte;
    // Must be set before `Paginas`, which copies it into the page header.
    reporte.QRLabelCuenta = q("Tipo de cuenta: ") + ComboBoxCuenta->currentText();
    EjecutarOperacion([&] { VistaPreviaModal(reporte.Paginas(*DM1), q("Reporte de Cuenta Corriente"), this); });
}

void TFormCtaCtePropietarios::SpeedButton4Click()
{
    const VistaDeImpresion vista(*DM1);
    if (!vista.abierta()) {
        MensajeError(DM1->CtaCte2->lastError().message);
        return;
    }
    // The list's text is the name and the unit joined by " - ". The heading shows it whole, the
    // file name takes its first six characters: "ABCDEFGH - 2" gives "ABCDEF_CtaCte.htm".
    const QString propietario = CBPropietario->currentText();
    // A name may hold characters no file name can ("/", ":").
    const QString archivo = CarpetaExportHTML() + ReemplazarCaracteresArchivo(propietario.left(6)) + q("_CtaCte.htm");
    // The page is not headed with another account's data when this one could not be read.
    const FilaBuscada cuenta = BuscarFila(*DM1->Accounts, q("NUMERO"), {cuentaActual().cuenta}, q("la cuenta ") + ComboBoxCuenta->currentText());
    if (!cuenta.falla.isEmpty()) {
        MensajeError(cuenta.falla);
        return;
    }
    try {
        EscribirPaginaHTML(archivo, {[&](QStringList &l) { HTMLEncabezado(q("DETALLE DE CUENTA CORRIENTE ") + propietario, l); },
                                     [](QStringList &l) {
                                         // The account's data come from the current row of
                                         // `Accounts`, hence the search above.
                                         HTMLCabeceraCtaCte(*DM1->Admin, *DM1->Accounts, *DM1->Edificios, l, *DM1->Propietarios);
                                     },
                                     [](QStringList &l) { HTMLMovimientosCtaCte(*DM1->CtaCte2, l); },
                                     [](QStringList &l) { HTMLSaldosCtaCte(*DM1->Saldos, l); }, HTMLPie});
    } catch (const ErrorArchivo &error) {
        MensajeError(QString::fromUtf8(error.what()));
        return;
    }
    EjecutarArchivo(archivo);
}

void TFormCtaCtePropietarios::SpeedButton5Click()
{
    // The chooser starts in the program's "Export" folder; an empty answer means the user
    // cancelled.
    const QString carpeta = ElegirCarpeta(DirAplicacion + q("Export"));
    if (carpeta.isEmpty())
        return;
    // Named by the owner's code, so code 125 gives "ctacte_125" in the chosen folder.
    const QString archivo = carpeta + q("/ctacte_") + ListaDePropietarios.value(CBPropietario->currentIndex());
    try {
        DM1->ExportarXLS(DM1->CtaCte, archivo + q(".xls"));
    } catch (const std::runtime_error &error) {
        MensajeError(QString::fromUtf8(error.what()));
        return;
    }
    // The spreadsheet export writes its files with the extension ".XLS".
    EjecutarArchivo(archivo + q(".XLS"));
}

void TFormCtaCtePropietarios::btnReciboClick()
{
    // The receipt is found by the REF of the entry that is current in the grid, so the user's
    // position there decides which one is copied.
    ImprimirCopiaDeRecibo(*DM1, DM1->CtaCte->fieldByName(q("REF"))->asInteger(), this);
}
