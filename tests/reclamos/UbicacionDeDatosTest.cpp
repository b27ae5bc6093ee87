#include "reclamos/TFormParametros.h"
#include "reclamos/UbicacionDeDatos.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString Clave = q("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix\\Reclamos");

QString Leer(const QString &archivo)
{
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

QString Alias()
{
    return sys::EngineConfig::start()->aliasPath(q("Quor"));
}

// The dialog as a person opens it from the main window.
struct Dialogo {
    Dialogo()
    {
        ventana.show();
        QApplication::processEvents();
    }
    void aceptar() { QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton); }
    TFormParametros ventana;
};

} // namespace

TEST(UbicacionDeDatos, AStartWithoutReclamosIniWritesItInTheCurrentFolderWithFullPaths)
{
    CarpetaDeReclamos carpeta;
    const QString p = carpeta.carpetaPrograma();
    EXPECT_EQ(Leer(p + q("Reclamos.ini")), q("DataPath1=%1Tablas\nDataPath2=%1Tablas\nNetDir=%1Net\nPrivateDir=%1Private\n").arg(p));
    EXPECT_TRUE(QDir(p + q("Net")).exists());
    EXPECT_TRUE(QDir(p + q("Private")).exists());

    // The registry values are created once, with their defaults.
    LeerRegistro();
    sys::IniFile registro(ArchivoDelRegistro());
    EXPECT_EQ(QFileInfo(ArchivoDelRegistro()).dir(), QFileInfo(carpeta.archivoMotor()).dir());
    EXPECT_EQ(registro.readString(Clave, q("Version")), q("1.0"));
    EXPECT_EQ(registro.readString(Clave, q("LeftMargin")), q("5"));
    EXPECT_EQ(registro.readString(Clave, q("DataModulo2")), p + q("Tablas"));
    EXPECT_EQ(Ajustes.DataPath1, p + q("Tablas"));
}

TEST(UbicacionDeDatos, AcceptingUnchangedAfterTheRegistryNamedAnotherFolderRepointsTheAlias)
{
    CarpetaDeReclamos carpeta;
    const QString otra = carpeta.carpetaPrograma() + q("Otra");
    sys::IniFile registro(ArchivoDelRegistro());
    registro.writeString(Clave, q("DataModulo1"), otra);
    registro.save();
    LeerRegistro();
    EXPECT_EQ(Ajustes.DataPath1, otra);

    Dialogo d;
    EXPECT_EQ(d.ventana.Edit1->text(), carpeta.carpetaDatos());
    d.aceptar();
    EXPECT_FALSE(d.ventana.isVisible());
    EXPECT_EQ(Alias(), carpeta.carpetaDatos());
    EXPECT_TRUE(DM2->TablasAbiertas);
}

TEST(UbicacionDeDatos, AFolderDifferingOnlyInCaseIsAChangeWrittenToTheEngineAndTheIni)
{
    CarpetaDeReclamos carpeta;
    Dialogo d;
    QString elegida = carpeta.carpetaDatos();
    elegida.replace(q("Tablas"), q("TABLAS"));
    QStringList titulos;
    d.ventana.ElegirCarpeta = [&](const QString &titulo, const QString &inicio) {
        titulos << titulo;
        EXPECT_EQ(inicio, carpeta.carpetaDatos());
        return elegida;
    };
    QTest::mouseClick(d.ventana.BtnBuscar1, Qt::LeftButton);
    EXPECT_EQ(titulos, QStringList{q("Seleccionar directorio de Quor")});
    d.ventana.Edit4->setText(carpeta.carpetaPrograma() + q("Privado"));
    {
        // The folder named in another case is another folder here: the tables do not open.
        ui::ScriptedAnswers respuestas;
        d.aceptar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("No existe la tabla \"Admin.DB\"."));
    }
    EXPECT_EQ(Alias(), elegida);
    EXPECT_EQ(sys::EngineConfig::start()->privateDir(), carpeta.carpetaPrograma() + q("Privado"));
    EXPECT_EQ(Ajustes.DataPath1, elegida);
}

TEST(UbicacionDeDatos, WithoutTheAliasTheEnginesMessageShowsAndTheIniStays)
{
    CarpetaDeReclamos carpeta;
    const QString ini = Leer(q("Reclamos.ini"));
    QFile::remove(carpeta.archivoMotor());
    Dialogo d;
    d.ventana.Edit1->setText(carpeta.carpetaPrograma() + q("Nueva"));
    ui::ScriptedAnswers respuestas;
    d.aceptar();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No existe el alias \"Quor\"."));
    EXPECT_EQ(Leer(q("Reclamos.ini")), ini);
    EXPECT_TRUE(d.ventana.isVisible());
    EXPECT_FALSE(DM2->TablasAbiertas);
}
