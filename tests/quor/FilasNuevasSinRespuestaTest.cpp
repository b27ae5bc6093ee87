#include "platform/db/Table.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/quor/FilaGrabada.h"
#include "tests/support/FilaNuevaSinRespuesta.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The walk goes in parts, each over every fourth window, so that each part ends within a test's
// time on a loaded machine: each row waits for the server to come back.
constexpr int Partes = 4;

class FilasNuevasSinRespuesta : public ::testing::TestWithParam<int>
{
};

} // namespace

// Every window opened by name that adds a row with "Agregar", on a new office's server with a
// building and an account: the row typed, its "Aceptar" losing the commit's answer while the
// server lets no session in, "Aceptar" again meanwhile. The row stays typed and the user is told
// its outcome is not known; once the server answers the outcome is told, the window stands on the
// row stored, and it is stored once.
TEST_P(FilasNuevasSinRespuesta, CadaVentanaQueAgregaGuardaLaFilaUnaVezYDiceQueFueDeElla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const ui::ScriptedAnswers respuestas;
    // A row added through an input box is no row typed in the window: its box adds nothing here.
    const ui::ScriptedInput entradas;
    const db::ServerAddress servidor = TestEngine::freshDatabase();
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar(servidor));
    const ServerSide delServidor(servidor.database);
    // What the windows of owners, units, accounts and the ledger need to add theirs.
    ASSERT_TRUE(Grabada(*DM1->Edificios, {{QStringLiteral("COD"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Torre")}}));
    ASSERT_TRUE(Grabada(*DM1->Accounts, {{QStringLiteral("EDIFICIO"), 1}, {QStringLiteral("NUMERO"), 7},
                                         {QStringLiteral("CODIGO"), QStringLiteral("CAJA")}, {QStringLiteral("NOMBRE"), QStringLiteral("Caja")}}));
    // The ledger's account code is typed in a box of its own (another than the rows typed hold).
    const auto tipear = [](QWidget &ventana) {
        if (auto *libro = qobject_cast<TFormContable *>(&ventana))
            libro->EditCod->setText(QStringLiteral("CAJA"));
    };
    LoVistoSinRespuesta visto;
    const QStringList ventanas = VentanasPorSuNombre();
    for (qsizetype i = GetParam(); i < ventanas.size(); i += Partes)
        RecorrerPorSuNombre(ventanas.at(i), quor.antes(),
                            [&](QWidget &w) { AgregarSinRespuesta(w, delServidor, respuestas, visto, tipear); });
    SCOPED_TRACE(visto.agregadas.join(u'\n').toStdString());
    EXPECT_EQ(visto.fallas.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Partes, FilasNuevasSinRespuesta, ::testing::Range(0, Partes));
