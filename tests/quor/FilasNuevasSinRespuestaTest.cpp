#include "platform/db/Table.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/quor/FilaGrabada.h"
#include "tests/support/AgreganSinDeclararse.h"
#include "tests/support/FilaNuevaSinRespuesta.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The walk goes in parts, each over every fourth window, so that each part ends within a test's
// time on a loaded machine: each row waits for the server to come back.
constexpr int Partes = 4;

class FilasNuevasSinRespuesta : public ::testing::TestWithParam<int>
{
};

// What the windows of owners, units, accounts, the ledger and pay slips need to add theirs: a
// building, an account, a task and a caretaker of the building with that task.
::testing::AssertionResult LoQueNecesitanParaAgregar()
{
    ::testing::AssertionResult grabadas =
        Grabada(*DM1->Edificios, {{QStringLiteral("COD"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Torre")}});
    if (grabadas)
        grabadas = Grabada(*DM1->Accounts, {{QStringLiteral("EDIFICIO"), 1}, {QStringLiteral("NUMERO"), 7},
                                            {QStringLiteral("CODIGO"), QStringLiteral("CAJA")}, {QStringLiteral("NOMBRE"), QStringLiteral("Caja")}});
    if (grabadas)
        grabadas = Grabada(*DM1->Tareas, {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("DESCRIPCION"), QStringLiteral("Portero")}});
    if (grabadas)
        grabadas = Grabada(*DM1->Encargados, {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("EDIFICIO"), 1},
                                              {QStringLiteral("NOMBRE"), QStringLiteral("Ruiz")}, {QStringLiteral("TAREA"), 1}});
    return grabadas;
}

// The commands declared to add a row that this walk leaves to others, and why.
const QHash<QString, QString> &FueraDelRecorrido()
{
    static const QHash<QString, QString> comandos{
        {QStringLiteral("TFormHistorialDDD \"Agregar\""),
         QStringLiteral("adds a data folder to the history file's list, no row of the tables")},
        {QStringLiteral("TFormNovedades \"Agregar\""),
         QStringLiteral("the voucher is typed in the window's own boxes; TFormNovedadesTest loses its answer")},
        {QStringLiteral("TFormCobranzas \"Agregar\""),
         QStringLiteral("a value of the collection on screen, stored with it; TFormCobranzasTest loses its answer")},
        {QStringLiteral("TFormComposicionGastos \"Agregar\""),
         QStringLiteral("adds to the account of the owner collected at the desk, which a new office has not")},
    };
    return comandos;
}

} // namespace

// Every button of the main window and of every window opened by name that adds a row is declared
// to (so that the walk below finds it, whatever it reads): each other button clicked adds none.
TEST(ComandosQueAgregan, CadaBotonQueAgregaUnaFilaEstaDeclarado)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the windows' commands are the same on either engine";
    const ui::ScriptedAnswers respuestas;
    const ui::ScriptedInput entradas;
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar());
    ASSERT_TRUE(LoQueNecesitanParaAgregar());
    db::Database &base = *DM1->Database1;
    QStringList sinDeclarar = AgreganSinDeclararse(*FormMain, base);
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), [&](QWidget &w) { sinDeclarar << AgreganSinDeclararse(w, base); });
    EXPECT_EQ(sinDeclarar.join(u'\n').toStdString(), "");
}

// Every command declared to add a row, whatever it reads ("Agregar", "Nuevo recibo", "Nueva"), in
// the main window and in every window opened by name, on a new office's server with a building, an
// account and a caretaker: the row typed, its "Aceptar" losing the commit's answer while the
// server lets no session in, "Aceptar" again meanwhile. The row stays typed and the user is told
// its outcome is not known; once the server answers the outcome is told, the window stands on the
// row stored, and it is stored once.
TEST_P(FilasNuevasSinRespuesta, CadaVentanaQueAgregaGuardaLaFilaUnaVezYDiceQueFueDeElla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const ui::ScriptedAnswers respuestas;
    // A box asked as a window opens takes what it proposes; those a command asks for its row are
    // answered by the walk.
    const ui::ScriptedInput entradas;
    const db::ServerAddress servidor = TestEngine::freshDatabase();
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar(servidor));
    const ServerSide delServidor(servidor.database);
    ASSERT_TRUE(LoQueNecesitanParaAgregar());
    // The ledger's account code is typed in a box of its own (another than the rows typed hold); a
    // caretaker's building and task are chosen in lists the window writes from, as its pay slips need.
    const auto tipear = [](QWidget &ventana) {
        if (auto *libro = qobject_cast<TFormContable *>(&ventana))
            libro->EditCod->setText(QStringLiteral("CAJA"));
        if (auto *encargados = qobject_cast<TFormEncargados *>(&ventana))
            for (QComboBox *lista : {encargados->CBEdificio, encargados->CBTarea})
                lista->setCurrentIndex(std::max(lista->findText(QStringLiteral("Torre"), Qt::MatchContains),
                                                lista->findText(QStringLiteral("Portero"), Qt::MatchContains)));
    };
    LoVistoSinRespuesta visto;
    db::Database &base = *DM1->Database1;
    if (GetParam() == 0)
        AgregarSinRespuesta(*FormMain, base, delServidor, respuestas, visto, tipear, FueraDelRecorrido());
    const QStringList ventanas = VentanasPorSuNombre();
    for (qsizetype i = GetParam(); i < ventanas.size(); i += Partes)
        RecorrerPorSuNombre(ventanas.at(i), quor.antes(),
                            [&](QWidget &w) { AgregarSinRespuesta(w, base, delServidor, respuestas, visto, tipear, FueraDelRecorrido()); });
    SCOPED_TRACE(visto.agregadas.join(u'\n').toStdString());
    EXPECT_EQ(visto.fallas.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Partes, FilasNuevasSinRespuesta, ::testing::Range(0, Partes));
