#include "quor/accounting/estadocaja/ImpresionDeEstadoDeCaja.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/report/TemplateLoader.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Impresion.h"

#include <QFileInfo>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Sets `filtro` on the template's table `tabla`; a template without it is told, and prints
// without that filter.
void Filtrar(report::TemplateLoader &plantilla, const QString &tabla, const QString &filtro, const QString &archivo)
{
    if (!plantilla.tableObject(tabla)) {
        MensajeError(q("No se encontró la tabla \"%1\" en el archivo %2").arg(tabla, archivo));
        return;
    }
    QString error;
    if (!plantilla.setTableFilter(tabla, filtro, &error))
        MensajeError(error);
}

} // namespace

void ImprimirEstadoDeCaja(TDM1 &dm, int edificio, const std::optional<PeriodoDelEstado> &periodo, QWidget *padre)
{
    // A building without a template reads as the empty text; one that is not there, as nothing. A
    // building that could not be read is told, never left as a print that does nothing.
    db::Error error;
    const std::optional<QVariant> ruta =
        dm.Database1->scalar(q("SELECT COALESCE(PLANILLA_EC, '') FROM Edificio WHERE COD = ?"), {edificio}, &error);
    if (!ruta) {
        MensajeError(NoSePudoLeer(ElEdificio(edificio), error.message));
        return;
    }
    if (!ruta->isValid())
        return;
    const QString archivo = ruta->toString();
    if (archivo.isEmpty()) {
        MensajeInformacion(q("Falta asignar el archivo con el diseño del reporte en la ficha del consorcio."));
        return;
    }
    if (!QFileInfo::exists(archivo)) {
        MensajeError(q("No se encontró el archivo con el diseño del reporte en la ubicación indicada:\r\r") + archivo);
        return;
    }
    report::TemplateLoader plantilla(DirDatos);
    report::TemplateError falla;
    if (!plantilla.load(archivo, &falla)) {
        MensajeError(falla.text());
        return;
    }
    if (periodo) {
        Filtrar(plantilla, q("Caja_Ed"), q("(Edificio = %1) and (Periodo = %2)").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(periodo->numero)), archivo);
        Filtrar(plantilla, q("CtaEdificio"),
                q("(Edificio = %1) and (Cuenta = 0) and (Descripcio = %2)").arg(NumeroDeFiltro(edificio)).arg(TextoDeFiltro(periodo->descripcion)),
                archivo);
    }
    VistaPreviaDePlantilla(plantilla, q("Estado de Caja"), padre);
}
