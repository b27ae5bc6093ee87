/*
 * Carries out the buttons of the debtors' form: monthly interest, HTML export, two previewed
 * reports, demand letters and a coupon. The handlers share the data module's `Saldos` table and
 * the form's current choices of date, building, account and note model. Each report object is
 * given those choices first, then its `Paginas` builds the pages that `VistaPrevia` shows. The
 * letters report failure through a text of their own, which must be checked before the preview.
 */
#include "quor/collections/morosos/TFormMorosos.h"

#include "quor/collections/morosos/ActualizacionMensual.h"
#include "quor/collections/morosos/ReportesDeMorosos.h"
#include "quor/collections/morosos/TFormReporteIntimaciones.h"
#include "quor/collections/saldos/CamposDeCuenta.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/html/TFormHTML.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Impresion.h"

#include "common/LecturaFallida.h"

#include <QComboBox>
#include <QDateEdit>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void TFormMorosos::SpeedButton1Click()
{
    // Any answer but 6 leaves here, before a balance is changed.
    if (MensajeConfirmacion(q("Esta operación aplicará el interes mensual a todos los\rsaldos deudores del edificio.\r\r"
                              "¿Desea proceder ahora?"))
        != 6)
        return;
    EjecutarOperacion([this] { ActualizarSaldos(*DM1, DatePicker1->date(), tasa_); }, {}, true);
}

void TFormMorosos::SpeedButton2Click()
{
    if (!FormHTML)
        return;
    db::Table &saldos = *DM1->Saldos;
    // Lives until the function returns, so the jump back to the bookmarked row also happens while
    // it is in force.
    const ControlesQuietos quietos(saldos);
    const db::Table::Bookmark lugar = saldos.bookmark();
    FormHTML->ExportarMorosos(CBEdificio->currentText(), CBCuenta->currentText());
    saldos.gotoBookmark(lugar);
}

void TFormMorosos::SpeedButton3Click()
{
    TFormReportMorosos reporte;
    reporte.QRLabelCuenta = CBCuenta->currentText();
    reporte.QRLabelEdificio = CBEdificio->currentText();
    reporte.QRLabelPeriodo = PeriodoDeMorosos(DatePicker1->date());
    EjecutarOperacion([&] { VistaPrevia(reporte.Paginas(*DM1), q("Unidades morosas"), this); });
}

void TFormMorosos::SpeedButton5Click()
{
    TFormReportMorososTelefono reporte;
    reporte.QRLabelEdificio = CBEdificio->currentText();
    reporte.QRLabelPeriodo = PeriodoDeMorosos(DatePicker1->date());
    EjecutarOperacion([&] { VistaPrevia(reporte.Paginas(*DM1), q("Unidades morosas"), this); });
}

// A model deleted since the list was filled is not replaced by whichever model is current.
void TFormMorosos::SpeedButton4Click()
{
    db::Table &modelos = *DM1->Intimaciones;
    // With nothing chosen the index is -1, `value` gives an empty code and no search is made.
    const QString codigo = CodigosNotas.value(CBNota->currentIndex());
    if (codigo.isEmpty() || !modelos.locate(q("Codigo"), {codigo.toDouble()})) {
        // The table's error is consulted only after a search; with an empty code it could only be
        // left over from earlier work. A failed read and a model that is gone thus get different
        // messages.
        MensajeError(!codigo.isEmpty() && modelos.lastError().isError()
                         ? NoSePudoLeer(q("el modelo de nota elegido"), modelos.lastError().message)
                         : q("No se encontró el modelo de nota elegido."));
        return;
    }
    TFormReporteIntimaciones reporte;
    reporte.Titulo = Valor(modelos, "Nombre").toString();
    reporte.Nota = Valor(modelos, "Nota").toString();
    reporte.Pie = Valor(modelos, "Pie").toString();
    reporte.Vencimiento = DatePicker1->date();
    QString falla;
    std::vector<report::Page> cartas = reporte.Paginas(*DM1, falla);
    if (!falla.isEmpty()) {
        MensajeError(falla);
        return;
    }
    VistaPrevia(std::move(cartas), reporte.Titulo, this);
}

void TFormMorosos::SpeedButton6Click()
{
    const db::Table &saldos = *DM1->Saldos;
    // Needs both a callback to open the coupon and a balance row, since the fields below are read
    // from the current row.
    if (!AbrirCupon || saldos.isEmpty())
        return;
    AbrirCupon({Importe(saldos, "PROPIETARI"), int(saldos.fieldByName(q("CUENTA"))->asInteger()),
                int(saldos.fieldByName(q("EDIFICIO"))->asInteger()), saldos.fieldByName(q("FECHA"))->asDate()});
}
