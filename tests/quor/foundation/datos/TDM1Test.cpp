/*
 * Checks how the data module opens and closes its tables when the data folder is new, empty,
 * incomplete, damaged or on a server that does not answer. Each test brings a folder to one such
 * state, runs the opening and reads the outcome from the globals DatosOK and DirDatos, the test
 * window and the messages caught by ScriptedAnswers, which must exist before the opening that
 * reports. The outcomes range from silent acceptance, through a list of failed files with the rest
 * open, to nothing being opened at all.
 */
#include "common/TablasComunes.h"
#include "tests/TestEngine.h"
#include "platform/sys/EngineConfig.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Closing part of the message that lists the files that failed, shared by the two tests that
// expect such a list.
const QString kFinFallas = QStringLiteral("\r(Si estos archivos se encuentran en el directorio, podrían estar\r"
                                          "dañados los archivos asociados o no corresponden a la versión actual.)");

// Reopens the data folder of `carpeta` after `cambiar` altered its database.
void Reabrir(CarpetaDePrueba &carpeta, const std::function<void(db::Database &)> &cambiar)
{
    // The module closes its tables before the database is altered, and AbrirTablas then meets the
    // folder as `cambiar` left it.
    carpeta.dm().CerrarTablas();
    // The temporary handle lives until the end of this statement, so the database stays open while
    // `cambiar` runs, and this handle is gone before the tables are opened again.
    cambiar(*db::Database::open(carpeta.carpetaDatos()));
    carpeta.dm().AbrirTablas();
}

// `tabla` made again without `campo`, as a table of another version would be.
void SinCampo(db::Database &base, db::TableLayout tabla, const char *campo)
{
    // `tabla` is passed by value, so the field is removed from a copy and the caller's layout
    // stays whole.
    tabla.fields.removeIf([campo](const db::FieldDef &f) { return f.name == QLatin1String(campo); });
    // The rows go with the old table: it comes back empty as well as one field short.
    base.dropTable(tabla.name);
    base.createTable(tabla);
}

// Walks the module's child objects instead of a list of names, so a table added to the module is
// counted too.
QList<db::Table *> TablasAbiertas(TDM1 &dm)
{
    QList<db::Table *> abiertas;
    for (db::Table *t : dm.findChildren<db::Table *>())
        if (t->isOpen())
            abiertas << t;
    return abiertas;
}

} // namespace

// Nothing is opened explicitly here: the default CarpetaDePrueba has already created the folder
// and opened the tables by the time its constructor ends.
TEST(TDM1, UnaCarpetaNuevaSeCreaYAbreConTodasLasTablas)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    EXPECT_TRUE(DatosOK);
    EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
    EXPECT_EQ(carpeta.ventana().titulo, QStringLiteral("Quor."));
    EXPECT_EQ(carpeta.ventana().textoEstado, carpeta.carpetaDatos());
    EXPECT_FALSE(carpeta.ventana().panelError);
    // Every object but the four that their users open themselves.
    EXPECT_EQ(TablasAbiertas(dm).size(), 47);
    for (db::Table *t : {dm.Sueldos, dm.Ocupantes, dm.TableTemas, dm.Admin, dm.OPagoD2}) {
        EXPECT_TRUE(t->isOpen()) << t->objectName().toStdString();
    }
    // A new folder is not entirely empty: the administrator's table starts with one row, while the
    // buildings' table has none.
    EXPECT_EQ(dm.Admin->recordCount(), 1);
    EXPECT_EQ(dm.Edificios->recordCount(), 0);
    // Asks the database of the folder, not the module's table objects, whether each table was
    // really created.
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta.carpetaDatos());
    for (const db::TableLayout &tabla : TablasDeQuor()) {
        EXPECT_TRUE(base->tableExists(tabla.name)) << tabla.name.toStdString();
    }
    // Here the name carries its extension, while the layouts above use bare names; tableExists
    // accepts both.
    EXPECT_TRUE(base->tableExists(QStringLiteral("GastosOld.db")));
    const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    EXPECT_EQ(motor->aliasPath(QStringLiteral("Quor")), carpeta.carpetaDatos());
    // The SQL object names tables by the full path of their files.
    dm.Query1->setSql(QStringLiteral("SELECT COUNT(*) FROM \"") + DirDatos + QStringLiteral("/Admin.db\""));
    ASSERT_TRUE(dm.Query1->open());
    EXPECT_EQ(dm.Query1->value(0).toInt(), 1);
}

TEST(TDM1, UnArchivoDeDatosVacioEsUnaCarpetaNueva)
{
    // The case is about the database file kept inside the folder, so it does not apply when the
    // tables are on a server.
    SKIP_ON_SERVER("the folder's own file");
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    // With Inicio::Vacia the test itself makes the folder and starts the opening.
    ASSERT_TRUE(QDir().mkpath(carpeta.carpetaDatos()));
    QFile vacio(QDir(carpeta.carpetaDatos()).filePath(QStringLiteral("quor.sqlite")));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    // Closed without writing, which leaves a file of zero bytes. It must be treated as a folder
    // still to be filled, with no message.
    vacio.close();
    ui::ScriptedAnswers respuestas;
    carpeta.dm().DataModuleCreate();
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_TRUE(DatosOK);
}

// Names are matched with their exact case: "Edificio.DB" is found and "edificio.db" gives a null
// pointer. A table can be found by name and still be left out of the list, as "ctacte.DB" is.
TEST(TDM1, BuscaYListaLasTablasPorArchivo)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    EXPECT_EQ(dm.BuscarTabla(QStringLiteral("Edificio.DB")), dm.Edificios);
    EXPECT_EQ(dm.BuscarTabla(QStringLiteral("ctacte.DB")), dm.CtaCte2);
    EXPECT_EQ(dm.BuscarTabla(QStringLiteral("edificio.db")), nullptr);
    // Put in beforehand to show that ListaTablas replaces the contents of the list instead of
    // adding to them.
    QStringList lista{QStringLiteral("previa")};
    dm.ListaTablas(lista);
    EXPECT_EQ(lista.first(), QStringLiteral("Admin.DB"));
    EXPECT_EQ(lista.count(QStringLiteral("Edificio.DB")), 1);
    EXPECT_FALSE(lista.contains(QStringLiteral("ctacte.DB")));
    EXPECT_TRUE(lista.contains(QStringLiteral("seguridad.db")));
    EXPECT_FALSE(lista.contains(QStringLiteral("previa")));
}

// The administrator's table is the condition for everything else: without it, one error is shown
// and the other tables stay closed although they are all there.
TEST(TDM1, SinLaTablaDelAdministradorNoAbreNada)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    ASSERT_TRUE(QDir().mkpath(carpeta.carpetaDatos()));
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta.carpetaDatos());
    for (const db::TableLayout &tabla : TablasDeQuor()) {
        if (tabla.name != QStringLiteral("Admin")) {
            ASSERT_TRUE(base->createTable(tabla));
        }
    }
    // Set by hand because the test calls AbrirTablas directly, without DataModuleCreate. The
    // message and the status text both quote this folder.
    DirDatos = carpeta.carpetaDatos();
    ui::ScriptedAnswers respuestas;
    carpeta.dm().AbrirTablas();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No es posible abrir la tabla \"Admin.db\" en ") + DirDatos
                                          + QStringLiteral("\r\rVerifique que el archivo exista y que sea accesible desde\r"
                                                           "el origen de datos establecido."));
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(carpeta.ventana().panelError);
    EXPECT_EQ(carpeta.ventana().textoEstado, DirDatos);
    EXPECT_TRUE(TablasAbiertas(carpeta.dm()).isEmpty());
}

// With the tables on a server that does not answer, the user is told which server and where to
// check it, not sent to look for a file.
TEST(TDM1, ConElServidorDetenidoDiceQueServidorNoResponde)
{
    // Not used by name: it is kept for its lifetime. Being declared first, it is destroyed last,
    // after the folder and the module in it.
    const TestEngine::EngineComesBack alTerminar;
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    const sys::ServerAddress detenido = TestEngine::silentServer(carpeta.carpetaPrograma());
    const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    // The chain stops at the first step that fails, so the alias is saved only once it exists and
    // has its server.
    ASSERT_TRUE(motor->addStandardAlias(QStringLiteral("Quor"), carpeta.carpetaDatos(), QStringLiteral("PARADOX"))
                && motor->setAliasServer(QStringLiteral("Quor"), detenido) && motor->save());
    // Comes after the alias is saved and before the module is created, so that the opening goes to
    // the silent server.
    SeguirAlAliasQuor();

    ui::ScriptedAnswers respuestas;
    carpeta.dm().DataModuleCreate();

    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    const QString texto = respuestas.last().text;
    // Only the beginning and the end of the message are compared; whatever stands between them is
    // left free.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("El servidor de datos no responde (servidor \"") + detenido.host
                                 + QStringLiteral("\", puerto 5999, base de datos \"oficina\")")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\rVerifique que el servidor esté en marcha y que este equipo llegue a él por "
                                              "la red, o revise en la ventana \"Parámetros\" de Quor (\"Tablas en:\") "
                                              "dónde se guardan las tablas.")))
        << texto.toStdString();
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(carpeta.ventana().panelError);
    EXPECT_TRUE(TablasAbiertas(carpeta.dm()).isEmpty());
}

// An administrator's table without CATEGORIA is taken as a sign of another version. The opening
// stops there with a single message, unlike the case of a missing LOGO below, where the other
// tables are still opened.
TEST(TDM1, UnaCarpetaDeOtraVersionNoSeAbre)
{
    CarpetaDePrueba carpeta;
    ui::ScriptedAnswers respuestas;
    Reabrir(carpeta, [](db::Database &base) {
        SinCampo(base, TablaAdmin(), "CATEGORIA");
    });
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Esta versión no es compatible con su base de datos."));
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(TablasAbiertas(carpeta.dm()).isEmpty());
}

// These six tables may be absent without a message and without clearing DatosOK. Their objects
// stay closed, so code that uses them has to check isOpen() first.
TEST(TDM1, LasTablasOpcionalesQueFaltanNoSonFallas)
{
    CarpetaDePrueba carpeta;
    ui::ScriptedAnswers respuestas;
    Reabrir(carpeta, [](db::Database &base) {
        for (const char *tabla : {"Sueldos", "SueldosD", "Conceptos", "Ocupantes", "Notitas", "Temas"})
            base.dropTable(QString::fromLatin1(tabla));
    });
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_TRUE(DatosOK);
    EXPECT_FALSE(carpeta.dm().Sueldos->isOpen());
    EXPECT_FALSE(carpeta.dm().TableTemas->isOpen());
    EXPECT_TRUE(carpeta.dm().OPagoD2->isOpen());
}

// These two tables are not merely tolerated when absent: opening the folder creates them again,
// without telling the user.
TEST(TDM1, UnaCarpetaAnteriorRecibeLasTablasNuevasVacias)
{
    CarpetaDePrueba carpeta;
    ui::ScriptedAnswers respuestas;
    const QStringList nuevas{QStringLiteral("CobranzasAplicadas"), QStringLiteral("RegistroDePagos")};
    Reabrir(carpeta, [&nuevas](db::Database &base) {
        for (const QString &tabla : nuevas)
            base.dropTable(tabla);
    });
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_TRUE(DatosOK);
    for (const QString &tabla : nuevas)
        EXPECT_TRUE(carpeta.dm().Database1->tableExists(tabla + QStringLiteral(".db"))) << tabla.toStdString();
}

// Caja is dropped first but listed second, because the list follows the order in which the tables
// are opened. Both a missing table and one that lacks a field count as failures.
TEST(TDM1, LasTablasQueFallanSeListanEnOrdenDeApertura)
{
    CarpetaDePrueba carpeta;
    ui::ScriptedAnswers respuestas;
    Reabrir(carpeta, [](db::Database &base) {
        base.dropTable(QStringLiteral("Caja"));
        SinCampo(base, TablaRubros(), "DESCRIPCION");
    });
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(respuestas.last().text,
              QStringLiteral("Los siguientes archivos no pudieron ser abiertos:\r\rRubros.db\rCaja.db\r") + kFinFallas);
    // A partial failure clears DatosOK but does not stop the opening: Gastos is open and the
    // window's error panel stays off.
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(carpeta.dm().Gastos->isOpen());
    EXPECT_FALSE(carpeta.ventana().panelError);
}

// Without LOGO the table passes as the right version but cannot be opened. The user gets its own
// message first and then the general list, which names it again.
TEST(TDM1, UnaTablaDelAdministradorIlegibleTerminaElPrograma)
{
    CarpetaDePrueba carpeta;
    ui::ScriptedAnswers respuestas;
    Reabrir(carpeta, [](db::Database &base) {
        SinCampo(base, TablaAdmin(), "LOGO");
    });
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages().at(0).text,
              QStringLiteral("No es posible abrir la tabla \"Admin.db\" y el programa se cerrará.\r\r"
                             "Verifique que el archivo sea de la versión correcta y no esté dañado\r"
                             "o bloqueado por otro usuario."));
    EXPECT_EQ(respuestas.messages().at(1).text,
              QStringLiteral("Los siguientes archivos no pudieron ser abiertos:\r\rAdmin.db\r") + kFinFallas);
    // The request to end the program is recorded by the test window, so the test can go on and see
    // that the other tables were opened all the same.
    EXPECT_EQ(carpeta.ventana().terminada, 1);
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(carpeta.dm().Edificios->isOpen());
}

TEST(TDM1, UnLogoQueNoExisteSeInformaYSeOlvida)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    ASSERT_TRUE(dm.Admin->edit());
    // The path points to a file that is never created.
    dm.Admin->fieldByName(QStringLiteral("LOGO"))->setValue(carpeta.carpetaPrograma() + QStringLiteral("logo.jpg"));
    ASSERT_TRUE(dm.Admin->post());
    ui::ScriptedAnswers respuestas;
    // Nothing is altered: closing and opening again is enough to make the module look for the
    // logo.
    Reabrir(carpeta, [](db::Database &) {});
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Hay un problema con el archivo de imagen elegido para el logo.\r"
                                                     "No se encontró el archivo ")
                                          + carpeta.carpetaPrograma() + QStringLiteral("logo.jpg"));
    // The field is cleared, so the missing file is not named again at the next opening. A lost
    // logo does not count as a data failure.
    EXPECT_TRUE(dm.Admin->fieldByName(QStringLiteral("LOGO"))->isNull());
    EXPECT_TRUE(DatosOK);
}

TEST(TDM1, CerrarTablasDejaLosDatosSinAbrir)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    // Opened here by the test, as one of its users would. CerrarTablas closes the others but
    // leaves this one open.
    ASSERT_TRUE(dm.CtaCte2->open());
    dm.CerrarTablas();
    EXPECT_FALSE(DatosOK);
    EXPECT_EQ(TablasAbiertas(dm), QList<db::Table *>{dm.CtaCte2});
}
