/*
 * Prints receipts from a report template by loading it, finding its tables, filtering and
 * positioning them for one caller, and then laying out the pages. cargar has to succeed first,
 * because the binders look up tables in the loaded template, and a binder has to succeed before
 * correr or previsualizar. Each binder begins with buscarTablas, which clears the earlier binding,
 * and ends with llenarAlImprimir, so a binding that fails halfway leaves no fill routine
 * installed. ImprimirCopiaDeRecibo runs the whole path for one receipt.
 */
#include "quor/collections/recibos/PlantillaDeRecibos.h"

#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/recibos/LlenadoDeRecibo.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/report/render/PageCollector.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QFileInfo>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QVariant Valor(const db::Table &tabla, const char *campo)
{
    return tabla.fieldByName(q(campo))->value();
}

} // namespace

PlantillaDeRecibos::PlantillaDeRecibos(TDM1 &dm) : dm_(dm), loader_(DirDatos) {}

// Defined here, where LlenadoDeRecibo is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
PlantillaDeRecibos::~PlantillaDeRecibos() = default;

bool PlantillaDeRecibos::cargar(const QString &archivo)
{
    report::TemplateError error;
    if (loader_.load(archivo, &error))
        return true;
    MensajeError(error.text());
    return false;
}

void PlantillaDeRecibos::buscarTablas()
{
    edificio_ = loader_.tableObject(q("Edificio"));
    propietarios_ = loader_.tableObject(q("Propietarios"));
    recibos_ = loader_.tableObject(q("Recibos"));
    // The fill object goes together with the callback that dereferences it, so no band can reach a
    // null llenado_ once this method is done.
    llenado_.reset();
    loader_.setBandBeforePrint({});
}

// Whoever prints a receipt, it is filled the same way.
void PlantillaDeRecibos::llenarAlImprimir()
{
    llenado_ = std::make_unique<LlenadoDeRecibo>(loader_, dm_.Admin->fieldByName(q("LOCALIDAD"))->asString());
    // The callback reaches llenado_ through this, so the object must stay alive for as long as the
    // loader may run.
    loader_.setBandBeforePrint([this](report::Band &, bool &) { llenado_->llenar(); });
}

bool PlantillaDeRecibos::requeridas(const QString &mensaje)
{
    buscarTablas();
    if (edificio_ && propietarios_ && recibos_)
        return true;
    MensajeError(mensaje);
    return false;
}

bool PlantillaDeRecibos::filtrar(const char *tabla, const QString &filtro)
{
    QString error;
    if (loader_.setTableFilter(q(tabla), filtro, &error))
        return true;
    MensajeError(error);
    return false;
}

// True means the filter was accepted, not that the receipt exists: an unknown number leaves
// Recibos empty and still gives true.
bool PlantillaDeRecibos::soloElRecibo(qint64 numero)
{
    if (!filtrar("Recibos", q("NUMERO = %1").arg(NumeroDeFiltro(numero))))
        return false;
    recibos_->first();
    return true;
}

bool PlantillaDeRecibos::enlazarLista()
{
    if (!requeridas(q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias\r(Edificio, "
                      "Propietarios y Recibos).")))
        return false;
    const db::Table &lista = *dm_.Recibos;
    edificio_->locate(q("COD"), {Valor(lista, "EDIFICIO")});
    propietarios_->locate(q("COD"), {Valor(lista, "PROPIETARIO")});
    recibos_->locate(q("NUMERO"), {Valor(lista, "NUMERO")});
    const QString filtro = lista.isFiltered() ? lista.filter() : QString();
    // The parentheses keep an "or" in the list's filter from escaping the added condition: "A = 1
    // or A = 2" becomes "(A = 1 or A = 2) and not CANCELADO". Without them the exclusion would
    // apply to the last alternative only.
    if (!filtrar("Recibos", filtro.isEmpty() ? q("CANCELADO = FALSE") : q("(%1) and not CANCELADO").arg(filtro)))
        return false;
    recibos_->first();
    llenarAlImprimir();
    return true;
}

bool PlantillaDeRecibos::enlazarCaja(const ReciboDeCaja &recibo)
{
    if (!requeridas(q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias.")))
        return false;
    edificio_->locate(q("COD"), {recibo.edificio});
    if (!filtrar("Propietarios", q("COD = %1").arg(NumeroDeFiltro(recibo.propietario))) || !soloElRecibo(recibo.numero))
        return false;
    // A template without CtaEdificio still binds; only a filter refused on an existing table makes
    // the binding fail.
    if (db::Table *hojas = loader_.tableObject(q("CtaEdificio"))) {
        if (!filtrar("CtaEdificio", q("(EDIFICIO = %1) and (CUENTA = %2)").arg(NumeroDeFiltro(recibo.edificio)).arg(NumeroDeFiltro(recibo.cuenta))))
            return false;
        hojas->last();
    }
    llenarAlImprimir();
    return true;
}

bool PlantillaDeRecibos::enlazarCopia(qint64 numero)
{
    if (!requeridas(q("¡Error en el archivo de recibos! No se encontraron las tablas necesarias.")) || !soloElRecibo(numero))
        return false;
    // The building and owner codes come from the receipt row itself, so Recibos is filtered first
    // and an empty result skips both lookups.
    if (!recibos_->isEmpty()) {
        edificio_->locate(q("COD"), {Valor(*recibos_, "EDIFICIO")});
        propietarios_->locate(q("COD"), {Valor(*recibos_, "PROPIETARIO")});
    }
    llenarAlImprimir();
    return true;
}

bool PlantillaDeRecibos::enlazarCupon(qint64 numero)
{
    // Called directly instead of through requeridas: edificio_ and propietarios_ may be null in
    // this binding, so nothing below may use them.
    buscarTablas();
    if (!recibos_) {
        MensajeError(q("¡Error en el archivo de recibos! No se encontró la tabla \"Recibos\"."));
        return false;
    }
    if (!soloElRecibo(numero))
        return false;
    llenarAlImprimir();
    return true;
}

int PlantillaDeRecibos::correr(report::PageConsumer &salida, QString *error)
{
    return loader_.run(salida, error);
}

QWidget *PlantillaDeRecibos::previsualizar(QWidget *parent)
{
    report::PageCollector paginas;
    QString parada;
    // Only a negative count is a stopped run; a run of zero pages still opens the preview.
    if (correr(paginas, &parada) < 0) {
        MensajeError(parada);
        return nullptr;
    }
    const QString titulo = loader_.report().title.isEmpty() ? q("Recibos") : loader_.report().title;
    // The pages are moved into the window, so it can outlive this object: ImprimirCopiaDeRecibo
    // destroys its local template on returning the preview.
    auto *vista = new report::PreviewWindow(std::move(paginas.pages), titulo, parent);
    vista->setAttribute(Qt::WA_DeleteOnClose);
    vista->setWindowTitle(titulo);
    vista->setZoom(report::PreviewWindow::ZoomMode::PageWidth);
    vista->showMaximizedOnScreen();
    return vista;
}

QWidget *ImprimirCopiaDeRecibo(TDM1 &dm, qint64 numero, QWidget *parent)
{
    const QString archivo = PlantillaCopia(QString());
    if (!QFileInfo::exists(archivo)) {
        MensajeError(q("No se ecnontró el archivo ") + archivo);
        return nullptr;
    }
    PlantillaDeRecibos plantilla(dm);
    if (!plantilla.cargar(archivo) || !plantilla.enlazarCopia(numero))
        return nullptr;
    return plantilla.previsualizar(parent);
}
