/*
 * Builds the demand letters by running a report over `Saldos` and filling a rich text body and
 * footer for each row. `Disposicion` lays out the bands, and the band handler in `Paginas` puts
 * the texts in just before each band prints. For a detail band it first finds the owner and
 * building, then loads the dictionary, from which `NotaLlenada` fills both texts. The body prints
 * at once, while the footer waits in a hash until its page ends. A failure at any step leaves its
 * reason in `falla` and no pages.
 */
#include "quor/collections/morosos/TFormReporteIntimaciones.h"

#include "quor/collections/morosos/DiccionarioDeIntimacion.h"
#include "quor/collections/morosos/MembreteDeMorosos.h"
#include "quor/collections/morosos/VariablesDeNota.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/utiles/TDiccio.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Impresion.h"
#include "quor/registers/InformeIncompleto.h"
#include "quor/registers/reglas/Membrete.h"

#include "platform/report/data/TableSource.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"

#include <QHash>
#include <QTextDocument>

namespace {

using report::BandKind;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

report::Element TextoRico(const QString &nombre, double arriba, double alto)
{
    report::Element e = Etiqueta(nombre, QString(), 0, arriba, 190);
    e.kind = report::ElementKind::RichText;
    e.height = alto;
    e.autoStretch = true;
    return e;
}

report::Report Disposicion(TDM1 &dm, const QString &titulo)
{
    report::Report r;
    r.name = q("TFormReporteIntimaciones");
    r.title = titulo;
    report::Band encabezado = Banda(BandKind::PageHeader, q("PageHeaderBand1"), 30);
    AgregarMembrete(encabezado, LeerMembrete(*dm.Admin), 8 * UnidadDeMembrete);
    r.bands.push_back(encabezado);
    report::Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 20);
    // Must be the same name under which `Paginas` registers its table source, as this is what ties
    // the band to the rows.
    detalle.dataSet = q("Saldos");
    detalle.newPage = true;
    detalle.elements.push_back(TextoRico(q("Nota"), 0, 20));
    r.bands.push_back(detalle);
    report::Band pie = Banda(BandKind::PageFooter, q("PageFooterBand1"), 30);
    pie.elements.push_back(TextoRico(q("Pie"), 0, 30));
    r.bands.push_back(pie);
    return r;
}

// A letter is told from the others by its balance row's key.
QString Clave(const QVariant &propietario, const QVariant &cuenta)
{
    // The bar keeps the two codes apart: owner 1 with account 23 gives 1|23 and owner 12 with
    // account 3 gives 12|3, where plain joining would give 123 for both.
    return propietario.toString() + QLatin1Char('|') + cuenta.toString();
}

} // namespace

QString NotaLlenada(const QString &rtf, const TDiccio &diccio)
{
    QTextDocument documento;
    // A text that can't be read as RTF is taken as plain text, so its places in braces are still
    // filled.
    if (!LeerRtf(rtf, documento))
        documento.setPlainText(rtf);
    LlenarVariables(documento, diccio);
    return documento.toHtml();
}

std::vector<report::Page> TFormReporteIntimaciones::Paginas(TDM1 &dm, QString &falla) const
{
    falla.clear();
    report::Report r = Disposicion(dm, Titulo);
    db::Table &saldos = *dm.Saldos;
    report::TableSource fuente(&saldos);
    report::ReportData datos;
    datos.add(q("Saldos"), &fuente);
    report::ReportRunner corrida(r, datos);
    TDiccio diccio;
    // The footer of a page is printed once the next letter has been read, so each letter's
    // footer is kept until its page ends.
    QHash<QString, QString> pies;
    corrida.setBandHandler([&](report::Band &banda, bool &imprimir) {
        // A letter is never filled with the owner or building of the row before: after a
        // search that failed, nothing more is printed.
        if (falla.isEmpty() && banda.kind == BandKind::Detail)
            falla = BuscarPropietarioYEdificio(dm, Valor(saldos, "PROPIETARI"), Valor(saldos, "EDIFICIO")).falla;
        // Also catches the bands after a failure: `falla` stays set, so they are suppressed and no
        // further search is made.
        if (!falla.isEmpty()) {
            imprimir = false;
            return;
        }
        if (banda.kind == BandKind::Detail) {
            LlenarDiccionario(diccio, dm, Vencimiento);
            // `front` counts on `Disposicion` having given the detail and the footer one element
            // each, the rich text.
            banda.elements.front().text = NotaLlenada(Nota, diccio);
            pies.insert(Clave(Valor(saldos, "PROPIETARI"), Valor(saldos, "CUENTA")), NotaLlenada(Pie, diccio));
        } else if (banda.kind == BandKind::PageFooter) {
            // Asked of the run and not of `saldos`, which may already stand on the next letter's
            // row. The key must be made of the same two fields as in the insert above, or the
            // footer comes out empty.
            banda.elements.front().text = pies.value(Clave(corrida.evaluate(q("PROPIETARI")), corrida.evaluate(q("CUENTA"))));
        }
    });
    const db::Table::Bookmark lugar = saldos.bookmark();
    report::PageCollector paginas;
    // A reason already set by the handler is kept; the run's own stop reason serves only when
    // there is none.
    if (corrida.run(paginas) < 0 && falla.isEmpty())
        falla = InformeIncompleto(corrida.stopReason());
    saldos.gotoBookmark(lugar);
    // Pages gathered before a failure are dropped, so a partial set of letters is never returned.
    if (!falla.isEmpty())
        return {};
    return std::move(paginas.pages);
}
