/*
 * Turns the slips of one run into pages for a preview, a PDF or another page consumer. The
 * constructor reads the context and computes every model, and all output then works from those
 * models. Preview and PDF both go through imprimir, where the report runner walks one row per slip
 * and a band handler has the layout fill the bands just before they are used. The debt file
 * follows the pages. The layout is held by reference and carries the debt flag, so it must outlive
 * the run, and runs over the same layout share that flag.
 */
#include "quor/slips/boletas/CorridaDeBoletas.h"

#include "quor/slips/boletas/ArchivoDeDeuda.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"

#include "platform/report/export/ExportFilter.h"
#include "platform/report/data/MemorySource.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/preview/PreviewWindow.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QStringList>

namespace {

// FilasDeSaldos lists its values in this same order; the two must change together, because the
// rows carry values without names.
const QStringList kCamposDeSaldo = {QStringLiteral("CUENTA"),  QStringLiteral("DESCRIPCIO"), QStringLiteral("SALDO_E"),
                                    QStringLiteral("SALDO_I"), QStringLiteral("SALDO_G"),    QStringLiteral("TOTAL"),
                                    QStringLiteral("LEGALES"), QStringLiteral("TEXTO_LEGA")};

QList<QVariantList> FilasDeSaldos(const ModeloDeBoleta &boleta)
{
    QList<QVariantList> filas;
    for (const SaldoDeOtraCuenta &s : boleta.datos.otrasCuentas)
        filas << QVariantList{s.cuenta, s.descripcion, s.saldoE, s.saldoI, s.saldoG, s.total, s.legales, s.textoLega};
    return filas;
}

} // namespace

// The context is complete before the body starts, which needs it both to read the slips and to
// compute their models.
CorridaDeBoletas::CorridaDeBoletas(TDM1 &dm, DisenoDeBoletas &diseno)
    : diseno_(diseno), contexto_(LeerContextoDeBoletas(dm))
{
    for (const DatosDeBoleta &datos : LeerBoletas(dm, contexto_, diseno.lectura()))
        boletas_ << diseno.modelo(datos, contexto_);
}

QString CorridaDeBoletas::titulo() const
{
    return QStringLiteral("BOLETAS ") + ReemplazarCaracteresArchivo(contexto_.nombreEdificio);
}

report::Report CorridaDeBoletas::reporte(const MargenesDeBoletas &m) const
{
    report::Report r = diseno_.reporte(contexto_);
    r.title = titulo();
    r.page.marginTop = m.superior;
    r.page.marginLeft = m.izquierdo;
    r.page.marginBottom = m.inferior;
    r.page.marginRight = m.derecho;
    r.page.printIfEmpty = false;
    return r;
}

int CorridaDeBoletas::imprimir(report::PageConsumer &salida, const MargenesDeBoletas &margenes)
{
    report::Report r = reporte(margenes);
    // INDICE is the position in boletas_, through which the band handler gets from the runner's
    // current row back to the model.
    report::MemorySource filas({QStringLiteral("INDICE"), QStringLiteral("PROPIETARI")});
    for (int i = 0; i < boletas_.size(); ++i)
        filas.append({i, boletas_[i].datos.propietario});
    report::MemorySource saldos(kCamposDeSaldo);
    report::ReportData datos;
    datos.add(QString::fromLatin1(kTablaBoletas), &filas);
    datos.add(QString::fromLatin1(kTablaSaldosDeBoleta), &saldos);

    report::ReportRunner corrida(r, datos);
    const QString indice = QString::fromLatin1(kTablaBoletas) + QStringLiteral(".INDICE");
    // Starts at -1 so that the first slip, index 0, counts as a change and gets filled.
    int actual = -1;
    int linea = 0;
    corrida.setBandHandler([&](report::Band &band, bool &) {
        if (actual >= 0 && band.kind == report::BandKind::SubDetail) {
            const ModeloDeBoleta &b = boletas_[actual];
            if (linea < b.datos.otrasCuentas.size())
                diseno_.llenarLinea(b, b.datos.otrasCuentas[linea++], band);
            return;
        }
        const int i = corrida.evaluate(indice).toInt();
        // A slip already filled needs no second pass, and an index outside the list has no model.
        if (i == actual || i < 0 || i >= boletas_.size())
            return;
        if (band.kind == report::BandKind::PageFooter) {
            // The stubs at the foot of a page belong to the page's slip, while the rest of the
            // report may already hold the next one's.
            report::Report pagina = r;
            // Filling a copy leaves `r` untouched for the bands still to come; only the footer's
            // own elements are carried back into the band.
            diseno_.llenar(boletas_[i], contexto_, pagina);
            band.elements = pagina.findBand(band.name)->elements;
            return;
        }
        actual = i;
        linea = 0;
        // Assigned in place because `datos` holds the address of `saldos`. The line counter
        // restarts with it, so the new slip's sub-detail begins at its first balance.
        saldos = report::MemorySource(kCamposDeSaldo, FilasDeSaldos(boletas_[i]));
        diseno_.llenar(boletas_[i], contexto_, r);
    });
    // The debt file waits until the pages are made: an exception during the layout leaves the file
    // unwritten and the flag clear.
    const int paginas = corrida.run(salida);
    guardarDeuda();
    return paginas;
}

void CorridaDeBoletas::guardarDeuda()
{
    if (!diseno_.escribeDeuda() || diseno_.DeudaGuardada)
        return;
    QStringList lineas;
    for (const ModeloDeBoleta &b : boletas_)
        if (!b.lineaDeuda.isEmpty())
            lineas << b.lineaDeuda;
    // Returns without setting the flag, so a later run that does have debt lines can still write
    // them.
    if (lineas.isEmpty())
        return;
    EscribirArchivoDeDeuda(diseno_.archivoDeDeuda(contexto_), lineas);
    // Set only once the write has returned; if it throws, the flag stays clear and the next
    // printing tries again.
    diseno_.DeudaGuardada = true;
}

bool CorridaDeBoletas::exportarPdf(const QString &archivo, const MargenesDeBoletas &margenes, QString *error)
{
    auto pdf = report::ExportFilter::create(report::ExportFormat::Pdf, archivo, titulo());
    try {
        // A failure here, from the layout or from the debt file, skips finish and is reported
        // through `error` when the caller gave one.
        imprimir(*pdf, margenes);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return pdf->finish(error);
}

QWidget *CorridaDeBoletas::previsualizar(const MargenesDeBoletas &margenes, QWidget *parent)
{
    report::PageCollector paginas;
    imprimir(paginas, margenes);
    return VistaDeBoletas(std::move(paginas.pages), titulo(), parent);
}

QWidget *VistaDeBoletas(std::vector<report::Page> paginas, const QString &titulo, QWidget *parent)
{
    auto *vista = new report::PreviewWindow(std::move(paginas), titulo, parent);
    vista->setAttribute(Qt::WA_DeleteOnClose);
    vista->setWindowTitle(titulo);
    vista->setZoom(report::PreviewWindow::ZoomMode::PageWidth);
    vista->showMaximizedOnScreen();
    return vista;
}
