/*
 * Checks the rules the claims program's data module applies to its tables: how new rows get their
 * numbers, how a claim's state and problem text are worked out, which buildings are seen, and what
 * happens when the tables are opened. Rows that must pass through those rules are added with
 * Agregar on the module's own table objects; rows that stand for data already there, or written by
 * another program, go in through `escribir`. Tests about opening start the folder without the
 * module, prepare it, and then call crearModulo and AbrirTablas.
 */
#include "reclamos/EstadoDeReclamo.h"
#include "reclamos/TDM2.h"
#include "reclamos/TablasReclamos.h"

#include "common/TablasComunes.h"
#include "platform/db/EngineAlias.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/EngineConfig.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/reclamos/CarpetaDeReclamos.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A row appended through a table object of the data module, so its rules apply.
void Agregar(db::Table *tabla, const QVariantMap &campos = {})
{
    // A failed ASSERT ends this helper and not the test that called it. The values are set after
    // append, so they replace whatever the module filled in for the new row, and they are set in
    // the order of their names, as QVariantMap keeps its keys sorted.
    ASSERT_TRUE(tabla->append()) << tabla->lastError().message.toStdString();
    for (auto it = campos.begin(); it != campos.end(); ++it)
        tabla->fieldByName(it.key())->setValue(it.value());
    ASSERT_TRUE(tabla->post()) << tabla->lastError().message.toStdString();
}

// The texts of an item's direct children, in tree order; deeper levels are left out.
QStringList Ramas(const QTreeWidgetItem *item)
{
    QStringList ramas;
    for (int i = 0; i < item->childCount(); ++i)
        ramas << item->child(i)->text(0);
    return ramas;
}

} // namespace

// Each later mark overrides the earlier ones: notified and finished gives "Terminado", and adding
// cancelled gives "Cancelado". With no mark the state is empty.
TEST(EstadoDeReclamo, LaUltimaMarcaManda)
{
    struct Caso {
        bool avisado, visitado, terminado, cancelado;
        const char *estado;
    };
    for (const Caso &c : {Caso{true, false, false, false, "Iniciado"}, Caso{true, true, false, false, "Pendiente"},
                          Caso{true, false, true, false, "Terminado"}, Caso{true, false, true, true, "Cancelado"},
                          Caso{false, false, false, false, ""}})
        EXPECT_EQ(EstadoDeReclamo(c.avisado, c.visitado, c.terminado, c.cancelado), q(c.estado)) << c.estado;
}

TEST(TDM2, ClaimsAreNumberedOverTheWholeTableAndPostedWithTheirState)
{
    // The default start leaves the module made and its tables ready for use; the tests that pass
    // SinModulo have to call crearModulo themselves.
    CarpetaDeReclamos carpeta;
    db::Table *reclamos = carpeta.dm().Reclamos;
    Agregar(reclamos, {{"AVISADO", true}, {"TERMINADO", true}});
    EXPECT_EQ(Valor(reclamos, "NUMERO").toInt(), 1);
    EXPECT_EQ(Valor(reclamos, "ESTADO").toString(), q("Terminado"));
    // Being invoiced is not one of the marks that make a state, so this claim's state stays empty.
    Agregar(reclamos, {{"FACTURADO", true}});
    EXPECT_EQ(Valor(reclamos, "ESTADO").toString(), QString());
    Agregar(reclamos);
    // A mark nobody set is stored as false and not as null.
    EXPECT_FALSE(Valor(reclamos, "AVISADO").toBool());
    EXPECT_FALSE(Valor(reclamos, "AVISADO").isNull());

    // Under a filter that shows only the first claim, the next is still the highest + 1.
    reclamos->setFilter(q("NUMERO = 1"));
    reclamos->setFiltered(true);
    ASSERT_TRUE(reclamos->append());
    // Three claims are stored, so the next is 3 + 1 = 4; counting from the one row the filter
    // shows would give 2, a number already taken.
    EXPECT_EQ(Valor(reclamos, "NUMERO").toInt(), 4);
    reclamos->cancel();
}

// Covers both uses of the parent code: placing each problem in the tree, and building the text a
// claim shows for its sub-problem.
TEST(TDM2, TheProblemOfAClaimReadsProblemColonSubProblem)
{
    CarpetaDeReclamos carpeta;
    TDM2 &dm = carpeta.dm();
    QTreeWidget arbol;
    // CargarProblemas fills the tree this points to, so it is set before that call.
    dm.TVProblemas = &arbol;
    Agregar(dm.Problemas, {{"PADRE", 0}, {"DESCRIPCION", q("Plomería")}});    // 1
    Agregar(dm.Problemas, {{"PADRE", 0}, {"DESCRIPCION", q("Electricidad")}}); // 2
    Agregar(dm.Problemas, {{"PADRE", 1}, {"DESCRIPCION", q("Pérdida")}});      // 3, late, under 1
    Agregar(dm.Problemas, {{"PADRE", 9}, {"DESCRIPCION", q("Huérfano")}});     // 4, its problem is gone
    EXPECT_EQ(Valor(dm.Problemas, "CODIGO").toInt(), 4);
    dm.CargarProblemas();

    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    const QTreeWidgetItem *todos = arbol.topLevelItem(0);
    EXPECT_EQ(todos->text(0), q("Todos"));
    EXPECT_EQ(TDM2::ProblemaDelItem(todos), nullptr);
    EXPECT_EQ(Ramas(todos), (QStringList{q("Plomería"), q("Electricidad")}));
    EXPECT_EQ(Ramas(todos->child(0)), QStringList{q("Pérdida")});
    EXPECT_EQ(TDM2::ProblemaDelItem(todos->child(0)->child(0))->Codigo, 3);
    EXPECT_EQ(dm.ListaProblemas.size(), 4u);

    // Problem 3 has parent 1, so both names are joined; the parent of 4 does not exist, so its own
    // name stands alone; 0 means no problem and gives an empty text.
    for (auto [sub, texto] : {std::pair{3, "Plomería: Pérdida"}, std::pair{4, "Huérfano"}, std::pair{0, ""}}) {
        Agregar(dm.Reclamos, {{"SUBPROBLEMA", sub}});
        EXPECT_EQ(Valor(dm.Reclamos, "ProblemaDesc").toString(), q(texto)) << sub;
    }
}

// An owner's code is the building's code times 1000 plus a running number within that building,
// while suppliers and common areas have one running number for the whole table.
TEST(TDM2, OwnersSuppliersAndCommonAreasFollowTheHighestCode)
{
    CarpetaDeReclamos carpeta;
    TDM2 &dm = carpeta.dm();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 12}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 16778}, {"NOMBRE", q("Grande")}});
    // 16778001 is above 2^24 (16777216), where a single-precision float can no longer hold every
    // whole number, so owners' codes are compared as double.
    carpeta.escribir(q("Propieta.DB"), {{"COD", 16778001.0}, {"EDIFICIO", 16778}, {"NOMBRE", q("Ana")}});
    dm.Edificios->refresh();

    // The new owner belongs to the building that is current, so the building is looked up first.
    // Building 12 has no owner yet: 12 * 1000 + 1 = 12001, even though a higher code exists in
    // another building.
    ASSERT_TRUE(dm.Edificios->findKey({12}));
    Agregar(dm.Propietarios, {{"NOMBRE", q("Nuevo")}});
    EXPECT_EQ(Valor(dm.Propietarios, "COD").toDouble(), 12001);
    EXPECT_EQ(Valor(dm.Propietarios, "EDIFICIO").toInt(), 12);
    // This building already has 16778001, so the next is 16778002.
    ASSERT_TRUE(dm.Edificios->findKey({16778}));
    Agregar(dm.Propietarios, {{"NOMBRE", q("Nuevo")}});
    EXPECT_EQ(Valor(dm.Propietarios, "COD").toDouble(), 16778002);

    Agregar(dm.Proveedores, {{"NOMBRE", q("Primero")}});
    EXPECT_EQ(Valor(dm.Proveedores, "COD").toInt(), 1);
    // Written past the module's table object after it has numbered supplier 1. The next code is
    // still 102, so the highest is taken from what is stored when the row is added.
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 101}, {"NOMBRE", q("De Quor")}});
    Agregar(dm.Proveedores, {{"NOMBRE", q("Otro")}});
    EXPECT_EQ(Valor(dm.Proveedores, "COD").toInt(), 102);

    Agregar(dm.Comunes, {{"SECTOR", q("Terraza")}});
    Agregar(dm.Comunes, {{"SECTOR", q("Cocheras")}});
    EXPECT_EQ(Valor(dm.Comunes, "CODIGO").toInt(), 2);
}

// A name starting with "@" hides a building, and so does having no name. Both kinds still count
// when a new code is chosen, or the new building would take a code that is in use.
TEST(TDM2, HiddenAndNamelessBuildingsAreUnseenButKeepTheirCodesTaken)
{
    CarpetaDeReclamos carpeta;
    TDM2 &dm = carpeta.dm();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 2}, {"NOMBRE", q("@Vendido")}});
    // A nameless building, as an older folder may keep one (no window stores it now).
    ASSERT_TRUE(db::Database::open(carpeta.carpetaDatos())->execute(q("INSERT INTO \"Edificio\" (COD) VALUES (3)"), {}));
    // The rows were written outside this table object, so it has to read them again. Of the four,
    // only Alvear and Zárate are shown.
    carpeta.escribir(q("Edificio.DB"), {{"COD", 4}, {"NOMBRE", q("Zárate")}});
    dm.Edificios->refresh();
    EXPECT_EQ(dm.Edificios->recordCount(), 2);
    ASSERT_TRUE(dm.Edificios->last());
    EXPECT_EQ(Valor(dm.Edificios, "NOMBRE").toString(), q("Zárate"));

    carpeta.escribir(q("Edificio.DB"), {{"COD", 7}, {"NOMBRE", q("@Oculto")}});
    // The highest code in view is 4, but the hidden building has 7, so the new one gets 8.
    Agregar(dm.Edificios, {{"NOMBRE", q("Nuevo")}});
    EXPECT_EQ(Valor(dm.Edificios, "COD").toInt(), 8);
}

// AbrirTablas adds the missing by-law rows, and the table itself refuses a second row for the same
// building.
TEST(TDM2, EveryBuildingGetsOneByLawRowAndASecondIsRefused)
{
    // The module is made after the buildings are written, so that opening the tables finds both
    // without a by-law row.
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 2}, {"NOMBRE", q("Belgrano")}});
    carpeta.crearModulo();
    TDM2 &dm = carpeta.dm();
    ASSERT_TRUE(dm.AbrirTablas());
    EXPECT_TRUE(dm.TablasAbiertas);
    EXPECT_EQ(carpeta.contar(q("Referencia.db")), 2);
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("EDIFICIO = 2")), 1);

    ASSERT_TRUE(dm.Referencia->append());
    dm.Referencia->fieldByName(q("EDIFICIO"))->setValue(2);
    dm.Referencia->fieldByName(q("REF1"))->setValue(q("Segunda"));
    EXPECT_FALSE(dm.Referencia->post());
    EXPECT_EQ(dm.Referencia->lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(dm.Referencia->lastError().message, q("El edificio seleccionado ya fue ingresado.\rIngrese uno nuevo."));
    // The refused row is still being inserted after the failed post, so it is dropped before the
    // tables are closed.
    dm.Referencia->cancel();
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("REF1 = 'Segunda'")), 0);

    // Opening again goes over the same buildings, and those that already have their row get no
    // other: the count stays at 2.
    dm.CerrarTablas();
    ASSERT_TRUE(dm.AbrirTablas());
    EXPECT_EQ(carpeta.contar(q("Referencia.db")), 2);
}

TEST(TDM2, ItsOwnTablesAreMadeOnlyBesideQuorsTables)
{
    CarpetaDeReclamos carpeta;
    for (const char *tabla : {"Reclamos", "Problemas", "Referencia", "Antecedentes", "Comunes"})
        EXPECT_TRUE(db::Database::open(carpeta.carpetaDatos())->tableExists(q(tabla))) << tabla;

    // An alias on a folder without Quor's file: the engine's message, nothing made there.
    CarpetaDeReclamos otra(CarpetaDeReclamos::Inicio::SinModulo);
    // Removed and made again empty, so the folder exists but holds no tables when the module opens
    // it.
    QDir(otra.carpetaDatos()).removeRecursively();
    QDir().mkpath(otra.carpetaDatos());
    otra.crearModulo();
    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(otra.dm().AbrirTablas());
    EXPECT_FALSE(otra.dm().TablasAbiertas);
    // One message for the whole failed opening, not one for each table that could not be opened.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No existe la tabla \"Admin.DB\"."));
    EXPECT_FALSE(QFileInfo::exists(QDir(otra.carpetaDatos()).filePath(q("quor.sqlite"))));
}

// A folder made before the layouts said what each column holds, opened by the claims program
// alone: its own tables keep from then on what their layouts declare, so every writer of them (a
// table object with no layout of its own among them) refuses what a column cannot hold.
TEST(TDM2, AnOlderFolderGetsTheDeclarationsOfItsOwnTables)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta.carpetaDatos());
    // Taken by copy, so clearing the domains leaves the declared layouts untouched for the
    // comparison further down.
    for (db::TableLayout tabla : TablasPropias()) {
        for (db::FieldDef &campo : tabla.fields)
            campo.domain = db::Domain{};
        ASSERT_TRUE(base->createTable(tabla)) << tabla.name.toStdString();
    }
    carpeta.crearModulo();
    ASSERT_TRUE(carpeta.dm().AbrirTablas());

    for (const db::TableLayout &declarada : TablasPropias()) {
        // Read back from the database, to compare what the folder now keeps with what the program
        // declares, field by field.
        const std::optional<db::TableLayout> guardada = base->layout(declarada.name);
        ASSERT_TRUE(guardada) << declarada.name.toStdString();
        for (const db::FieldDef &campo : declarada.fields) {
            SCOPED_TRACE((declarada.name + u'.' + campo.name).toStdString());
            EXPECT_EQ(guardada->field(campo.name)->domain.holds, campo.domain.holds);
            EXPECT_EQ(guardada->field(campo.name)->domain.highest, campo.domain.highest);
        }
    }
    db::Table reclamos;
    reclamos.setDatabase(base);
    reclamos.setTableName(q("Reclamos.DB"));
    ASSERT_TRUE(reclamos.open());
    ASSERT_TRUE(reclamos.append());
    // The value is refused when it is set, before any post, and the message names the field and
    // the value.
    EXPECT_FALSE(reclamos.fieldByName(q("PROPIETARI"))->setValue(-5001));
    EXPECT_EQ(reclamos.lastError().message, q("PROPIETARI: '-5001': el valor no puede ser negativo."));
    reclamos.cancel();
}

// Quor's tables on a server that does not answer: the message names the server and where to
// check it.
TEST(TDM2, WithTheServerDownTheMessageNamesTheServer)
{
    const TestEngine::EngineComesBack alTerminar;
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    const sys::ServerAddress detenido = TestEngine::silentServer(carpeta.carpetaPrograma());
    const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    // The server is saved under the alias and the alias followed before the module is made, so
    // that the module's first opening already goes to the silent server.
    ASSERT_TRUE(motor->setAliasServer(q("Quor"), detenido) && motor->save());
    db::followAlias(q("Quor"));

    carpeta.crearModulo();
    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(carpeta.dm().AbrirTablas());
    ASSERT_EQ(respuestas.messages().size(), 1);
    const QString texto = respuestas.last().text;
    // The port and the database name are written out here, so they have to agree with the address
    // silentServer gives.
    EXPECT_TRUE(texto.startsWith(q("El servidor de datos no responde (servidor \"") + detenido.host
                                 + q("\", puerto 5999, base de datos \"oficina\")")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("\"Parámetros\" de Quor (\"Tablas en:\")"))) << texto.toStdString();
}

// On the tests' own server (scripts/test starts one): with the alias naming a server, as Quor
// leaves it once its tables moved there, the claims program reads Quor's tables there and makes
// its own beside them; the folder gets no file.
TEST(TDM2, WithTheAliasOnAServerItWorksOnTheServersTables)
{
    if (qEnvironmentVariableIsEmpty("PGHOST"))
        GTEST_SKIP() << "no test server";
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    const QString enServidor = carpeta.carpetaPrograma() + q("EnServidor");
    ASSERT_TRUE(QDir().mkpath(enServidor));
    const db::ServerAddress servidor = TestEngine::freshDatabase();
    const TestEngine::EngineComesBack alTerminar;
    {
        // Answers any name with the test server, so opening `enServidor` reaches the server and
        // the common tables are made there. It holds `servidor` by reference, which therefore has
        // to outlive it.
        db::setServerResolver([&](const QString &) { return std::optional<db::ServerAddress>(servidor); });
        const std::shared_ptr<db::Database> quor = db::Database::open(enServidor);
        ASSERT_TRUE(quor);
        // These tables must exist first: without them AbrirTablas refuses and makes none of its
        // own.
        for (const db::TableLayout &tabla : TablasComunes())
            ASSERT_TRUE(quor->createTable(tabla));
    }
    const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    ASSERT_TRUE(motor->setAliasPath(q("Quor"), enServidor) && motor->setAliasServer(q("Quor"), servidor) && motor->save());
    db::followAlias(q("Quor"));

    carpeta.crearModulo();
    const bool abiertas = carpeta.dm().AbrirTablas();
    // Goes through the module, so the count of 1 read from the server below proves that the module
    // writes there too.
    Agregar(carpeta.dm().Reclamos);
    const std::shared_ptr<db::Database> base = db::Database::open(enServidor);

    EXPECT_TRUE(abiertas);
    EXPECT_EQ(base->journalMode(), q("SERVIDOR"));
    for (const char *tabla : {"Reclamos", "Problemas", "Referencia", "Antecedentes", "Comunes"})
        EXPECT_TRUE(base->tableExists(q(tabla))) << tabla;
    EXPECT_EQ(base->scalar(q("SELECT COUNT(*) FROM Reclamos"), {}).value_or(QVariant()).toInt(), 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(enServidor).filePath(q("quor.sqlite"))));
}
