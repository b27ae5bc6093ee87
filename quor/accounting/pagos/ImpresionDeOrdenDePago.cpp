/*
 * Loads the payment order's template, narrows its data to one order and opens the preview. Two
 * hooks do the work: one sets the filter after the template is loaded, the other writes the total
 * in words just before its band prints. A missing or unreadable template ends with a message and
 * no preview.
 */
#include "quor/accounting/pagos/ImpresionDeOrdenDePago.h"

#include "common/ValoresDeFiltro.h"
#include "platform/report/TemplateLoader.h"
#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/registers/Impresion.h"

#include <QFileInfo>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// "RECIBI EN PAGO ... LA SUMA DE PESOS MIL DOSCIENTOS .-"; nothing for an amount not above 0.
QString RecibiLaSuma(double total)
{
    // Written as a negation so that a NaN, which compares false with everything, also gives no
    // text.
    if (!(total > 0))
        return {};
    TLetras letras;
    letras.Numero = total;
    return q("RECIBI EN PAGO DE LO DETALLADO PRECEDENTEMENTE LA SUMA DE PESOS ") + MayusculasAcentos(letras.Texto()) + q(".-");
}

} // namespace

void ImprimirOrdenDePago(int id, QWidget *padre)
{
    const QString archivo = DirAplicacion + q("Reportes/OrdenDePago.QR2");
    if (!QFileInfo::exists(archivo)) {
        MensajeAdvertencia(q("No se puede encontrar el archivo ") + archivo);
        return;
    }
    report::TemplateLoader plantilla(DirDatos);
    // The filter needs the template's own tables, so it waits for the load. Both hooks are set
    // before load() and hold a reference to `plantilla`, which has to outlive their use.
    plantilla.setAfterLoaded([&plantilla, id] {
        if (!plantilla.tableObject(q("OPago"))) {
            MensajeError(q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias."));
            return;
        }
        QString error;
        if (!plantilla.setTableFilter(q("OPago"), q("ID = %1").arg(NumeroDeFiltro(id)), &error))
            MensajeError(error);
    });
    plantilla.setBandBeforePrint([&plantilla](report::Band &banda, bool &) {
        const report::DataSource *orden = plantilla.table(q("OPago"));
        // Other bands print untouched, and without the order's table the label keeps the
        // template's text.
        if (banda.name.compare(q("BAND7"), Qt::CaseInsensitive) != 0 || !orden)
            return;
        if (report::Element *letras = plantilla.element(q("LetrasLabel")))
            letras->text = RecibiLaSuma(orden->value(q("TOTAL")).toDouble());
    });
    report::TemplateError falla;
    if (!plantilla.load(archivo, &falla)) {
        MensajeError(falla.text());
        return;
    }
    VistaPreviaDePlantilla(plantilla, q("Orden de Pago"), padre);
}
