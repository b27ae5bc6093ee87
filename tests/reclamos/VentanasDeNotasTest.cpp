/*
 * Drives the windows for an owner's background notes, the administration's data and a building's
 * reference notes, and checks what reaches the tables. Rows are seeded first, then the window is
 * shown, changed and left through its buttons. The first two tests show the same window object
 * again after saving, to see that it reads back what was stored.
 */
#include "reclamos/TFormABMRef.h"
#include "reclamos/TFormAdmin.h"
#include "reclamos/TFormAntecedentes.h"

#include "platform/db/Table.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TEST(TFormAntecedentes, TheNotesRowIsWrittenOnlyOnAceptar)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO", q("Torre")}, {"UNIDAD", q("3 B")}, {"PROPIETARI", 5003},
                                        {"NAMEPROP", q("Ana Pérez")}, {"TELEFONO", q("4555-1234")}});
    // The open Reclamos table has to reread its rows to see the claim just written, since the
    // window takes the unit and the owner from it.
    carpeta.dm().Reclamos->refresh();
    TFormAntecedentes ventana;
    Mostrar(ventana);
    EXPECT_EQ(ventana.LabelUnidad->text(), q("3 B"));
    EXPECT_EQ(ventana.LabelPropietario->text(), q("Ana Pérez"));
    QTest::keyClicks(ventana.DBMemo1, q("Pierde el tanque"));
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    EXPECT_EQ(carpeta.contar(q("Antecedentes.db")), 0);

    // The exact match on ANTECEDENT below would fail if the cancelled "Pierde el tanque" were
    // still in the memo when the window is shown again.
    Mostrar(ventana);
    QTest::keyClicks(ventana.DBMemo1, q("Humedad en el lavadero"));
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(carpeta.contar(q("Antecedentes.db"), q("PROPIETARI = 5003 and ANTECEDENT = 'Humedad en el lavadero'")), 1);

    Mostrar(ventana);
    EXPECT_EQ(ventana.DBMemo1->toPlainText(), q("Humedad en el lavadero"));
    ventana.close();
}

TEST(TFormAdmin, TheLogoShowsItsSizeOrSinImagen)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Ejemplo")}});
    QTemporaryDir dir;
    const QString logo = dir.filePath(q("logo.png"));
    QImage(120, 60, QImage::Format_RGB32).save(logo);
    TFormAdmin ventana;
    // Replaces the choice of a file, so no picker waits for a person. `logo` is captured by
    // reference and must outlive the window, hence its earlier declaration.
    ventana.ElegirImagen = [&logo](const QString &) { return logo; };
    Mostrar(ventana);
    EXPECT_EQ(ventana.PanelLogo->text(), q("Sin imagen"));
    EXPECT_EQ(ventana.LabelTamanio->text(), QString());
    QTest::mouseClick(ventana.BtnSeleccionar, Qt::LeftButton);
    // The picture is 120 wide and 60 high; the label gives the height first.
    EXPECT_EQ(ventana.LabelTamanio->text(), q("60x120"));
    EXPECT_TRUE(ventana.PanelLogo->text().isEmpty());
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    // LOGO stores the path of the picture, and the name seeded above must survive the save.
    EXPECT_EQ(carpeta.contar(q("Admin.DB"), q("LOGO = '%1' and NOMBRE = 'Administración Ejemplo'").arg(logo)), 1);

    Mostrar(ventana);
    EXPECT_EQ(ventana.LabelTamanio->text(), q("60x120"));
    QTest::mouseClick(ventana.BtnQuitar, Qt::LeftButton);
    EXPECT_EQ(ventana.PanelLogo->text(), q("Sin imagen"));
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    // "Quitar" empties the panel on screen, but the stored path stays because the window was left
    // with "Cancelar".
    EXPECT_EQ(carpeta.contar(q("Admin.DB"), q("LOGO = '%1'").arg(logo)), 1);
}

TEST(TFormABMRef, TypingShowsAceptarAndTheFilteredBuildingsNotesOpen)
{
    // Starts without the module so that both buildings are in the folder before its tables are
    // opened.
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 2}, {"NOMBRE", q("Belgrano")}});
    carpeta.crearModulo();
    ASSERT_TRUE(carpeta.dm().AbrirTablas());
    carpeta.dm().EdificioFiltrado = q("Belgrano");
    carpeta.dm().Edificios->last();
    TFormABMRef ventana;
    Mostrar(ventana);
    EXPECT_EQ(carpeta.dm().Referencia->fieldByName(q("EdificioName"))->asString(), q("Belgrano"));
    EXPECT_FALSE(ventana.BtnAceptar->isVisible());
    // DBMemo3 is on the third page, index 2, which is brought to the front before typing; its text
    // is saved in REF3.
    ventana.PageControl1->setCurrentIndex(2);
    QTest::keyClicks(ventana.DBMemo3, q("Tablero en planta baja"));
    EXPECT_TRUE(ventana.BtnAceptar->isVisible());
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_FALSE(ventana.BtnAceptar->isVisible());
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("EDIFICIO = 2 and REF3 = 'Tablero en planta baja'")), 1);

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    ventana.Borrar1->trigger();
    EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar este registro?"));
    EXPECT_EQ(carpeta.contar(q("Referencia.db")), 1);
    ventana.close();
}
