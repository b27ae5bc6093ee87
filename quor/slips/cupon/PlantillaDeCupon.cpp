/*
 * Prints one coupon through a report template. The constructor hooks the loader's events: after
 * loading, the tables are placed on the coupon's owner and building, and before each band prints
 * it is filled and may yield a debt line. Once the pages are laid out the preview is built and the
 * debt file is written. The members filled after loading serve the later steps, so a template must
 * be loaded before it is run.
 */
#include "quor/slips/cupon/PlantillaDeCupon.h"

#include "quor/slips/cupon/DeudaDeCupon.h"
#include "quor/slips/boletas/CorridaDeBoletas.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/report/render/PageCollector.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <exception>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString NoSeEncontro(const char *archivo, const char *tabla)
{
    return q("¡Error en el archivo %1! No se encontró la tabla \"%2\".").arg(q(archivo), q(tabla));
}

} // namespace

// The account's template may have been chosen on a Windows computer: either separator ends its folder.
QString ArchivoDePlantillaDeCupon(const QString &plantillaDeLaCuenta)
{
    if (plantillaDeLaCuenta.isEmpty())
        return DirAplicacion + q("Reportes/Cupon.QR2");
    // With no separator both searches give -1, so the cut is 0 and the prefix goes in front of the
    // whole name: "Edificio.QR2" gives "CuponEdificio.QR2".
    const qsizetype corte = qMax(plantillaDeLaCuenta.lastIndexOf(u'/'), plantillaDeLaCuenta.lastIndexOf(u'\\')) + 1;
    return plantillaDeLaCuenta.left(corte) + q("Cupon") + plantillaDeLaCuenta.mid(corte);
}

// The callbacks hold `this`, so the object must stay where it was built for as long as the loader
// may call them.
PlantillaDeCupon::PlantillaDeCupon(CuponAImprimir cupon) : cupon_(std::move(cupon)), loader_(DirDatos)
{
    loader_.setAfterLoaded([this] { ReportDesignerDialog1AfterReportLoaded(); });
    loader_.setBandBeforePrint(
        [this](report::Band &banda, bool &imprimir) { ReportDesignerDialog1BandBeforePrint(banda, imprimir); });
}

QWidget *PlantillaDeCupon::previsualizar(const QString &archivo, QWidget *parent)
{
    report::TemplateError problema;
    if (!loader_.load(archivo, &problema)) {
        MensajeError(problema.text());
        return nullptr;
    }
    report::PageCollector paginas;
    QString parada;
    // A negative result means that the run stopped, with the reason in `parada`; neither a preview
    // nor a debt file is made then.
    if (loader_.run(paginas, &parada) < 0) {
        MensajeError(parada);
        return nullptr;
    }
    // The view receives the pages and the title, not the loader, so the caller may use a temporary
    // PlantillaDeCupon.
    QWidget *vista = VistaDeBoletas(std::move(paginas.pages), titulo_, parent);
    ReportDesignerDialog1AfterPreview();
    return vista;
}

void PlantillaDeCupon::ReportDesignerDialog1AfterReportLoaded()
{
    titulo_ = q("BOLETAS ") + ReemplazarCaracteresArchivo(cupon_.cargado.edificio);
    elementos_ = ElementosDePlantilla(loader_);
    if (loader_.tableObject(q("Saldos")))
        loader_.setTableFilter(q("Saldos"), q("(Propietari = %1 ) and (Cuenta = %2)").arg(NumeroDeFiltro(cupon_.propietario)).arg(NumeroDeFiltro(cupon_.cuenta)));
    else
        MensajeError(NoSeEncontro("del cupón", "Saldos"));
    ubicar("Edificio", cupon_.edificio);
    ubicar("Propietarios", cupon_.propietario);
    // This table is optional: unlike the others, its absence is not reported. The filter has to
    // come before last(), which then lands on the last liquidated sheet of this account.
    if (db::Table *hojas = loader_.tableObject(q("CtaEdificio"))) {
        loader_.setTableFilter(q("CtaEdificio"),
                               q("(EDIFICIO = %1) and (CUENTA = %2) and LIQUIDADA").arg(NumeroDeFiltro(cupon_.edificio)).arg(NumeroDeFiltro(cupon_.cuenta)));
        hojas->last();
    }
    deuda_.empezar();
}

void PlantillaDeCupon::ubicar(const char *tabla, const QVariant &codigo)
{
    if (db::Table *t = loader_.tableObject(q(tabla)))
        t->locate(q("COD"), {codigo});
    else
        MensajeError(NoSeEncontro("de boletas", tabla));
}

void PlantillaDeCupon::ReportDesignerDialog1BandBeforePrint(report::Band &, bool &)
{
    // An empty result means that the band gave no Rapipago code, so there is no debt to offer.
    const QString rapipago = LlenarBandaDeCupon(elementos_, cupon_);
    if (rapipago.isEmpty())
        return;
    const CuponCargado &c = cupon_.cargado;
    deuda_.ofrecer(LineaDeDeudaDeCupon(
        {cupon_.cuenta, c.planilla, cupon_.propietario, c.publicado, cupon_.nuevo, cupon_.cupon.primerImporte, cupon_.cupon.total, rapipago}));
}

void PlantillaDeCupon::ReportDesignerDialog1AfterPreview()
{
    // A file that cannot be written is told to the user, and the preview is still returned. The
    // month folder comes from the published due date, not from the new one.
    try {
        deuda_.guardar(ArchivoDeDeudaDeCupon(cupon_.cargado.edificio, cupon_.cargado.publicado, sys::Clock::now()));
    } catch (const std::exception &e) {
        MensajeError(QString::fromUtf8(e.what()));
    }
}
