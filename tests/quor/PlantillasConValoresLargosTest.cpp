#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/render/PageCollector.h"
#include "tests/RutasDePrueba.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TextosEnteros.h"
#include "tests/support/ValorMasLargo.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Gives the first row of each table the template opened (a new one in an empty table) the
// widest values its columns take.
void FilasMasLargas(report::TemplateLoader &plantilla)
{
    for (const report::TableDef &tabla : plantilla.report().tables) {
        db::Table *t = plantilla.tableObject(tabla.name);
        ASSERT_NE(t, nullptr) << tabla.name.toStdString();
        ASSERT_TRUE(t->isEmpty() ? t->append() : t->first() && t->edit()) << tabla.name.toStdString();
        for (int i = 0; i < t->fieldCount(); ++i) {
            db::Field *campo = t->field(i);
            const QVariant valor = ValorMasLargo(*campo);
            if (campo->kind() == db::Field::Kind::Data && valor.isValid())
                ASSERT_TRUE(campo->setValue(valor)) << tabla.name.toStdString() << "." << campo->name().toStdString();
        }
        ASSERT_TRUE(t->post()) << tabla.name.toStdString() << ": " << t->lastError().message.toStdString();
    }
}

// Every template the program ships, over tables whose rows hold the widest values their columns
// take (texts as long as kept, amounts at the end of their range): each text prints whole.
TEST(PlantillasConValoresLargos, NingunaPlantillaCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the templates print the same rows on either engine";
    const QStringList plantillas = QDir(CarpetaDeReportes()).entryList({QStringLiteral("*.QR2")}, QDir::Files);
    ASSERT_FALSE(plantillas.isEmpty());
    for (const QString &archivo : plantillas) {
        SCOPED_TRACE(archivo.toStdString());
        CarpetaDePrueba carpeta;
        report::TemplateLoader plantilla(carpeta.carpetaDatos());
        report::TemplateError error;
        ASSERT_TRUE(plantilla.load(CarpetaDeReportes() + u'/' + archivo, &error)) << error.text().toStdString();
        FilasMasLargas(plantilla);
        report::PageCollector paginas;
        QString motivo;
        ASSERT_GE(plantilla.run(paginas, &motivo), 1) << motivo.toStdString();
        EsperarTextosEnteros(paginas.pages);
    }
}

} // namespace
