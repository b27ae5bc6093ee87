/*
 * Two tests walk the samples listed by MuestrasDePlantillas(), each loading a template afresh over
 * the fixture's data folder, so neither depends on the other. The first looks things up by name:
 * tables, band, bars, labels and memos, as the sample entry lists them. The second ignores the
 * names and checks the geometry of every band in the loaded report. A scoped trace adds the
 * template file to each failure, since one test covers all samples.
 */
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"

#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"

#include <QRectF>

// Every sample template loads over a data folder with the strict loader, holds the three tables
// the band filler binds, a slip band over `Liquidacion` and the elements of its family, and is
// laid out so that nothing falls off the paper or lies over another element.
class PlantillasDeMuestra : public BoletasDePrueba
{
};

TEST_F(PlantillasDeMuestra, CarganConSusTablasBandaYElementos)
{
    for (const MuestraDePlantilla &m : MuestrasDePlantillas()) {
        SCOPED_TRACE(m.archivo);
        report::TemplateLoader loader(carpeta.carpetaDatos());
        report::TemplateError error;
        // A failed ASSERT leaves the whole test, so the samples after a template that does not
        // load are not checked in that run; a failed EXPECT lets the loop go on.
        ASSERT_TRUE(loader.load(ArchivoDeMuestra(m), &error)) << error.text().toStdString();

        for (const char *tabla : {"Liquidacion", "Saldos", "CtaEdificio"}) {
            const db::Table *t = loader.tableObject(q(tabla));
            ASSERT_NE(t, nullptr) << tabla;
            // The object name and the table it opens must agree: `Saldos` has to be bound to
            // `Saldos.DB`.
            EXPECT_EQ(t->tableName(), q(tabla) + q(".DB"));
        }
        const report::PaperSize papel = loader.report().page.paper;
        EXPECT_TRUE(papel == report::PaperSize::Letter || papel == report::PaperSize::A4);

        const report::Band *banda = loader.band(q(m.banda));
        ASSERT_NE(banda, nullptr);
        EXPECT_EQ(banda->kind, report::BandKind::Detail);
        EXPECT_EQ(banda->dataSet, q("Liquidacion"));

        for (const BarraDeMuestra &barra : m.barras) {
            const report::Element *e = loader.element(q(barra.nombre));
            ASSERT_NE(e, nullptr) << barra.nombre;
            EXPECT_EQ(e->kind, report::ElementKind::Label) << barra.nombre;
            // The family is checked for bars alone, because a bar is a plain label whose font
            // turns its text into a symbol; with another family it would print as ordinary
            // characters.
            EXPECT_EQ(e->font.family, q(barra.fuente)) << barra.nombre;
        }
        for (const char *nombre : m.etiquetas) {
            const report::Element *e = loader.element(q(nombre));
            ASSERT_NE(e, nullptr) << nombre;
            EXPECT_EQ(e->kind, report::ElementKind::Label) << nombre;
        }
        for (const char *nombre : m.memos) {
            const report::Element *e = loader.element(q(nombre));
            ASSERT_NE(e, nullptr) << nombre;
            EXPECT_EQ(e->kind, report::ElementKind::Memo) << nombre;
        }
    }
}

TEST_F(PlantillasDeMuestra, NadaSaleDelPapelNiSeSuperpone)
{
    for (const MuestraDePlantilla &m : MuestrasDePlantillas()) {
        SCOPED_TRACE(m.archivo);
        report::TemplateLoader loader(carpeta.carpetaDatos());
        ASSERT_TRUE(loader.load(ArchivoDeMuestra(m)));
        const report::PageSetup &pagina = loader.report().page;
        // Elements are placed from the corner inside the margins, so the room is the page less
        // both margins: 210 wide with margins of 10 leaves 190.
        const double ancho = pagina.pageSize().width() - pagina.marginLeft - pagina.marginRight;
        const double alto = pagina.pageSize().height() - pagina.marginTop - pagina.marginBottom;
        for (const report::Band &banda : loader.report().bands) {
            // Each band is measured alone against the whole printable height; the sum of the bands
            // is not limited here.
            EXPECT_LE(banda.height, alto) << banda.name.toStdString();
            // Element places are relative to their band, hence the origin at 0, 0. The hundredth
            // on each side keeps a flush element from failing by rounding: in a band 190 wide, a
            // right edge at 190.005 passes and one at 190.02 does not.
            const QRectF lugar = QRectF(0, 0, ancho, banda.height).adjusted(-0.01, -0.01, 0.01, 0.01);
            for (size_t i = 0; i < banda.elements.size(); ++i) {
                const report::Element &e = banda.elements[i];
                const QRectF r(e.left, e.top, e.width, e.height);
                EXPECT_TRUE(lugar.contains(r)) << e.name.toStdString();
                // A shape must lie inside its band like the rest, so this skip comes after that
                // check; only the overlap is allowed, as frames and lines run around and behind
                // texts.
                if (e.kind == report::ElementKind::Shape)
                    continue;
                // Starting after `i` compares each pair once and no element with itself: three
                // elements give 0-1, 0-2 and 1-2.
                for (size_t j = i + 1; j < banda.elements.size(); ++j) {
                    const report::Element &o = banda.elements[j];
                    if (o.kind != report::ElementKind::Shape) {
                        // Boxes that merely share an edge do not intersect, so one ending at 50
                        // beside one starting at 50 passes without any tolerance.
                        EXPECT_FALSE(r.intersects(QRectF(o.left, o.top, o.width, o.height)))
                            << e.name.toStdString() << " / " << o.name.toStdString();
                    }
                }
            }
        }
    }
}
