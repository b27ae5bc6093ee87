#include "reclamos/TFormMain.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/RecorridoDeVentanas.h"
#include "tests/support/TextosCortadosEnVentana.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What Quor and the claims program keep, with names as long as their tables hold them: a
// building, an owner, a supplier, a problem, a common area and two claims, one with a photo.
void Datos(CarpetaDeReclamos &carpeta)
{
    carpeta.crearTablasPropias();
    const QString edificio = q("Consorcio Avenida Rivadavia 4850 Torre Norte y Sur");
    const QString propietario = q("María Fernanda Gutiérrez Pérez de Echeverría");
    const QString proveedor = q("Gasista Matriculado Roberto Ezequiel Sánchez");
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Sur")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", edificio}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", propietario}, {"UNIDAD", q("1 A")},
                                        {"TELEFONO", q("(011) 4555-1111 int. 204, de 9 a 13")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", proveedor}, {"TELEFONO", q("(011) 4222-0000 / 15-5555-6666")}});
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 1}, {"PADRE", 0}, {"DESCRIPCION", q("Instalaciones sanitarias y de gas")}});
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 2}, {"PADRE", 1}, {"DESCRIPCION", q("Pérdida de gas en la cocina")}});
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 1}, {"SECTOR", q("Sala de máquinas del ascensor de servicio")}});
    QImage foto(64, 48, QImage::Format_RGB32);
    foto.fill(Qt::gray);
    const QString archivo = carpeta.carpetaPrograma() + q("pared.jpg");
    ASSERT_TRUE(foto.save(archivo));
    const QDate hoy = sys::Clock::today();
    for (const auto &[numero, fotos] : {std::pair{1, QString()}, std::pair{2, archivo}})
        carpeta.escribir(q("Reclamos.DB"),
                         {{"NUMERO", numero}, {"FECHA", hoy}, {"VENCIMIENTO", hoy.addDays(10)}, {"EDIFICIO_COD", 5},
                          {"EDIFICIO", edificio}, {"UNIDAD", q("1 A")}, {"PROPIETARI", 5001}, {"NAMEPROP", propietario},
                          {"CONTACTO", propietario}, {"PROVEEDOR", proveedor},
                          {"DESCRIPCIO", q("Pérdida de gas en la cocina del departamento, junto a la llave de paso general")},
                          {"DETALLE", q("Avisó por teléfono el día del reclamo.")}, {"PROBLEMA", 1}, {"SUBPROBLEMA", 2},
                          {"AVISADO", true}, {"ESTADO", q("Iniciado")}, {"FOTOS", fotos}});
}

} // namespace

// The main window and every window the claims program opens by its name show each text of their
// lists, grids and combo boxes whole, and so does every print they preview, with names as long as
// the tables keep them.
TEST(TextosALaVista, NingunaVentanaDeReclamosCortaUnTexto)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    const ui::ScriptedAnswers respuestas;
    ProgramaDeReclamos programa;
    QStringList cortados;
    if (!QTest::qWaitFor([&cortados] { return (cortados = TextosCortadosEnVentana(*FormMain)).isEmpty(); }, 5000))
        ADD_FAILURE() << cortados.join(u'\n').toStdString();
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;
    for (const QString &ventana : VentanasPorNombre()) {
        const std::function<void()> comando = ComandoDeVentana(ventana);
        const QStringList vistas = RecorrerVentanas([&comando] { comando(); return true; }, antes,
                                                    [&cortados](QWidget &w) { cortados << TextosCortadosEnVentana(w); });
        EXPECT_FALSE(vistas.isEmpty()) << ventana.toStdString();
    }
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}
