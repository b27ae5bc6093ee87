/*
 * Exercises the settings dialog, which picks the private, network and data folders and optionally
 * a database server, and the window that edits the history of data folders. Accepting is checked
 * in the places it reaches: the configuration file, the engine alias, the history file, DirDatos,
 * DatosOK and the reopened tables. The rejected cases check that these keep their old values. The
 * dialogs run modally, so the answers to them are queued on a timer before the click that opens
 * them.
 */
#include "quor/foundation/origen/TFormParametros.h"

#include "platform/db/storage/Database.h"
#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/admin/Encript.h"
#include "quor/foundation/admin/PuertaDeAcceso.h"
#include "platform/db/storage/ServerAddress.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/origen/HistorialOrigen.h"
#include "quor/foundation/origen/TFormHistorialDDD.h"
#include "quor/foundation/utiles/Config.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/ClavesRespondidas.h"
#include "tests/TestEngine.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The data folder as the configuration file has it. Alias reads the same setting from the database
// engine, and after an accepted change both must name the new folder.
QString DataPath()
{
    return sys::IniFile(ArchivoConfiguracion()).readString("Origen de datos", "DataPath");
}

QString Alias()
{
    return sys::EngineConfig::start()->aliasPath("Quor");
}

// A second data folder whose administrator is "Otra administración" and whose password
// "otra" is in use.
QString OtraCarpeta(CarpetaDePrueba &carpeta)
{
    const QString otra = carpeta.carpetaPrograma() + "Otra";
    // EXPECT is used here because an ASSERT cannot return from a function that yields a value.
    EXPECT_TRUE(CrearCarpetaDeDatos(otra));
    const auto base = db::Database::open(otra);
    EXPECT_TRUE(base->execute("UPDATE \"Admin\" SET \"NOMBRE\" = ?", {QStringLiteral("Otra administración")}));
    // The state is stored encrypted and the password hashed, so the row must go through the same
    // functions for the access check to find a password in use.
    EXPECT_TRUE(base->execute("INSERT INTO \"seguridad\" (\"ESTADO\", \"PASSWORD\") VALUES (?, ?)",
                              {Encriptar("ENABLED"), HashDePassword("otra")}));
    return otra;
}

// PasswordEncriptado is global and outlives a test. It is cleared before and after each one, so a
// password accepted in one test cannot answer the question in the next.
class TFormParametrosTest : public ::testing::Test
{
protected:
    TFormParametrosTest() { PasswordEncriptado.clear(); }
    ~TFormParametrosTest() override { PasswordEncriptado.clear(); }

    // Declared before the window so that the tables and the configuration exist while the dialog
    // is built and until it is destroyed.
    CarpetaDePrueba carpeta;
    TFormParametros ventana;
};

} // namespace

TEST_F(TFormParametrosTest, ShowsTheSettingsFoldersAndTheHistory)
{
    // The history has to be on disk before the window reads it.
    ASSERT_TRUE(GuardarHistorial({"/uno", "/dos"}));
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), "Parámetros");
    EXPECT_EQ(ventana.Edit1->text(), carpeta.carpetaPrograma() + "Private");
    EXPECT_EQ(ventana.Edit2->text(), carpeta.carpetaPrograma() + "Net");
    EXPECT_EQ(ventana.CBDirectoriodeDatos->currentText(), carpeta.carpetaDatos());
    // Just the two folders of the history: the current data folder is shown as text without
    // becoming an item.
    EXPECT_EQ(ventana.CBDirectoriodeDatos->count(), 2);

    ui::ScriptedAnswers respuestas;
    ventana.Button1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    // The message keeps the two sources apart: the private and network folders come from the
    // configuration file, the data folder from the engine. Its line breaks are plain CR.
    EXPECT_EQ(respuestas.last().text,
              "Los datos guardados en el archivo de configuración son: \r\rDirectorio privado: " + carpeta.carpetaPrograma()
                  + "Private\rDirectorio de red: " + carpeta.carpetaPrograma()
                  + "Net\r\rEl origen de datos asignado en el motor de base de datos es: \r\rDirectorio de datos: "
                  + carpeta.carpetaDatos());
    ventana.BitBtn2->click();
}

TEST_F(TFormParametrosTest, UnchangedFoldersWithTheTablesOpenAreNoChange)
{
    ventana.show();
    ui::ScriptedAnswers respuestas;
    ventana.BitBtn1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, "No se hicieron cambios.");
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_TRUE(DatosOK);
    // Accepting without a change does not even create the history file.
    EXPECT_FALSE(QFile::exists(ArchivoHistorial()));
}

TEST_F(TFormParametrosTest, UnchangedFoldersWithTheTablesClosedAreAppliedAgain)
{
    // The folders stay the same, but closed tables are reason enough to apply them again instead
    // of answering that nothing changed.
    carpeta.dm().CerrarTablas();
    ASSERT_FALSE(DatosOK);
    ventana.show();
    // The spy must be connected before the click, which emits the signal while it runs.
    QSignalSpy reabiertas(&ventana, &TFormParametros::tablasReabiertas);
    ventana.BitBtn1->click();
    EXPECT_TRUE(DatosOK);
    EXPECT_TRUE(carpeta.dm().Admin->isOpen());
    EXPECT_EQ(LeerHistorial(), QStringList{carpeta.carpetaDatos()});
    EXPECT_EQ(Alias(), carpeta.carpetaDatos());
    EXPECT_EQ(reabiertas.count(), 1) << "the main window shows the data again";
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
}

TEST_F(TFormParametrosTest, AMissingFolderIsReportedAndNothingChanges)
{
    ventana.show();
    const struct {
        QLineEdit *edit;
    } casos[] = {{ventana.Edit1}, {ventana.Edit2}, {ventana.CBDirectoriodeDatos->lineEdit()}};
    for (const auto &c : casos) {
        const QString antes = c.edit->text();
        const QString falta = carpeta.carpetaPrograma() + "NoEsta";
        // One field is spoiled at a time and put back at the end of the pass, so the message can
        // only be about the field under test.
        c.edit->setText(falta);
        ui::ScriptedAnswers respuestas;
        ventana.BitBtn1->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, "El directorio " + falta + " no existe.");
        EXPECT_TRUE(ventana.isVisible()) << "the dialog stays open";
        EXPECT_TRUE(DatosOK);
        EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
        EXPECT_EQ(DataPath(), carpeta.carpetaDatos());
        // Neither the tables, the configuration nor the history may be touched when a folder is
        // missing.
        EXPECT_FALSE(QFile::exists(ArchivoHistorial()));
        c.edit->setText(antes);
    }
    ventana.BitBtn2->click();
}

TEST_F(TFormParametrosTest, ARealChangeReopensTheTablesOnTheNewFolderAndAsksItsPassword)
{
    const QString otra = OtraCarpeta(carpeta);
    EXPECT_TRUE(PasswordEncriptado.isEmpty());
    ventana.show();
    // Types a folder that is not in the list, as a user can in the editable box.
    ventana.CBDirectoriodeDatos->setEditText(otra);
    QSignalSpy cambio(&ventana, &TFormParametros::tablasReabiertas);
    ventana.BitBtn1->click();

    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_TRUE(DatosOK);
    EXPECT_EQ(DirDatos, otra);
    // Read through the same data module as before, so the new name proves that its tables were
    // reopened on the other folder.
    EXPECT_EQ(carpeta.dm().Admin->fieldByName("NOMBRE")->asString(), "Otra administración");
    EXPECT_EQ(DataPath(), otra);
    EXPECT_EQ(Alias(), otra);
    // The accepted folder enters the history; the one being left is not added.
    EXPECT_EQ(LeerHistorial(), QStringList{otra});
    EXPECT_EQ(cambio.count(), 1);
    EXPECT_EQ(carpeta.ventana().textoEstado, otra);

    // Accepting the dialog leaves the new folder's password still to be asked. The first pass
    // through PuertaDeAcceso asks it, once.
    ClavesRespondidas claves({"otra"});
    EXPECT_TRUE(PuertaDeAcceso());
    EXPECT_EQ(claves.preguntas(), 1) << "the new folder's password is asked";
}

TEST_F(TFormParametrosTest, TheHistoryIsSortedAndCancelLeavesTheFileAsItWas)
{
    ASSERT_TRUE(GuardarHistorial({"/zeta", "/alfa"}));
    ventana.show();
    // The click below does not return until the history window closes, so closing it is queued
    // first and runs inside that window's event loop.
    QTimer::singleShot(0, [] { FormHistorialDDD->BtnCerrar->click(); });
    ventana.Label5->click();
    ASSERT_EQ(ventana.CBDirectoriodeDatos->count(), 2);
    EXPECT_EQ(ventana.CBDirectoriodeDatos->itemText(0), "/alfa");
    // Refilling the list in sorted order must not replace the folder shown in the box.
    EXPECT_EQ(ventana.CBDirectoriodeDatos->currentText(), carpeta.carpetaDatos());
    ventana.BitBtn2->click();
    // The sorting happened in the window alone; after cancelling, the file keeps its original
    // order.
    EXPECT_EQ(LeerHistorial(), QStringList({"/zeta", "/alfa"}));
}

TEST(TFormHistorialDDD, AddsModifiesAndDeletesExistingFoldersOnly)
{
    CarpetaDePrueba carpeta;
    TFormHistorialDDD ventana;
    const QString a = carpeta.carpetaPrograma() + "A", b = carpeta.carpetaPrograma() + "B";
    QDir().mkpath(a);
    QDir().mkpath(b);
    // Must be called before the click that opens the input dialog, since that click blocks until
    // the dialog is closed. The text is captured by value because the timer runs after this lambda
    // has returned.
    const auto responder = [](const QString &texto) {
        QTimer::singleShot(0, [texto] {
            auto *d = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->labelText(), "Directorio:");
            d->setTextValue(texto);
            d->accept();
        });
    };
    // Taken in the order the messages appear: four notices answered Ok, then No and Yes for the
    // two deletion questions.
    ui::ScriptedAnswers respuestas(
        {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok, ui::Answer::No, ui::Answer::Yes});
    responder(a);
    ventana.BtnAgregar->click();
    // The same folder a second time: it is refused and the list stays at one entry.
    responder(a);
    ventana.BtnAgregar->click();
    // "C" was not created above, so adding it is refused too.
    responder(carpeta.carpetaPrograma() + "C");
    ventana.BtnAgregar->click();
    EXPECT_EQ(ventana.Lista(), QStringList{a});
    // With no row selected, modifying and deleting each just show a notice. No input dialog opens,
    // so no responder is queued.
    ventana.ListBox1->clearSelection();
    ventana.BtnModificar->click();
    ventana.BtnBorrar->click();

    ventana.ListBox1->setCurrentRow(0);
    responder(b);
    ventana.BtnModificar->click();
    EXPECT_EQ(ventana.Lista(), QStringList{b});
    ventana.ListBox1->setCurrentRow(0);
    ventana.BtnBorrar->click();
    EXPECT_EQ(ventana.Lista(), QStringList{b}) << "answered No";
    ventana.ListBox1->setCurrentRow(0);
    ventana.BtnBorrar->click();
    EXPECT_TRUE(ventana.Lista().isEmpty());

    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    // Six texts for the six answers, which also shows that the successful add and modify gave no
    // message.
    EXPECT_EQ(textos, QStringList({a + " ya existe.", "El directorio " + carpeta.carpetaPrograma() + "C no existe.",
                                   "No se ha seleccionado el item a modificar.",
                                   "No se ha seleccionado el item a borrar.", "¿Desea borrar este valor?",
                                   "¿Desea borrar este valor?"}));
}

TEST_F(TFormParametrosTest, AServerThatDoesNotAnswerIsReportedAndNothingIsSaved)
{
    ventana.show();
    EXPECT_FALSE(ventana.EditServidor->isEnabled());
    // Choosing the second engine is what enables the server field.
    ventana.CBMotor->setCurrentIndex(1);
    EXPECT_TRUE(ventana.EditServidor->isEnabled());
    // Nothing was created at this path, so the connection attempt fails.
    ventana.EditServidor->setText(carpeta.carpetaPrograma() + "SinServidor");
    ventana.EditBase->setText("quor");
    ventana.EditUsuario->setText("ana");
    ui::ScriptedAnswers respuestas;
    ventana.BitBtn1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith("No se pudo conectar con el servidor de datos.")) << respuestas.last().text.toStdString();
    EXPECT_TRUE(ventana.isVisible());
    // An empty optional: the alias has not been given a server.
    EXPECT_FALSE(sys::EngineConfig::start()->aliasServer("Quor"));
    EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
    ventana.BitBtn2->click();
}

// On the tests' own server (scripts/test starts one): a folder whose tables were made there is
// chosen with the server, and the program works on the server from then on.
TEST_F(TFormParametrosTest, AServerThatAnswersKeepsTheTablesThereWithoutAPassword)
{
    // Without PGHOST in the environment there is no server to test against, so the test is skipped
    // rather than failed.
    if (qEnvironmentVariableIsEmpty("PGHOST"))
        GTEST_SKIP() << "no test server";
    const QString nueva = carpeta.carpetaPrograma() + "EnServidor";
    ASSERT_TRUE(QDir().mkpath(nueva));
    const db::ServerAddress direccion = TestEngine::freshDatabase();
    // Answers any folder with the fresh database, so CrearCarpetaDeDatos makes the tables on the
    // server.
    db::setServerResolver([&](const QString &) { return std::optional<db::ServerAddress>(direccion); });
    ASSERT_TRUE(CrearCarpetaDeDatos(nueva));
    SeguirAlAliasQuor();

    ventana.show();
    ventana.CBDirectoriodeDatos->setEditText(nueva);
    ventana.CBMotor->setCurrentIndex(1);
    ventana.EditServidor->setText(direccion.host);
    ventana.EditPuerto->setText(QString::number(direccion.port));
    ventana.EditBase->setText(direccion.database);
    ventana.EditUsuario->setText(direccion.user);
    // No password has been entered at this point, and the dialog must accept the server all the
    // same.
    ventana.BitBtn1->click();
    // The resolver is global and this one refers to a local variable, so it must not stay behind
    // for later tests.
    db::setServerResolver({});

    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_TRUE(DatosOK);
    EXPECT_EQ(DirDatos, nueva);
    EXPECT_EQ(carpeta.dm().Database1->journalMode(), "SERVIDOR");
    // The whole address is compared, so a field the dialog failed to save would show up here.
    EXPECT_EQ(sys::EngineConfig::start()->aliasServer("Quor"), direccion);
}
