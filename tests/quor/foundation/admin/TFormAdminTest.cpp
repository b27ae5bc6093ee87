/*
 * Runs the administration window over the Admin table of a test folder. Showing the window loads
 * the row, BtnAceptar posts what was changed and BtnCancelar drops it; the logo follows the same
 * route, as a path in LOGO. One window is shown several times in a test, so each showing must
 * start from the stored row. The about window is checked for its texts alone.
 */
#include "quor/foundation/admin/TFormAdmin.h"

#include "quor/foundation/admin/TFormAbout.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the current row of the open table, edits not yet posted included. That is how the logo
// test sees LOGO empty before Cancelar brings the path back.
QString Campo(TDM1 &dm, const char *nombre)
{
    return dm.Admin->fieldByName(QString::fromLatin1(nombre))->asString();
}

} // namespace

TEST(TFormAdmin, EditsTheAdministrationsRowAndPostsItWithAceptar)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    ASSERT_TRUE(dm.Admin->edit());
    dm.Admin->fieldByName("NOMBRE")->setValue("Administración Pérez");
    // The field holds the index of the drop-down: 1 shows the second choice, and picking index 0
    // further down stores 0.
    dm.Admin->fieldByName("SITFISCAL")->setValue(1);
    ASSERT_TRUE(dm.Admin->post());

    TFormAdmin ventana;
    ventana.show();
    EXPECT_EQ(ventana.EditNombre->text(), "Administración Pérez");
    EXPECT_EQ(ventana.CBSitFiscal->currentText(), "Responsable Inscripto en IVA");
    EXPECT_EQ(ventana.Image1->text(), "Sin imagen");
    EXPECT_EQ(ventana.EditNombre->maxLength(), 50);

    ventana.BtnAceptar->click();
    EXPECT_EQ(dm.Admin->state(), db::Table::State::Browse) << "nothing changed, nothing posted";

    ventana.show();
    QTest::keyClicks(ventana.EditLocalidad, "Rosario");
    QTest::keyClicks(ventana.MemoNota3, "Firma");
    ventana.CBSitFiscal->setCurrentIndex(0);
    ventana.BtnAceptar->click();
    EXPECT_EQ(dm.Admin->state(), db::Table::State::Browse);
    // Rereads the row, so that the checks below see what was stored and not what the edit left in
    // memory.
    dm.Admin->refresh();
    EXPECT_EQ(Campo(dm, "LOCALIDAD"), "Rosario");
    EXPECT_EQ(Campo(dm, "NOTA3"), "Firma");
    EXPECT_EQ(dm.Admin->fieldByName("SITFISCAL")->asInteger(), 0);

    ventana.show();
    QTest::keyClicks(ventana.EditTelefono, "4444-5555");
    ventana.BtnCancelar->click();
    EXPECT_EQ(Campo(dm, "TELEFONO"), "") << "Cancelar drops what was typed";
}

TEST(TFormAdmin, ChoosesAndRemovesTheLogo)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    const QString logo = carpeta.carpetaPrograma() + "logo.jpg";
    QImage imagen(30, 20, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(logo, "JPG"));

    TFormAdmin ventana;
    ventana.show();
    // A marker that differs from the empty path, so that finding "" later proves the chooser was
    // called.
    QString inicial = "sin llamar";
    // Takes the place of the file dialog: it receives the path to start from and returns the
    // chosen file.
    ventana.ElegirImagen = [&](const QString &desde) {
        inicial = desde;
        return logo;
    };
    ventana.SpeedButton1->click();
    EXPECT_EQ(inicial, "");
    // The image is 30 wide and 20 high; the label gives the height first.
    EXPECT_EQ(ventana.LabelTamanio->text(), "20x30");
    EXPECT_TRUE(ventana.Image1->text().isEmpty());
    ventana.BtnAceptar->click();
    EXPECT_EQ(Campo(dm, "LOGO"), logo);

    ventana.show();
    EXPECT_EQ(ventana.LabelTamanio->text(), "20x30");
    const QString roto = carpeta.carpetaPrograma() + "roto.jpg";
    QFile archivo(roto);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The file exists and ends in .jpg but does not decode, so the failure comes from reading the
    // image and not from a missing file.
    archivo.write("no es una imagen");
    archivo.close();
    ventana.ElegirImagen = [&](const QString &desde) {
        inicial = desde;
        return roto;
    };
    ventana.SpeedButton1->click();
    EXPECT_EQ(inicial, logo) << "the dialog starts on the current logo";
    EXPECT_EQ(Campo(dm, "LOGO"), "") << "a file that cannot be read leaves no logo";
    EXPECT_EQ(ventana.Image1->text(), "Sin imagen");
    // The failed choice had emptied LOGO only in the pending edit, so cancelling restores the
    // earlier path.
    ventana.BtnCancelar->click();
    EXPECT_EQ(Campo(dm, "LOGO"), logo);

    ventana.show();
    // Removing the logo is also an edit of the row, and here Aceptar makes it last.
    ventana.SpeedButton6->click();
    EXPECT_EQ(ventana.Image1->text(), "Sin imagen");
    ventana.BtnAceptar->click();
    EXPECT_EQ(Campo(dm, "LOGO"), "");
}

TEST(TFormAbout, ShowsVersionUserAndComputer)
{
    TFormAbout ventana;
    EXPECT_EQ(ventana.windowTitle(), "Acerca de ...");
    EXPECT_EQ(ventana.LabelProducto->text(), "Quor");
    // The expected texts are built at run time, since the version, user and computer depend on
    // where the test runs.
    EXPECT_EQ(ventana.LabelVersion->text(), "Versión " + VersionPrograma());
    EXPECT_EQ(ventana.LabelUsuario->text(), "Nombre de usuario: " + NombreUsuario());
    EXPECT_EQ(ventana.LabelEquipo->text(), "Nombre de equipo: " + NombrePC());
}
