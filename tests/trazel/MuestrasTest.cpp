/*
 * Runs the sample templates through the designer's document and the report engine. The first test
 * loads and saves each sample, reads the copy back, fills the tables it names and prints it into a
 * PageCollector; the second looks in three samples for the tables, bands and elements that
 * programs refer to by name. Both read the samples from CarpetaDeReportes, while copies and data
 * go to temporary folders.
 */
#include "trazel/ReportDocument.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/render/PageCollector.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// UTF-8, because the names and texts may carry accents.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Lists the folder itself, so a new sample is tested without being named here; sorting by name
// keeps the order of the rounds fixed.
QStringList Muestras()
{
    return QDir(CarpetaDeReportes()).entryList({q("*.QR2")}, QDir::Files, QDir::Name);
}

// One row in each table the template reads, every field 1 (or its kind's form of 1), so that
// master and detail tables meet and every detail band prints once.
void UnaFilaPorTabla(const QString &carpetaDatos, const report::Report &r)
{
    // The ASSERTs in this helper leave the helper and not the test, which goes on to print with
    // the tables filled so far.
    auto datos = db::Database::open(carpetaDatos);
    for (const report::TableDef &def : r.tables) {
        // A table defined without a file is opened by its own name.
        const QString archivo = def.file.isEmpty() ? def.name : def.file;
        const std::optional<db::TableLayout> forma = datos->layout(archivo);
        ASSERT_TRUE(forma) << archivo.toStdString();
        db::Table tabla;
        tabla.setDatabase(datos);
        tabla.setTableName(archivo);
        ASSERT_TRUE(tabla.open());
        // The data folder is shared by all the samples, so an earlier one may have filled this
        // table; a second row would make its bands print twice.
        if (tabla.recordCount() > 0)
            continue;
        ASSERT_TRUE(tabla.append());
        for (const db::FieldDef &campo : forma->fields) {
            using db::FieldType;
            // Numbers keep this 1, and texts get "1", so a key matches its counterpart in another
            // table even if one is a number and the other a text.
            QVariant valor = 1;
            switch (campo.type) {
            case FieldType::String:
            case FieldType::Memo:
            case FieldType::FormattedMemo: valor = q("1"); break;
            case FieldType::Date: valor = QDate(2026, 3, 10); break;
            case FieldType::DateTime: valor = QDateTime(QDate(2026, 3, 10), QTime(9, 0)); break;
            case FieldType::Time: valor = QTime(9, 0); break;
            case FieldType::Boolean: valor = false; break;
            // These are left unset: the table gives the counter its value, and pictures and binary
            // data stay empty. The continue goes on to the next field, past the setValue below.
            case FieldType::AutoInc:
            case FieldType::Graphic:
            case FieldType::Blob: continue;
            default: break;
            }
            tabla.fieldByName(campo.name)->setValue(valor);
        }
        ASSERT_TRUE(tabla.post()) << tabla.lastError().message.toStdString();
    }
}

// What a page shows: the texts and shapes of its visible elements.
int Visibles(const report::Page &pagina)
{
    // An empty text does not count, so a page whose fields printed nothing gives 0 even though its
    // bands are there. Shapes count without a text.
    int visibles = 0;
    for (const report::PlacedBand &banda : pagina.bands)
        for (const report::PlacedItem &item : banda.items)
            if (item.element.visible && (!item.element.text.isEmpty() || item.element.kind == report::ElementKind::Shape))
                ++visibles;
    return visibles;
}

} // namespace

TEST(MuestrasDeReportes, CadaUnaAbreSeGuardaVuelveIgualEImprimeUnaPaginaConAlgo)
{
    // Without a minimum, an empty or mistaken folder would pass, as the loop would have nothing to
    // run.
    ASSERT_GE(Muestras().size(), 10);
    CarpetaDePrueba carpeta;
    trazel::DesignerSettings ajustes;
    QTemporaryDir salida;
    for (const QString &muestra : Muestras()) {
        SCOPED_TRACE(muestra.toStdString());
        // A new document for each sample, so nothing of the one before is carried over. It is
        // given the address of the settings, which are declared outside the loop and outlive it.
        trazel::ReportDocument documento(&ajustes);
        report::TemplateError error;
        ASSERT_TRUE(documento.load(CarpetaDeReportes() + u'/' + muestra, &error)) << error.text().toStdString();
        const QString copia = salida.filePath(muestra);
        QString problema;
        // Saved in the temporary folder, so the sample itself is not rewritten.
        ASSERT_TRUE(documento.save(copia, &problema)) << problema.toStdString();
        const std::optional<report::Report> releida = report::loadTemplate(copia, &error);
        ASSERT_TRUE(releida) << error.text().toStdString();
        EXPECT_EQ(*releida, documento.report());

        UnaFilaPorTabla(carpeta.carpetaDatos(), documento.report());
        report::TemplateLoader cargador(carpeta.carpetaDatos());
        // Loads the copy and not the sample, so what is printed is what the designer saved.
        ASSERT_TRUE(cargador.load(copia, &error)) << error.text().toStdString();
        report::PageCollector paginas;
        // Stops the test if nothing was printed, as the next line takes the first page.
        ASSERT_GE(cargador.run(paginas), 1);
        EXPECT_GT(Visibles(paginas.pages.front()), 0);
    }
}

// What the programs look for in the samples made for them: the tables their binders open and the
// bands and elements their band handlers dress, with the kind each handler expects.
TEST(MuestrasDeReportes, LasNuevasTienenLasTablasYLosElementosQueBuscaSuPrograma)
{
    using K = report::ElementKind;
    // An empty list means that nothing of that sort is checked in that sample, as with the
    // elements of PlanillaDeProrrateo.
    const struct Muestra {
        const char *archivo;
        std::vector<const char *> tablas;
        std::vector<const char *> bandas;
        std::vector<std::pair<const char *, K>> elementos;
    } muestras[] = {
        {"PlanillaDeGastos.QR2",
         {"Planillas", "Caja_Ed"},
         {"BAND4"},
         {{"Incidencia", K::Label}, {"DETALLE", K::DataField}, {"COL1", K::DataField}, {"COL2", K::DataField},
          {"COL3", K::DataField}, {"COL4", K::DataField}, {"COL5", K::DataField}, {"COL6", K::DataField},
          {"VERT1", K::Shape}, {"VERT2", K::Shape}, {"VERT3", K::Shape}, {"VERT4", K::Shape}, {"VERT5", K::Shape},
          {"ShapeSubtotal", K::Shape}, {"Importe", K::Label}, {"Subtotal", K::Label}, {"TitleRef", K::Label},
          {"ShapeRef", K::Shape}, {"ShapeRefColor", K::Shape}}},
        {"PlanillaDeProrrateo.QR2", {"Edificios", "Propietarios", "CtaEdificio", "Liquidacion", "Caja_Ed"}, {"Titleband", "Detailband"}, {}},
        {"BoletaRoelaESTANDAR_CPE.QR2",
         {"Liquidacion", "Saldos", "CtaEdificio"},
         {},
         {{"BarCodeROELA", K::Label}, {"BarCodeROELACopia", K::Label}, {"CPESIRO", K::Label}, {"RoelaTotal1", K::Label},
          {"RoelaTotal2", K::Label}}},
    };
    for (const Muestra &m : muestras) {
        SCOPED_TRACE(m.archivo);
        std::optional<report::Report> r = report::loadTemplate(CarpetaDeReportes() + u'/' + q(m.archivo));
        ASSERT_TRUE(r);
        for (const char *tabla : m.tablas) {
            // Table names are compared without regard to case, so "caja_ed" would do for
            // "Caja_Ed".
            const auto hallada = std::find_if(r->tables.begin(), r->tables.end(), [&](const report::TableDef &t) {
                return t.name.compare(q(tabla), Qt::CaseInsensitive) == 0;
            });
            EXPECT_NE(hallada, r->tables.end()) << tabla;
        }
        for (const char *banda : m.bandas)
            EXPECT_NE(r->findBand(q(banda)), nullptr) << banda;
        for (const auto &[nombre, tipo] : m.elementos) {
            const report::Element *e = r->findElement(q(nombre));
            // ASSERT, because the kind is read through this pointer; a missing band above is just
            // reported and the search goes on.
            ASSERT_NE(e, nullptr) << nombre;
            EXPECT_EQ(e->kind, tipo) << nombre;
        }
    }
}
