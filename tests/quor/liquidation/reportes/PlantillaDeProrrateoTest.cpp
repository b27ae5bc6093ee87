/*
 * Exercises printing through a building's own proration template, from a file on disk to placed
 * pages. Plantilla writes a small template into a temporary directory, the fixture liquidates a
 * sheet of building 5 and filters its rows, and PaginasDePlantilla joins the two. On failure it
 * returns nothing and tells the user, which the tests capture with scripted answers. The last test
 * covers the cash statement record that is selected to go with the sheet.
 */
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"
#include "quor/liquidation/reportes/PlantillaDeProrrateo.h"

#include "platform/report/TemplateFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"

#include <QTemporaryDir>
#include <QFile>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A building's own proration template: a title and one line per liquidation row with the
// owner's name, over the tables it names.
QString Plantilla(const QTemporaryDir &dir, const QStringList &tablas)
{
    // Only tables named in `tablas` are declared, so a test can produce a well-formed template
    // that lacks the ones printing requires. The detail band reads from Liquidacion in either
    // case.
    report::Report r;
    r.name = q("Prorrateo propio");
    const std::pair<const char *, const char *> archivos[] = {{"Edificios", "Edificio.DB"}, {"Propietarios", "Propieta.DB"},
                                                              {"CtaEdificio", "CtaEdificio.DB"}, {"Liquidacion", "Liquidacion.DB"}};
    for (const auto &[nombre, archivo] : archivos)
        if (tablas.contains(q(nombre)))
            r.tables.push_back({q(nombre), q(archivo), {}, {}, {}, {}, {}, {}});
    report::Band titulo;
    titulo.kind = report::BandKind::Title;
    titulo.name = q("Titleband");
    report::Element rotulo;
    rotulo.name = q("QRLabel1");
    rotulo.text = q("PRORRATEO PROPIO");
    titulo.elements.push_back(rotulo);
    report::Band detalle;
    detalle.kind = report::BandKind::Detail;
    detalle.name = q("Detailband");
    detalle.dataSet = q("Liquidacion");
    report::Element nombre;
    nombre.kind = report::ElementKind::DataField;
    nombre.name = q("QRDBText1");
    nombre.dataField = q("NOMBREPRO");
    nombre.dataSet = q("Liquidacion");
    detalle.elements.push_back(nombre);
    r.bands = {titulo, detalle};
    const QString ruta = dir.filePath(q("prorrateo.QR2"));
    QString error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(report::saveTemplate(r, ruta, &error)) << error.toStdString();
    return ruta;
}

// The sheet must exist before its line, and both before liquidar(), which produces the rows to
// print. The description "Marzo 2026" matters to the cash statement test, which replaces it in its
// second case.
class PlantillaDeProrrateo : public LiquidacionDePrueba
{
protected:
    PlantillaDeProrrateo()
    {
        propietario(5001, {{q("COEF1"), 0.25}});
        propietario(5002, {{q("COEF1"), 0.75}});
        hoja(1, 0, {{q("NOMBRE"), q("Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}});
        linea(1, 1, 5, 1000);
        liquidar();
        // A row of another sheet, which the template must not print.
        Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 9}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 5001},
                                 {q("NOMBREPRO"), q("De otra hoja")}});
        // The filter expression is built from the current state of `dm`, so it is set once the
        // sheet has been liquidated.
        dm.Liquidacion->setFilter(FiltroDeDeudores(dm, Deudores::Todos));
        dm.Liquidacion->setFiltered(true);
    }

    // Holds the template files and deletes them with the fixture, after the test body has read
    // them.
    QTemporaryDir dir;
};

// The detail bands of `paginas`, as name and colour.
std::vector<std::pair<QString, QColor>> Filas(const std::vector<report::Page> &paginas)
{
    // The template's detail band has a single element, so the front item is the owner's name.
    // Bands without items are skipped because front() on an empty vector is undefined.
    std::vector<std::pair<QString, QColor>> filas;
    for (const report::Page &p : paginas)
        for (const report::PlacedBand &b : p.bands)
            if (b.kind == report::BandKind::Detail && !b.items.empty())
                filas.emplace_back(b.items.front().element.text, b.color);
    return filas;
}

} // namespace

TEST_F(PlantillaDeProrrateo, ImprimeLasFilasDeLaHojaSombreadasComoPideLaRevision)
{
    const auto paginas = PaginasDePlantilla(dm, Plantilla(dir, {q("Edificios"), q("Propietarios"), q("CtaEdificio"), q("Liquidacion")}),
                                            {false, false, true, true, false});
    // Both assertions guard what follows: the pages are dereferenced next, and the rows are
    // indexed up to 2. Exactly three rows also proves that "De otra hoja" was left out.
    ASSERT_TRUE(paginas);
    const auto filas = Filas(*paginas);
    ASSERT_EQ(filas.size(), 3u);
    const QColor gris(0xF0, 0xF0, 0xF0);
    EXPECT_EQ(filas[0], std::pair(q("Propietario 1"), QColor(Qt::white)));
    EXPECT_EQ(filas[1], std::pair(q("Propietario 2"), gris));
    EXPECT_EQ(filas[2], std::pair(q("Propietario 3"), QColor(Qt::white)));
    // The separator line belongs to detail bands alone; the title must come out without it.
    for (const report::Page &p : *paginas)
        for (const report::PlacedBand &b : p.bands)
            EXPECT_EQ(b.frame.bottom, b.kind == report::BandKind::Detail);
}

TEST_F(PlantillaDeProrrateo, SinSusTablasNoImprimeYLoDice)
{
    // The scripted answer must be in place before the call, since the message is shown while the
    // pages are being prepared. One message is expected, not one for each absent table.
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    EXPECT_FALSE(PaginasDePlantilla(dm, Plantilla(dir, {q("Liquidacion")}), {}));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias."));
}

TEST_F(PlantillaDeProrrateo, UnArchivoQueNoEsPlantillaSeInformaConSuLugar)
{
    const QString ruta = dir.filePath(q("roto.QR2"));
    QFile roto(ruta);
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("esto no es una plantilla\n");
    // Closing flushes the text to disk before the file is opened again as a template.
    roto.close();
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    EXPECT_FALSE(PaginasDePlantilla(dm, ruta, {}));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
}

// Building 5 has statements 3, 4 and 5. A description found in Periodos selects its period, 4;
// "Cuota 2" matches none and falls back to 5. Building 6 with period 9 is there to catch a search
// for the last statement that ignores the building.
TEST_F(PlantillaDeProrrateo, LaCajaQuedaEnElPeriodoDeLaHojaOEnLaUltimaDelEdificio)
{
    for (int periodo : {3, 4, 5})
        Agregar(dm.Caja_Ed, {{q("EDIFICIO"), 5}, {q("PERIODO"), periodo}});
    Agregar(dm.Caja_Ed, {{q("EDIFICIO"), 6}, {q("PERIODO"), 9}});
    struct Caso {
        const char *descripcion;
        int periodo;
    };
    // "Marzo 2026" is the accounting period 4; a sheet described otherwise gets the building's last statement.
    Agregar(dm.Periodos, {{q("Edificio"), 5}, {q("Periodo"), 4}, {q("Descripcion"), q("Marzo 2026")}});
    for (const Caso &c : {Caso{"Marzo 2026", 4}, {"Cuota 2", 5}}) {
        SCOPED_TRACE(c.descripcion);
        // Goes back to the first unfiltered record, so the second case cannot benefit from the
        // position or filter left by the first.
        dm.Caja_Ed->setFiltered(false);
        dm.Caja_Ed->first();
        ASSERT_TRUE(dm.CtaEdificio->edit());
        dm.CtaEdificio->fieldByName(q("DESCRIPCIO"))->setValue(q(c.descripcion));
        ASSERT_TRUE(dm.CtaEdificio->post());
        PosicionarCajaDelPeriodo(dm);
        EXPECT_EQ(dm.Caja_Ed->fieldByName(q("EDIFICIO"))->asInteger(), 5);
        EXPECT_EQ(dm.Caja_Ed->fieldByName(q("PERIODO"))->asInteger(), c.periodo);
        // Looking up the description must not leave Periodos under another index, since the table
        // is shared through `dm`.
        EXPECT_EQ(dm.Periodos->indexName(), QString());
    }
}
