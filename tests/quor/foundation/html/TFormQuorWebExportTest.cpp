/*
 * Checks the export of buildings and their units to semicolon-separated text files in the QuorWeb
 * folder, both through the window and by calling ExportarQuorWeb directly. The fixture puts rows
 * in the test tables and then shows the form; the tests tick buildings, press SpeedButton4 and
 * read the written files back. The messages shown on the way are collected in respuestas and
 * compared as text.
 */
#include "FilasDePrueba.h"

#include "platform/sys/Windows1252.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/html/ExportacionWeb.h"
#include "quor/foundation/html/TFormQuorWebExport.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Buildings 5 (no Banelco row), 7 "Torre Norte" collected through Banelco with number 25, and
// 9 "@Archivo", which is not offered.
class FormQuorWebExport : public ::testing::Test
{
protected:
    // The form is a member, so it is already constructed when this body runs. Its list must
    // therefore pick these rows up when shown, and new test rows belong above show().
    void SetUp() override
    {
        carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 12);
        carpeta.agregarEdificio(9, QStringLiteral("@Archivo"), 1);
        // Unit 12 of building 7 has the key 7 * 1000 + 12 = 7012. It is the last of the twelve
        // units, so it ends up at index 12 of 7.txt, after the header.
        ASSERT_TRUE(dm.Propietarios->findKey({7012}));
        // The semicolon and the double quote are planted: the export has to drop them, because a
        // semicolon inside a field would shift the columns after it.
        Cambiar(dm.Propietarios, {{"NOMBRE", QStringLiteral("Pérez; Juan")}, {"MAIL", QStringLiteral("juan\"@x.com")}});
        ASSERT_TRUE(dm.Edificios->findKey({7}));
        Cambiar(dm.Edificios, {{"DIRECCION", QStringLiteral("O'Higgins 10")}, {"CUIT", QStringLiteral("30-1-2")}});
        Fila(dm, QStringLiteral("Bancos.DB"), {{"CODIGO", 1}, {"EDIFICIO", 5}, {"NOMBRE", QStringLiteral("Banelco")}, {"NUMERO", QStringLiteral("30")}});
        // This row's name has BANELCO in capitals, unlike the one above, and its number 25 becomes
        // the start of the client codes of building 7.
        Fila(dm, QStringLiteral("Bancos.DB"), {{"CODIGO", 2}, {"EDIFICIO", 7}, {"NOMBRE", QStringLiteral("BANELCO Norte")}, {"NUMERO", QStringLiteral("25")}});
        form.show();
    }

    void marcar(int fila) { form.ListView1->topLevelItem(fila)->setCheckState(0, Qt::Checked); }

    // Tells a missing file, "(no existe)", from an empty one, an empty list. The text must end in
    // CR LF, since the last two characters are cut off before splitting: "a\r\nb\r\n" gives a and
    // b with no empty line at the end.
    QStringList lineas(const QString &nombre) const
    {
        QFile f(carpeta.carpetaPrograma() + QStringLiteral("QuorWeb/") + nombre);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no existe)")};
        const QString texto = sys::fromWindows1252(f.readAll());
        return texto.isEmpty() ? QStringList() : texto.chopped(2).split(QStringLiteral("\r\n"));
    }

    // The order of these members matters: dm refers into carpeta, and the form is built after the
    // tables exist and destroyed before them.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
    TFormQuorWebExport form;
    ui::ScriptedAnswers respuestas;
};

TEST_F(FormQuorWebExport, ListaLosEdificiosSinArrobaYCuentaLosMarcados)
{
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(form.ListView1->topLevelItem(1)->text(0), QStringLiteral("7"));
    EXPECT_EQ(form.ListView1->topLevelItem(1)->text(1), QStringLiteral("Torre Norte"));
    EXPECT_EQ(form.LabelCounter->text(), QStringLiteral("No hay consorcios seleccionados"));
    marcar(1);
    EXPECT_EQ(form.LabelCounter->text(), QStringLiteral("Hay un consorcio seleccionado"));
    // One building is ticked already, so this click has to complete the selection, giving 2; the
    // next click clears both.
    form.CheckBox1->click();
    EXPECT_EQ(form.LabelCounter->text(), QStringLiteral("Se seleccionaron 2 consorcios"));
    form.CheckBox1->click();
    EXPECT_EQ(form.LabelCounter->text(), QStringLiteral("No hay consorcios seleccionados"));
}

TEST_F(FormQuorWebExport, SinMarcarSoloLaCabeceraDeEdificios)
{
    form.SpeedButton4->click();
    EXPECT_EQ(lineas(QStringLiteral("Edificios.txt")),
              QStringList{QStringLiteral("CODIGO;NOMBRE;DIRECCION;LOCALIDAD;CPOSTAL;PROVINCIA;CUIT;CLAVE_SUTERYH")});
    // With no building ticked the folder holds the building list and no unit file.
    EXPECT_EQ(QDir(carpeta.carpetaPrograma() + QStringLiteral("QuorWeb")).entryList(QDir::Files), QStringList{QStringLiteral("Edificios.txt")});
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("Terminado. Los archivos exportados se encuentran en: ")));
    EXPECT_TRUE(respuestas.last().text.endsWith(QStringLiteral("Edificios.txt")));
}

// A folder that cannot be made is told as such, never as a finished export.
TEST_F(FormQuorWebExport, UnaCarpetaQueNoSePuedeCrearSeDiceYNoSeDaPorTerminado)
{
    // An ordinary file takes the folder's name, which makes creating the folder fail.
    QFile ocupa(carpeta.carpetaPrograma() + QStringLiteral("QuorWeb"));
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    form.SpeedButton4->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("No se puede crear la carpeta "))) << respuestas.last().text.toStdString();
    EXPECT_FALSE(form.isHidden());
}

TEST_F(FormQuorWebExport, CadaEdificioMarcadoConSusUnidadesYCodigoElectronico)
{
    form.CheckBox1->click();
    form.SpeedButton4->click();

    const QStringList edificios = lineas(QStringLiteral("Edificios.txt"));
    // The header and buildings 5 and 7.
    ASSERT_EQ(edificios.size(), 3);
    EXPECT_EQ(edificios[1], QStringLiteral("5;Consorcio de prueba;;;;;;"));
    // The apostrophe of O'Higgins is gone as well, and the empty columns keep their semicolons so
    // that the column count stays at eight.
    EXPECT_EQ(edificios[2], QStringLiteral("7;Torre Norte;OHiggins 10;;;;30-1-2;"));
    // Building 5's slip row is not named in capitals: no Banelco, an empty file.
    EXPECT_EQ(lineas(QStringLiteral("5.txt")), QStringList());
    const QStringList torre = lineas(QStringLiteral("7.txt"));
    ASSERT_EQ(torre.size(), 13);
    EXPECT_EQ(torre[0], QStringLiteral("CODIGO;NOMBRE;UNIDAD;CODIGO_CLIENTE;DIRECCION;LOCALIDAD;CPOSTAL;PROVINCIA;MAIL;TELEFONO;CELULAR"));
    // The client code joins three numbers padded to four digits: 0025 from the Banelco row, 0007
    // for the building and 0012 for the unit.
    EXPECT_EQ(torre[12], QStringLiteral("7012;Pérez Juan;12;002500070012;;;;;juan@x.com;;"));
    EXPECT_TRUE(respuestas.last().text.endsWith(QStringLiteral("7.txt")));
}

} // namespace

// Code 99 matches no building. The export still creates 99.txt, with zero bytes, and returns its
// path as the last file written.
TEST(ExportacionWeb, UnEdificioQueYaNoEstaNoTieneLineaYSuArchivoQuedaVacio)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    const QString ultimo = ExportarQuorWeb(carpeta.dm().Admin->database(), {99});
    EXPECT_EQ(ultimo, carpeta.carpetaPrograma() + QStringLiteral("QuorWeb/99.txt"));
    QFile edificios(carpeta.carpetaPrograma() + QStringLiteral("QuorWeb/Edificios.txt"));
    ASSERT_TRUE(edificios.open(QIODevice::ReadOnly));
    // Compares raw bytes, so the CR LF after the header is checked too, which lineas would have
    // cut off.
    EXPECT_EQ(edificios.readAll(), QByteArray("CODIGO;NOMBRE;DIRECCION;LOCALIDAD;CPOSTAL;PROVINCIA;CUIT;CLAVE_SUTERYH\r\n"));
    EXPECT_EQ(QFileInfo(ultimo).size(), 0);
}
