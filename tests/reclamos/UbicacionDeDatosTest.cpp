/*
 * Checks which folder the claims program takes its data from, and what changes when the parameters
 * dialog is accepted. The alias "Quor" in the engine configuration decides; the paths in
 * "Reclamos.ini" and in the registry values do not. A test makes its CarpetaDeReclamos first, then
 * opens the dialog, scripts the answers before it clicks "Aceptar", and afterwards reads the alias
 * and the files again to see what was really saved. The globals Ajustes and DM2 carry the paths
 * and the open tables between these steps.
 */
#include "reclamos/TFormParametros.h"
#include "reclamos/UbicacionDeDatos.h"

#include "common/TablasComunes.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
// The registry values live in an ini file here, and this key is the name of their section in it.
const QString Clave = q("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix\\Reclamos");

// Returns the whole file, so that a test can compare it exactly. A file that does not open reads
// as an empty text.
QString Leer(const QString &archivo)
{
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Loads the configuration anew on each call, so it tells what was saved and not what the dialog or
// the data module remembers. The configuration file must exist.
QString Alias()
{
    return sys::EngineConfig::start()->aliasPath(q("Quor"));
}

// The dialog as a person opens it from the main window.
struct Dialogo {
    // Shown without a modal loop, so the test keeps control and can check whether accepting closed
    // the window. Events are processed first so that the clicks reach a window already laid out.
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
    // The single arg fills all four %1 with the program's folder, which already ends in a
    // separator: the first line becomes that folder followed by "Tablas".
    EXPECT_EQ(Leer(p + q("Reclamos.ini")), q("DataPath1=%1Tablas\nDataPath2=%1Tablas\nNetDir=%1Net\nPrivateDir=%1Private\n").arg(p));
    EXPECT_TRUE(QDir(p + q("Net")).exists());
    EXPECT_TRUE(QDir(p + q("Private")).exists());

    // The registry values are created once, with their defaults.
    LeerRegistro();
    // Opened only after LeerRegistro, which is what creates the values read below.
    sys::IniFile registro(ArchivoDelRegistro());
    EXPECT_EQ(QFileInfo(ArchivoDelRegistro()).dir(), QFileInfo(carpeta.archivoMotor()).dir());
    EXPECT_EQ(registro.readString(Clave, q("Version")), q("1.0"));
    EXPECT_EQ(registro.readString(Clave, q("LeftMargin")), q("5"));
    EXPECT_EQ(registro.readString(Clave, q("DataModulo2")), p + q("Tablas"));
    EXPECT_EQ(Ajustes.DataPath1, p + q("Tablas"));
}

// The data are where the alias points, whatever "Reclamos.ini" and the registry values name: the
// dialog shows that folder, and "Aceptar" with nothing changed reopens the tables there (the way
// back after a start with the data out of reach) without touching the alias.
TEST(UbicacionDeDatos, ShowsWhereTheAliasPointsAndAcceptingUnchangedReopensTheTablesThere)
{
    CarpetaDeReclamos carpeta;
    const QString propia = carpeta.carpetaPrograma() + q("Propia");
    // A decoy folder goes into the ini file and the registry values, so the dialog can show the
    // right one only by asking the alias.
    Ajustes.DataPath1 = propia;
    ASSERT_TRUE(EscribirReclamosIni());
    sys::IniFile registro(ArchivoDelRegistro());
    registro.writeString(Clave, q("DataModulo1"), propia);
    // Saved before LeerRegistro, which would otherwise not find the new value in the file.
    registro.save();
    LeerRegistro();
    // Closes the tables first, so that finding them open at the end is the work of "Aceptar".
    DM2->CerrarTablas();

    Dialogo d;
    EXPECT_EQ(d.ventana.Edit1->text(), carpeta.carpetaDatos());
    d.aceptar();
    EXPECT_FALSE(d.ventana.isVisible());
    EXPECT_EQ(Alias(), carpeta.carpetaDatos());
    EXPECT_TRUE(DM2->TablasAbiertas);
    // Accepting also corrects the ini file: its first line named the decoy and now names the
    // alias's folder.
    EXPECT_TRUE(Leer(q("Reclamos.ini")).startsWith(q("DataPath1=") + carpeta.carpetaDatos() + q("\n")));
}

// Another data folder re-points the alias that Quor shares only when the user, told both folders,
// says so; otherwise nothing changes and the dialog stays open with the folder typed.
TEST(UbicacionDeDatos, AnotherFolderRepointsTheSharedAliasOnlyOnceConfirmed)
{
    // Runs the same steps with both answers, each on a folder of its own, so the alias changed in
    // one round cannot affect the other.
    for (const ui::Answer respuesta : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(respuesta == ui::Answer::Yes ? "confirmed" : "refused");
        CarpetaDeReclamos carpeta;
        const QString otra = carpeta.carpetaPrograma() + q("Otra");
        ASSERT_TRUE(QDir().mkpath(otra));
        // The folder gets its tables beforehand, as a confirmed change opens them there at once.
        for (const db::TableLayout &tabla : TablasComunes())
            ASSERT_TRUE(db::Database::open(otra)->createTable(tabla));
        Dialogo d;
        Escribir(d.ventana.Edit1, otra);
        ui::ScriptedAnswers respuestas({respuesta});
        d.aceptar();
        // Stops here if the question was not asked exactly once, since the next check reads the
        // last message.
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text,
                  q("Los datos de Quor y de Reclamos están en la carpeta\r") + carpeta.carpetaDatos()
                      + q("\rque nombra el alias Quor, compartido por ambos programas.\r\r¿Quiere que el alias pase a "
                          "nombrar la carpeta\r")
                      + otra + q("?\rQuor lo notará en su próximo inicio y preguntará qué carpeta conservar."));
        const bool confirmada = respuesta == ui::Answer::Yes;
        EXPECT_EQ(Alias(), confirmada ? otra : carpeta.carpetaDatos());
        EXPECT_EQ(d.ventana.isVisible(), !confirmada);
        EXPECT_EQ(d.ventana.Edit1->text(), otra);
        EXPECT_TRUE(DM2->TablasAbiertas);
        // Checks the folder of the open table itself, since the alias could be changed with the
        // old tables still open.
        EXPECT_EQ(DM2->Reclamos->database()->folder(), confirmada ? otra : carpeta.carpetaDatos());
        // A refusal leaves the dialog open, so it is closed here before the round ends.
        if (!confirmada)
            QTest::mouseClick(d.ventana.BtnCancelar, Qt::LeftButton);
    }
}

// With the tables on a server, the question says so, and that they stay there: only the folder
// the alias names changes. The dialog's notes are spelt right.
TEST(UbicacionDeDatos, WithTheTablesOnAServerTheQuestionSaysTheyStayOnIt)
{
    CarpetaDeReclamos carpeta;
    {
        QString error;
        const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(carpeta.archivoMotor(), &error);
        ASSERT_TRUE(motor) << error.toStdString();
        // Only the alias's server is set, so it still names its folder, and the question below can
        // mention both. Nothing reaches the file until save.
        ASSERT_TRUE(motor->setAliasServer(q("Quor"), sys::ServerAddress{q("datos.oficina"), 5433, q("oficina"), q("quor")}, &error)
                    && motor->save(&error))
            << error.toStdString();
    }
    const QString otra = carpeta.carpetaPrograma() + q("Otra");
    Dialogo d;
    QStringList notas;
    // Collects the text of every label in the dialog, so the note is found without depending on a
    // member's name.
    for (const QLabel *nota : d.ventana.findChildren<QLabel *>())
        notas << nota->text();
    EXPECT_TRUE(notas.contains(q("Debe ser un directorio en el disco local:"))) << notas.join(q(" | ")).toStdString();
    Escribir(d.ventana.Edit1, otra);
    ui::ScriptedAnswers respuestas({ui::Answer::No});
    d.aceptar();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              q("Los datos de Quor y de Reclamos están en el servidor de datos (servidor \"datos.oficina\", puerto 5433, base de "
                "datos \"oficina\"), que nombra el alias Quor, compartido por ambos programas, junto con la carpeta\r")
                  + carpeta.carpetaDatos()
                  + q(".\r\r¿Quiere que el alias pase a nombrar la carpeta\r") + otra
                  + q("?\rLas tablas seguirán en ese servidor. Quor lo notará en su próximo inicio y preguntará qué carpeta "
                      "conservar."));
    // Refused, so the alias still names the folder it had.
    EXPECT_EQ(Alias(), carpeta.carpetaDatos());
    QTest::mouseClick(d.ventana.BtnCancelar, Qt::LeftButton);
}

TEST(UbicacionDeDatos, AFolderDifferingOnlyInCaseIsAChangeWrittenToTheEngineAndTheIni)
{
    CarpetaDeReclamos carpeta;
    Dialogo d;
    QString elegida = carpeta.carpetaDatos();
    // Changes nothing but the case of the folder's name, so a comparison that ignored case would
    // take it for no change and write nothing.
    elegida.replace(q("Tablas"), q("TABLAS"));
    QStringList titulos;
    // Takes the place of the folder chooser: it records the title, checks that the search starts
    // in the current data folder and returns the prepared choice.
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
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        d.aceptar();
        // The first message is the question about the alias, answered Yes; the second reports the
        // table that does not open.
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.last().text, q("No existe la tabla \"Admin.DB\"."));
    }
    // The alias, the private folder and the settings keep the new values even though the tables
    // did not open.
    EXPECT_EQ(Alias(), elegida);
    EXPECT_EQ(sys::EngineConfig::start()->privateDir(), carpeta.carpetaPrograma() + q("Privado"));
    EXPECT_EQ(Ajustes.DataPath1, elegida);
}

TEST(UbicacionDeDatos, WithoutTheAliasTheEnginesMessageShowsAndTheIniStays)
{
    CarpetaDeReclamos carpeta;
    // Read before the attempt, to prove afterwards that the file is the same to the last
    // character.
    const QString ini = Leer(q("Reclamos.ini"));
    // Without this file there is no alias to change, so accepting has to stop at the engine's
    // message.
    QFile::remove(carpeta.archivoMotor());
    Dialogo d;
    d.ventana.Edit1->setText(carpeta.carpetaPrograma() + q("Nueva"));
    ui::ScriptedAnswers respuestas;
    d.aceptar();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No existe el alias \"Quor\"."));
    EXPECT_EQ(Leer(q("Reclamos.ini")), ini);
    // The dialog stays open with the folder typed, and the tables are left closed.
    EXPECT_TRUE(d.ventana.isVisible());
    EXPECT_FALSE(DM2->TablasAbiertas);
}
