/*
 * Tests the occupant window as a clerk uses it: it opens on the current owner, typing or a button
 * starts an edit, and accepting stores the record and reports an objection if there is one. The
 * fixture leaves Propietarios on 5002, whose occupant record is created when the window opens with
 * a country list at hand. The widgets are then driven and the result is read back from
 * dm.Ocupantes. Without Paises.dat the window opens no record, so the list has to be in place
 * before the window is.
 */
#include "quor/registers/ocupantes/TFormOcupantes.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VentanaOcupantes : public ::testing::Test
{
protected:
    VentanaOcupantes()
    {
        // Owner 5002 gets a province name with an accent, which finds no match in the window's
        // province list, and an address that the new occupant record takes over.
        dm.Propietarios->findKey({5002});
        dm.Propietarios->edit();
        dm.Propietarios->fieldByName(QStringLiteral("PROVINCIA"))->setValue(QStringLiteral("Córdoba"));
        dm.Propietarios->fieldByName(QStringLiteral("DIRECCION"))->setValue(QStringLiteral("San Martín 50"));
        dm.Propietarios->post();
    }

    // Writes a list of two countries, replacing one that is already there. The QFile destructor
    // closes the file, so the text is written out when this returns.
    void paises()
    {
        QFile archivo(DirDatos + QStringLiteral("/Paises.dat"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write("200 ARGENTINA\r\n203 BRASIL\r\n");
    }

    // Shown and active, as a person sees it: the button rule follows the active window.
    static void mostrar(TFormOcupantes &ventana)
    {
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    }

    QVariant ficha(const char *campo) { return dm.Ocupantes->fieldByName(QString::fromLatin1(campo))->value(); }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(VentanaOcupantes, WithoutTheCountriesNothingIsOpened)
{
    TFormOcupantes ventana(dm);
    ventana.show();
    EXPECT_EQ(ventana.StatusBar1->text(), QStringLiteral("No se encontró el archivo \"Paises.dat\"."));
    // The missing list stops the window before it creates the occupant's record, so the table
    // stays empty.
    EXPECT_EQ(dm.Ocupantes->recordCount(), 0);
    EXPECT_FALSE(ventana.BtnEditar->isEnabled());
}

// A new data folder has no country list: it takes the one the program ships beside it, so the
// occupant's data can be typed from the first day; the office's own list is never replaced.
TEST_F(VentanaOcupantes, ANewFolderTakesTheProgramsCountryList)
{
    // DirAplicacion already ends in a slash and DirDatos does not, hence the two ways of joining
    // the file name.
    ASSERT_TRUE(QFile::copy(PaisesDelPrograma(), DirAplicacion + QStringLiteral("Paises.dat")));
    ASSERT_FALSE(QFile::exists(DirDatos + QStringLiteral("/Paises.dat")));
    TFormOcupantes ventana(dm);
    mostrar(ventana);
    EXPECT_EQ(ventana.StatusBar1->text(), QString());
    EXPECT_TRUE(ventana.PageControl1->isEnabled());
    EXPECT_TRUE(ventana.BtnEditar->isEnabled());
    EXPECT_EQ(dm.Ocupantes->recordCount(), 1);
    EXPECT_TRUE(QFile::exists(DirDatos + QStringLiteral("/Paises.dat")));
    // findText() gives -1 when the text is not in the list, so 0 or more means it is present.
    EXPECT_GE(ventana.CBNacionalidad->findText(QStringLiteral("032 ARGENTINA")), 0);
    EXPECT_GE(ventana.CBResidenciaTributaria->findText(QStringLiteral("724 ESPAÑA")), 0);
    ventana.hide();

    // The program's list still lies in DirAplicacion, so finding just these two entries proves
    // that it was not copied over them.
    paises();
    TFormOcupantes otra(dm);
    mostrar(otra);
    EXPECT_EQ(otra.CBNacionalidad->count(), 2) << "the data folder's own list stays";
}

TEST_F(VentanaOcupantes, APersonFillsTheRecordAndTheTablesHoldIt)
{
    paises();
    TFormOcupantes ventana(dm);
    mostrar(ventana);
    EXPECT_EQ(ventana.LabelTitulo->text(), QStringLiteral("Propietario: Propietario 2"));
    EXPECT_EQ(ventana.Edits.value(QStringLiteral("APEYNOMBRE"))->text(), QStringLiteral("Propietario 2"));
    EXPECT_EQ(ventana.CBTipoDoc->currentText(), QStringLiteral("DNI"));
    EXPECT_EQ(ventana.CBProvinciaOcupa->currentText(), QString()) << "Córdoba is no AFIP province as written";
    EXPECT_EQ(ventana.Edits.value(QStringLiteral("UF_OCUPA"))->text(), QStringLiteral("2"));
    EXPECT_FALSE(ventana.PageControl1->widget(2)->isEnabled());
    EXPECT_FALSE(ventana.BtnAceptar->isEnabled());

    QLineEdit *documento = ventana.Edits.value(QStringLiteral("NRODOC"));
    documento->setFocus();
    // Typing is enough to put the table in Edit, without BtnEditar, and that in turn enables
    // BtnAceptar.
    QTest::keyClicks(documento, QStringLiteral("30111222"));
    EXPECT_EQ(dm.Ocupantes->state(), db::Table::State::Edit);
    EXPECT_TRUE(ventana.BtnAceptar->isEnabled());
    ventana.CBIdentificacion->setCurrentIndex(4); // LOCATARIO
    ventana.CBTipoDocProp->setCurrentIndex(0);    // CUIT
    ventana.CBModoPago->setCurrentIndex(6);
    ventana.CBProvinciaAltern->setCurrentIndex(3);
    ventana.DBCheckBox2->click();
    EXPECT_TRUE(ventana.PageControl1->widget(2)->isEnabled());
    ventana.DBRadioGroup1->button(2)->click();
    // isHidden() looks at the widget's own flag; isVisible() would also be false while its tab is
    // not the current one.
    EXPECT_FALSE(ventana.CBTipoEntidad->isHidden());
    EXPECT_TRUE(ventana.CheckResidente->isHidden());
    EXPECT_EQ(ventana.LabelFecha->text(), QStringLiteral("Fecha de Constitución"));
    ventana.CBTipoEntidad->setCurrentIndex(6);
    EXPECT_FALSE(ventana.LabelOtros->isHidden());
    ventana.CBNacionalidad->setCurrentIndex(1);
    ventana.BtnAceptar->click();

    EXPECT_EQ(dm.Ocupantes->state(), db::Table::State::Browse);
    // ficha() reads whatever record is current, so the stored one is looked up by its key first.
    ASSERT_TRUE(dm.Ocupantes->locate(QStringLiteral("ID"), {5002}));
    EXPECT_EQ(ficha("NRODOC").toString(), QStringLiteral("30111222"));
    // List positions are not all stored alike. Position 4 of CBIdentificacion gives 5 and position
    // 6 of CBModoPago gives 7; the document type is stored as its code, 80 for CUIT; province,
    // entity and nationality keep the position itself, with -1 for a province not chosen.
    EXPECT_EQ(ficha("OCUPANTE").toInt(), 5);
    EXPECT_EQ(ficha("TIPODOC").toInt(), 96);
    EXPECT_EQ(ficha("TIPODOC_PROP").toInt(), 80);
    EXPECT_EQ(ficha("MODO_PAGO").toInt(), 7);
    EXPECT_EQ(ficha("PCIA_ALTERN").toInt(), 3);
    EXPECT_EQ(ficha("PCIA_OCUPA").toInt(), -1);
    EXPECT_TRUE(ficha("EXTRANJERO").toBool());
    EXPECT_EQ(ficha("TIPO_PERSONA").toInt(), 2);
    EXPECT_EQ(ficha("ENTIDAD").toInt(), 6);
    EXPECT_EQ(ficha("NACIONALIDAD").toInt(), 1);
    EXPECT_EQ(ficha("CALLE_OCUPA").toString(), QStringLiteral("San Martín 50"));

    // Cancelling an edit puts the record's values back.
    QTest::keyClicks(documento, QStringLiteral("9"));
    ventana.BtnCancelarClick();
    EXPECT_EQ(documento->text(), QStringLiteral("30111222"));

    // Without a liquidation the one-unit export stops at its first unmet check.
    ui::ScriptedAnswers respuestas;
    ventana.SpeedButton1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No existe información cargada en el campo \"Superficie total\" de la unidad"));
}

// The one-unit export over a liquidation that could not be read says so, and does not take it for
// a sheet without the owner's row (whose expenses would be "no more than $2000").
TEST_F(VentanaOcupantes, ALiquidationThatCouldNotBeReadIsToldAsSuch)
{
    paises();
    TFormOcupantes ventana(dm);
    mostrar(ventana);
    // The table is dropped once the window is up, so that the failure falls in the export's own
    // reading. Owner 5002 still lacks a surface, yet that message does not appear: the liquidation
    // is read before the checks are made.
    ASSERT_TRUE(dm.Database1->dropTable(QStringLiteral("Liquidacion")));
    ui::ScriptedAnswers respuestas;
    ventana.SpeedButton1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    const QString texto = respuestas.last().text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se pudo leer la última liquidación del edificio 5: "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\rNo se cambió ningún dato."))) << texto.toStdString();
}

TEST_F(VentanaOcupantes, TheSameDocumentForATenantIsStoredButReported)
{
    paises();
    TFormOcupantes ventana(dm);
    mostrar(ventana);
    ventana.BtnEditar->click();
    // Two empty numbers count as the same document, and position 5 is stored as 6.
    ventana.CBIdentificacion->setCurrentIndex(5); // OTROS, both document numbers empty
    ui::ScriptedAnswers respuestas;
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Si el propietario y el ocupante son la misma persona\rla identificación no puede ser LOCATARIO u OTROS."));
    // The objection does not undo the entry: the record still holds the new value.
    EXPECT_EQ(ficha("OCUPANTE").toInt(), 6);
}
