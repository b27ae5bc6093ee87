/*
 * Narrows the shared `Movimientos` table to one day and previews it, through the office's template
 * when the file exists and through the built-in ledger report otherwise. The filter set at the
 * start decides both whether there is anything to print and what is printed. ConPlantilla copies
 * the filter and index name to the template's own table, so both select the same rows.
 */
#include "quor/accounting/consultas/CajaDiaria.h"

#include "platform/report/TemplateLoader.h"
#include "quor/accounting/consultas/TFormReportConta2.h"
#include "quor/foundation/datos/TDM1.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Impresion.h"

#include <QFileInfo>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The day's movements through the office's own template; false (told) when it cannot be read
// or names no "Movimientos" table.
bool ConPlantilla(const QString &archivo, const db::Table &movimientos, QWidget *padre)
{
    report::TemplateLoader cargador(DirDatos);
    report::TemplateError falla;
    if (!cargador.load(archivo, &falla)) {
        MensajeError(falla.text());
        return false;
    }
    if (!cargador.tableObject(q("Movimientos"))) {
        MensajeError(q("¡Error en el archivo de caja diaria! No se encontraron las tablas necesarias."));
        return false;
    }
    QString error;
    // The index is not tried once the filter has failed, so `error` holds the message of the step
    // that went wrong.
    if (!cargador.setTableFilter(q("Movimientos"), movimientos.filter(), &error)
        || !cargador.setTableIndex(q("Movimientos"), movimientos.indexName(), &error)) {
        MensajeError(error);
        return false;
    }
    return VistaPreviaDePlantilla(cargador, q("Caja diaria"), padre);
}

} // namespace

void CajaDiaria(TDM1 &dm, const QDate &fecha, QWidget *padre)
{
    db::Table &movimientos = *dm.Movimientos;
    // A day whose movements could not be read is told as such, never as a day without any.
    const bool leidos = movimientos.setFilter(q("(Fecha = %1)").arg(FechaDeFiltro(fecha))) && movimientos.setFiltered(true)
                     && movimientos.first();
    if (!leidos) {
        MensajeError(NoSePudoLeer(q("los movimientos del %1").arg(FechaCorta(fecha)), movimientos.lastError().message));
    } else if (movimientos.isEmpty()) {
        MensajeInformacion(q("No hay registro de movimientos para la\rfecha seleccionada (%1)").arg(FechaCorta(fecha)));
    } else {
        // Has to come before the preview, because ConPlantilla hands the current index name on to
        // the template.
        movimientos.setIndexName(QString());
        const QString plantilla = DirAplicacion + q("Reportes/CajaDiaria.QR2");
        // A template that exists but cannot be used is told and ends there; the built-in report is
        // not tried in its place.
        if (QFileInfo::exists(plantilla))
            ConPlantilla(plantilla, movimientos, padre);
        else
            TFormReportConta2{{q(": Caja diaria ") + FechaTexto(0, fecha), false, true}}.Previsualizar(dm, padre);
    }
    // Reached from all the branches, a failed read included. The text is cleared too, so that
    // turning filtering on later does not bring this day back.
    movimientos.setFiltered(false);
    movimientos.setFilter(QString());
}
