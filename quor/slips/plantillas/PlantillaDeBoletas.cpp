/*
 * Prints the slips of a sheet through a template, to a preview or a PDF. Loading fires the handler
 * that reads the context, binds the template's tables and empties the debt list; running fires the
 * band handler, which puts the shared liquidation row on the template's owner and fills the
 * elements. Each band gets fresh amounts, while the context, the tables and the debt list last for
 * the whole run. Failures inside bands are kept in `fallo_` and reported when the run ends. The
 * debt file is written last, once there is a preview or a finished PDF.
 */
#include "quor/slips/plantillas/PlantillaDeBoletas.h"

#include "quor/slips/plantillas/CalculoDeBanda.h"
#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"
#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"
#include "quor/slips/plantillas/ElementosDeBanda.h"

#include "platform/db/Table.h"
#include "platform/report/export/ExportFilter.h"
#include "platform/report/render/PageCollector.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/boletas/DespachoDeBoletas.h"

#include <exception>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The key of a liquidation row: one owner's row of one sheet.
const QString kClaveDeLiquidacion = QStringLiteral("EDIFICIO;NUMERO;TIPOCUENTA;PROPIETARI");

// Gives the key values in the order locate expects them. One missing field empties the whole list,
// so that no row is looked up by part of a key.
QVariantList Clave(const db::Table &tabla)
{
    QVariantList clave;
    for (const QString &campo : kClaveDeLiquidacion.split(QLatin1Char(';'))) {
        const db::Field *f = tabla.findField(campo);
        if (!f)
            return {};
        clave << f->value();
    }
    return clave;
}

// The memos of `copia` get the lines of those of `origen` when the template has both of the copy.
void CopiarPar(const ElementosDePlantilla &e, const char *textos, const char *montos, const char *copiaTextos,
               const char *copiaMontos)
{
    // Texts and amounts are read side by side, so a template with only one of the two copies gets
    // neither.
    if (!e.existe(copiaTextos) || !e.existe(copiaMontos))
        return;
    e.lineas(copiaTextos, e.lineasDe(textos));
    e.lineas(copiaMontos, e.lineasDe(montos));
}

} // namespace

PlantillaDeBoletas::PlantillaDeBoletas(TDM1 &dm) : dm_(dm), loader_(DirDatos)
{
    // The handlers are set before any load, since the first one has to run as soon as the template
    // is read. Both capture `this`, so this object must stay where it is for as long as the loader
    // can call them.
    loader_.setAfterLoaded([this] { ReportDesignerDialog1AfterReportLoaded(); });
    loader_.setBandBeforePrint(
        [this](report::Band &banda, bool &imprimir) { ReportDesignerDialog1BandBeforePrint(banda, imprimir); });
}

bool PlantillaDeBoletas::cargar(const QString &archivo, QString *error)
{
    report::TemplateError problema;
    try {
        if (loader_.load(archivo, &problema))
            return true;
    } catch (const FallaDePlanilla &falla) { // the building's data, read once the template is loaded
        if (error)
            *error = falla.mensaje;
        return false;
    }
    if (error)
        *error = problema.text();
    return false;
}

bool PlantillaDeBoletas::correr(report::PageConsumer &salida, QString *error)
{
    // A failure left by an earlier run would make this one fail too.
    fallo_.clear();
    QString parada;
    // When the engine itself stops, its message replaces any failure a band had recorded. Pages
    // may already have reached `salida` when this returns false.
    if (loader_.run(salida, &parada) < 0)
        fallo_ = parada;
    if (fallo_.isEmpty())
        return true;
    if (error)
        *error = fallo_;
    return false;
}

QWidget *PlantillaDeBoletas::previsualizar(const QString &archivo, QWidget *parent)
{
    QString error;
    report::PageCollector paginas;
    // The load must come first: it sets the title and the tables that the run and the window use.
    if (!cargar(archivo, &error) || !correr(paginas, &error)) {
        MensajeError(error);
        return nullptr;
    }
    QWidget *vista = VistaDeBoletas(std::move(paginas.pages), titulo_, parent);
    ReportDesignerDialog1AfterPreview();
    return vista;
}

bool PlantillaDeBoletas::exportarPdf(const QString &archivo, const QString &pdf, QString *error)
{
    if (!cargar(archivo, error))
        return false;
    // Created after the load because `titulo_` is set there.
    auto salida = report::ExportFilter::create(report::ExportFormat::Pdf, pdf, titulo_);
    if (!correr(*salida, error) || !salida->finish(error))
        return false;
    // The debt file waits until the PDF is finished, so a failed export writes none. If the debt
    // file itself fails, the result is false although the PDF has been produced.
    const QString fallo = guardarDeuda();
    if (fallo.isEmpty())
        return true;
    if (error)
        *error = fallo;
    return false;
}

void PlantillaDeBoletas::ReportDesignerDialog1AfterReportLoaded()
{
    contexto_ = LeerContextoDeBoletas(dm_);
    titulo_ = q("BOLETAS ") + ReemplazarCaracteresArchivo(contexto_.nombreEdificio);
    // Elements and tables are bound again on each load, so they belong to the template just read
    // and not to the one before.
    elementos_ = ElementosDePlantilla(loader_);
    tablas_ = {loader_.tableObject(q("Liquidacion")), loader_.tableObject(q("Saldos")),
               loader_.tableObject(q("CtaEdificio"))};
    if (tablas_.Liquidacion) {
        QString problema;
        // Without the shared table's filter the template would print owners the caller had not
        // chosen.
        if (!loader_.setTableFilter(q("Liquidacion"), dm_.Liquidacion->filter(), &problema))
            MensajeError(problema);
    }
    const std::pair<const char *, db::Table *> tablas[] = {
        {"Liquidacion", tablas_.Liquidacion}, {"Saldos", tablas_.Saldos}, {"CtaEdificio", tablas_.CtaEdificio}};
    // A missing table is announced but does not fail the load; the steps that need it test for
    // null.
    for (const auto &[nombre, tabla] : tablas)
        if (!tabla)
            MensajeError(q("¡Error en el archivo de boletas! No se encontró la tabla \"%1\".").arg(q(nombre)));
    OtrosSaldos = 0;
    // The list starts empty, so lines offered in an earlier run do not get into this run's file.
    deuda_.empezar();
}

void PlantillaDeBoletas::ReportDesignerDialog1BandBeforePrint(report::Band &banda, bool &imprimir)
{
    // A failure stops nothing inside the report engine; the run reports the first one when done.
    try {
        // Cleared for each band because ofrecerDeuda takes a non-empty code as one built for the
        // current slip.
        CodigoBarras.clear();
        ImportesDeBanda v;
        BandaDeBoleta b{dm_, contexto_, elementos_, tablas_, v, CodigoBarras, &deuda_};
        // Comes before any filling, since several steps read the shared row and would otherwise
        // take the previous owner's data.
        seguirAlPropietario();
        // This band has a filler of its own and skips the other accounts' debt and the amounts.
        if (banda.name == q("BANDMP")) {
            LlenarBandaMP(b);
            return;
        }
        // Set to 0 first, so that if the sum throws, the previous band's debt does not remain.
        OtrosSaldos = 0;
        OtrosSaldos = SumarOtrosSaldos(b);
        // The balance band decides only whether it prints. Its return comes after the sum, so the
        // LabelOtrosSaldos texts are already up to date.
        if (banda.name == q("BAND4")) {
            imprimir = imprimeSaldo();
            return;
        }
        llenarBoleta(b);
        if (banda.name == q("BANDAMEMOS"))
            LlenarMemosDeBandaAMemos(b);
    } catch (const std::exception &e) {
        // Only the first failure is kept. `imprimir` stays as it came, and the bands that follow
        // are still filled.
        if (fallo_.isEmpty())
            fallo_ = QString::fromUtf8(e.what());
    } catch (const FallaDePlanilla &falla) {
        if (fallo_.isEmpty())
            fallo_ = falla.mensaje;
    }
}

void PlantillaDeBoletas::ReportDesignerDialog1AfterPreview()
{
    const QString fallo = guardarDeuda();
    if (!fallo.isEmpty())
        MensajeError(fallo);
}

QString PlantillaDeBoletas::guardarDeuda()
{
    // The failure becomes a text so that each caller can report it its own way: the preview in a
    // message, the PDF export through `error`.
    try {
        deuda_.guardar(contexto_);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Every band reads the shared liquidation row of the owner on the template's current row, found
// by its key: a band printed out of step with the owners (a page header, a title) never takes
// another owner's receipt or number.
void PlantillaDeBoletas::seguirAlPropietario()
{
    // Past the last row there is no owner to follow, so the shared table stays where it is.
    if (!tablas_.Liquidacion || tablas_.Liquidacion->eof())
        return;
    const QVariantList clave = Clave(*tablas_.Liquidacion);
    // The shared table moves only when the keys differ, so further bands of the same owner cost no
    // search.
    if (!clave.isEmpty() && Clave(*dm_.Liquidacion) != clave)
        dm_.Liquidacion->locate(kClaveDeLiquidacion, clave);
}

// The balance band prints the balance rows marked for the slip whose ExpressionOS, when the
// template has it, is not 0. A template without its `Saldos` leaves the band as designed.
bool PlantillaDeBoletas::imprimeSaldo() const
{
    if (!tablas_.Saldos)
        return true;
    const db::Field *boleta = tablas_.Saldos->findField(q("BOLETA"));
    // A template whose `Saldos` lacks the BOLETA field prints no balance rows, the same as an
    // unmarked row.
    if (!boleta || !boleta->value().toBool())
        return false;
    const report::Element *expresion = elementos_.buscar("ExpressionOS");
    return !expresion || loader_.evaluate(expresion->text).toDouble() != 0;
}

void PlantillaDeBoletas::llenarBoleta(BandaDeBoleta &b)
{
    // The order is part of the result. The total and its words are filled between the base and the
    // totals, so they show the base before rounding; the steps after CalcularTotales see the
    // commission included. Each copy follows the step that fills its original, and
    // LlenarTercerVencimiento needs the days and rate worked out above. Moving a step changes what
    // it prints.
    CalcularBase(b, OtrosSaldos);
    // The debt is already in the base; clearing it keeps it from being counted again.
    OtrosSaldos = 0;
    LlenarTotalYLetras(b);
    CalcularTotales(b);
    LlenarComisionYRedondeo(b);
    LlenarSaldos(b);
    LlenarGastosParticulares(b);
    LlenarDetalle(b);
    CopiarPar(elementos_, "MemoDetalle1", "MemoMontos1", "MemoDetalle2", "MemoMontos2");
    LlenarResumen(b);
    CopiarPar(elementos_, "MemoResumido1", "MemoMontosResumido1", "MemoResumido2", "MemoMontosResumido2");
    LlenarCodigosDIMA(b);
    LlenarDeudaDetallada(b);
    LlenarCodigosDeRedes(b);
    LlenarLegalesYPeriodo(b);
    LlenarCodigosRoelaYPlataforma(b);
    LlenarTercerVencimiento(b);
    LlenarCodigosSupervielleCuyoYBapro(b);
    LlenarTotales(b);
    LlenarCodigosDeExpensas(b);
    LlenarColumnasDeExpensas(b);
    LlenarRecibo(b);
    LlenarCodigoDM(b);
}

void InstalarPlantillasDeBoletas()
{
    // The preview keeps its pages: the filler is not needed once they are made.
    InstalarImpresorDePlantillas([](TDM1 &dm, const QString &archivo, QWidget *parent) {
        // A new filler for each call, so the context and the debt list start afresh.
        PlantillaDeBoletas plantilla(dm);
        return plantilla.previsualizar(archivo, parent);
    });
}
