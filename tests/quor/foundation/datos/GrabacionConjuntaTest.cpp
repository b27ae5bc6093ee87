#include "quor/foundation/datos/GrabacionConjunta.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "quor/foundation/datos/TDM1.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LostCommitAnswer.h"
#include "tests/OtraSesion.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

int Contar(TDM1 &dm, const QString &sql)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(sql);
    EXPECT_TRUE(consulta.open()) << consulta.lastError().message.toStdString();
    return consulta.value(0).toInt();
}

// The companion of a rubro in these cases: currency 7, "Dólar".
bool AgregarDivisa(TDM1 &dm, db::Error &error)
{
    db::Table &divisas = *dm.Divisas;
    const bool hecho = divisas.append() && divisas.fieldByName(q("CODIGO"))->setValue(7)
                       && divisas.fieldByName(q("DESCRIPCIO"))->setValue(q("Dólar")) && divisas.post();
    if (!hecho)
        error = divisas.lastError();
    return hecho;
}

} // namespace

// A row and the rows that belong with it stand together or not at all; what failed, the row is
// back as the user typed it, new or changed, and the message says that nothing was stored.
TEST(GrabacionConjunta, ARowAndItsCompanionsStandTogetherOrTheRowIsBackAsTyped)
{
    enum class Falla { Companera, Confirmacion };
    const struct {
        const char *nombre;
        bool nueva;
        Falla falla;
        QString mensaje;
    } casos[] = {
        {"new row, companion refused", true, Falla::Companera,
         q("No se pudo guardar el rubro con su divisa; no se guardó ningún cambio.\rNo hay lugar en el disco.\r"
           "Lo ingresado sigue en pantalla.")},
        {"changed row, companion refused", false, Falla::Companera,
         q("No se pudo guardar el rubro con su divisa; no se guardó ningún cambio.\rNo hay lugar en el disco.\r"
           "Lo ingresado sigue en pantalla.")},
        {"new row, commit failed", true, Falla::Confirmacion,
         q("No se pudo guardar el rubro con su divisa.\rNo se pudo confirmar la operación en el archivo de datos.\r"
           "Lo ingresado sigue en pantalla.")},
        {"changed row, commit failed", false, Falla::Confirmacion,
         q("No se pudo guardar el rubro con su divisa.\rNo se pudo confirmar la operación en el archivo de datos.\r"
           "Lo ingresado sigue en pantalla.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaDePrueba carpeta;
        TDM1 &dm = carpeta.dm();
        db::Table &rubros = *dm.Rubros;
        ASSERT_TRUE(rubros.append() && rubros.fieldByName(q("CODIGO"))->setValue(40)
                    && rubros.fieldByName(q("DESCRIPCION"))->setValue(q("Varios")) && rubros.post());
        ASSERT_TRUE(c.nueva ? rubros.append() && rubros.fieldByName(q("CODIGO"))->setValue(41) : rubros.edit());
        rubros.fieldByName(q("DESCRIPCION"))->setValue(q("Limpieza"));
        const db::Table::State estado = rubros.state();

        bool fallar = true;
        dm.Database1->setFailureHook([&](db::Database::FailurePoint punto) {
            return fallar && c.falla == Falla::Confirmacion && punto == db::Database::FailurePoint::Commit;
        });
        const auto divisa = [&](db::Error &error) {
            if (!AgregarDivisa(dm, error))
                return false;
            if (fallar && c.falla == Falla::Companera) {
                error = {db::ErrorKind::Io, q("No hay lugar en el disco.")};
                return false;
            }
            return true;
        };
        db::Error error;
        EXPECT_FALSE(GrabarConSusFilas(rubros, q("el rubro con su divisa"), divisa, error));
        EXPECT_EQ(error.message, c.mensaje);
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Rubros WHERE DESCRIPCION = 'Limpieza'")), 0);
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Rubros WHERE DESCRIPCION = 'Varios'")), 1);
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Divisas")), 0);
        EXPECT_EQ(rubros.state(), estado);
        EXPECT_EQ(rubros.fieldByName(q("DESCRIPCION"))->asString(), q("Limpieza"));

        // Accepted again once the fault is gone, each row is stored once.
        fallar = false;
        EXPECT_TRUE(GrabarConSusFilas(rubros, q("el rubro con su divisa"), divisa, error)) << error.message.toStdString();
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Rubros WHERE DESCRIPCION = 'Limpieza'")), 1);
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Rubros")), c.nueva ? 2 : 1);
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM Divisas")), 1);
        dm.Database1->setFailureHook({});
    }
}

// Owner 5001 of building 5 is being changed when another workstation changes it too, while the
// operation that posted it holds the row and fails. The row put back keeps what the other
// workstation stored in the fields left alone here; a field both changed is not overwritten: the
// next "Aceptar" is refused and what was typed stays.
TEST(GrabacionConjunta, ARowPutBackKeepsWhatAnotherWorkstationStoredMeanwhile)
{
    const struct {
        const char *nombre;
        const char *campo;
        QVariant tipeado;
        bool grabado;
        QString enPantalla; // EDIFICIO and NOMBRE once put back
        QString guardado;   // EDIFICIO and NOMBRE stored in the end
    } casos[] = {
        {"another field changed here", "NOMBRE", q("Gómez"), true, q("9 Gómez"), q("9 Gómez")},
        {"the same field changed here", "EDIFICIO", 7, false, q("7 Propietario 1"), q("9 Propietario 1")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
        TDM1 &dm = carpeta.dm();
        db::Table &propietarios = *dm.Propietarios;
        ASSERT_TRUE(propietarios.findKey({5001}));
        ASSERT_EQ(propietarios.fieldByName(q("NOMBRE"))->asString(), q("Propietario 1"));
        ASSERT_TRUE(propietarios.edit());
        ASSERT_TRUE(propietarios.fieldByName(q(c.campo))->setValue(c.tipeado));

        OtraSesion otra(carpeta.carpetaDatos());
        bool fallar = true;
        const auto saldos = [&](db::Error &error) {
            if (!fallar)
                return true;
            otra.enviar(q("UPDATE Propieta SET EDIFICIO = 9 WHERE COD = 5001"));
            error = {db::ErrorKind::Io, q("No hay lugar en el disco.")};
            return false;
        };
        // The other workstation's statement waited for the operation's lock; it is done once
        // the operation has rolled back, before the row is put back.
        const QMetaObject::Connection espera =
            QObject::connect(dm.Database1.get(), &db::Database::rolledBack, [&] { EXPECT_TRUE(otra.esperar()); });
        db::Error error;
        EXPECT_FALSE(GrabarConSusFilas(propietarios, q("el propietario con sus saldos"), saldos, error));
        QObject::disconnect(espera);
        EXPECT_EQ(error.message, q("No se pudo guardar el propietario con sus saldos; no se guardó ningún cambio.\r"
                                   "No hay lugar en el disco.\rLo ingresado sigue en pantalla."));
        const auto fila = [&propietarios] {
            return propietarios.fieldByName(q("EDIFICIO"))->asString() + u' ' + propietarios.fieldByName(q("NOMBRE"))->asString();
        };
        EXPECT_EQ(fila(), c.enPantalla);

        fallar = false;
        EXPECT_EQ(GrabarConSusFilas(propietarios, q("el propietario con sus saldos"), saldos, error), c.grabado)
            << error.message.toStdString();
        if (!c.grabado) {
            EXPECT_EQ(error.message, q("No se pudo guardar el propietario con sus saldos; no se guardó ningún cambio.\r"
                                       "El registro fue modificado por otro usuario\rLo ingresado sigue en pantalla."));
            EXPECT_EQ(propietarios.state(), db::Table::State::Edit);
            EXPECT_EQ(fila(), c.enPantalla);
        }
        db::Query guardado(dm.Database1);
        guardado.setSql(q("SELECT EDIFICIO, NOMBRE FROM Propieta WHERE COD = 5001"));
        ASSERT_TRUE(guardado.open()) << guardado.lastError().message.toStdString();
        EXPECT_EQ(guardado.value(0).toString() + u' ' + guardado.value(1).toString(), c.guardado);
        propietarios.cancel();
    }
}

// A change whose commit reached the server and whose answer was lost while the server went away
// is not told as not stored: the message says that it is not known yet, and never that the row
// is gone because it could not be read again.
TEST(GrabacionConjunta, ACommitWhoseAnswerWasLostIsToldAsNotKnownYet)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    db::Table &rubros = *dm.Rubros;
    ASSERT_TRUE(rubros.append() && rubros.fieldByName(q("CODIGO"))->setValue(40)
                && rubros.fieldByName(q("DESCRIPCION"))->setValue(q("Varios")) && rubros.post());
    ASSERT_TRUE(rubros.edit());
    rubros.fieldByName(q("DESCRIPCION"))->setValue(q("Limpieza"));

    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    auto &motor = static_cast<db::PostgresConnection &>(db::Statement::engine(*dm.Database1));
    bool cortar = true;
    motor.setCommitHook([&](db::PostgresConnection::CommitStage etapa) {
        if (!cortar || etapa != db::PostgresConnection::CommitStage::Sent)
            return;
        // The commit is on its way to the server, which stores it; its answer never comes back.
        cortar = false;
        servidor.allowConnections(false);
        EXPECT_TRUE(ServerSide::cutNetwork(motor.handle()));
    });
    db::Error error;
    EXPECT_FALSE(GrabarConSusFilas(rubros, q("el rubro"), [](db::Error &) { return true; }, error));
    EXPECT_TRUE(error.message.startsWith(q("No se sabe todavía si se guardó el rubro.\r"))) << error.message.toStdString();
    EXPECT_TRUE(error.message.contains(q("no se pudo saber si quedó guardada"))) << error.message.toStdString();
    EXPECT_FALSE(error.message.contains(q("No se pudo guardar"))) << error.message.toStdString();
    EXPECT_FALSE(error.message.contains(q("ya no existe"))) << error.message.toStdString();

    servidor.allowConnections(true);
    EXPECT_EQ(servidor.value("SELECT descripcion FROM rubros WHERE codigo = 40"), q("Limpieza"));
}

// A new row numbered N by its table's rule, whose number another workstation takes meanwhile and
// whose first save fails for another reason, is put back numbered again as any new row: the
// message tells the new number, and the next save stores it under that number (the number it
// was first given would be taken for one the user chose, and refused for ever as taken).
TEST(GrabacionConjunta, ANewRowPutBackIsNumberedAgainAndToldItsNewNumber)
{
    const struct {
        const char *nombre;
        db::Table *TDM1::*tabla;
        const char *campo;
        std::function<void(db::Table &)> tipear;
        const char *otraFila; // the other workstation's row, numbered %1
    } casos[] = {
        {"owner", &TDM1::Propietarios, "COD", [](db::Table &t) { t.fieldByName(q("NOMBRE"))->setValue(q("Ana Gomez")); },
         "INSERT INTO Propieta (COD, EDIFICIO, NOMBRE) VALUES (%1, 5, 'Otro')"},
        {"building", &TDM1::Edificios, "COD", [](db::Table &t) { t.fieldByName(q("NOMBRE"))->setValue(q("Ana Gomez")); },
         "INSERT INTO Edificio (COD, NOMBRE) VALUES (%1, 'Otro')"},
        {"ledger movement", &TDM1::Movimientos, "NroOp",
         [](db::Table &t) {
             t.fieldByName(q("Edificio"))->setValue(5);
             t.fieldByName(q("Cuenta"))->setValue(0);
             t.fieldByName(q("Detalle"))->setValue(q("Ana Gomez"));
             t.fieldByName(q("Haber"))->setValue(10.0);
         },
         "INSERT INTO Movimientos (NroOp, Edificio, Periodo, Cuenta, Detalle) VALUES (%1, 5, 1, 0, 'Otro')"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
        TDM1 &dm = carpeta.dm();
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        db::Table &tabla = *(dm.*c.tabla);
        ASSERT_TRUE(tabla.append());
        c.tipear(tabla);
        const qint64 dado = tabla.fieldByName(q(c.campo))->asInteger();

        OtraSesion otra(carpeta.carpetaDatos());
        otra.enviar(q(c.otraFila).arg(dado));
        ASSERT_TRUE(otra.esperar());
        bool fallar = true;
        const auto companera = [&fallar](db::Error &error) {
            if (fallar)
                error = {db::ErrorKind::Io, q("No hay lugar en el disco.")};
            return !fallar;
        };
        db::Error error;
        EXPECT_FALSE(GrabarConSusFilas(tabla, q("el registro"), companera, error));
        EXPECT_EQ(error.message, q("No se pudo guardar el registro; no se guardó ningún cambio.\rNo hay lugar en el disco.\r"
                                   "Lo ingresado sigue en pantalla.\rEl número %1 fue tomado mientras tanto por otro "
                                   "registro; este lleva ahora el número %2.")
                                     .arg(dado)
                                     .arg(dado + 1));
        EXPECT_EQ(tabla.state(), db::Table::State::Insert);
        EXPECT_EQ(tabla.fieldByName(q(c.campo))->asInteger(), dado + 1);

        fallar = false;
        EXPECT_TRUE(GrabarConSusFilas(tabla, q("el registro"), companera, error)) << error.message.toStdString();
        const QString donde = q("%1 = %2 and %3 = 'Ana Gomez'")
                                  .arg(q(c.campo), QString::number(dado + 1), q(c.tabla == &TDM1::Movimientos ? "Detalle" : "NOMBRE"));
        EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla.layout().name, donde)), 1);
    }
}

// A new row whose commit lost its answer while the server stayed away may be stored: what was
// typed stays on screen, with the number it was written with, whatever is tried while the server
// is away; once it answers, the outcome is told, the row stored is the one shown (never another
// workstation's row), or the one typed is stored by the next save: once, in every table that
// numbers its rows.
TEST(GrabacionConjunta, ANewRowWhoseCommitAnswerWasLostStaysTypedUntilTheServerTellsAndIsStoredOnce)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const struct {
        const char *nombre;
        db::Table *TDM1::*tabla;
        const char *campo;
        const char *detalle;
        std::function<void(db::Table &)> tipear;
    } tablas[] = {
        {"owner", &TDM1::Propietarios, "COD", "NOMBRE", [](db::Table &t) { t.fieldByName(q("NOMBRE"))->setValue(q("Ana Gomez")); }},
        {"building", &TDM1::Edificios, "COD", "NOMBRE", [](db::Table &t) { t.fieldByName(q("NOMBRE"))->setValue(q("Ana Gomez")); }},
        {"ledger movement", &TDM1::Movimientos, "NroOp", "Detalle",
         [](db::Table &t) {
             t.fieldByName(q("Edificio"))->setValue(5);
             t.fieldByName(q("Cuenta"))->setValue(0);
             t.fieldByName(q("Detalle"))->setValue(q("Ana Gomez"));
             t.fieldByName(q("Haber"))->setValue(10.0);
         }},
    };
    const auto sinCompaneras = [](db::Error &) { return true; };
    for (const auto &t : tablas) {
        for (const LostCommitOutcome &d : LostCommitOutcomes) {
            SCOPED_TRACE(std::string(t.nombre) + ", " + d.name);
            CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
            TDM1 &dm = carpeta.dm();
            ASSERT_TRUE(dm.Edificios->findKey({5}));
            db::Table &tabla = *(dm.*t.tabla);
            ASSERT_TRUE(tabla.append());
            t.tipear(tabla);
            const qint64 dado = tabla.fieldByName(q(t.campo))->asInteger();
            const QString tipeado = q("%1 = 'Ana Gomez'").arg(q(t.detalle));
            const auto enPantalla = [&] {
                return tabla.state() == db::Table::State::Insert && tabla.fieldByName(q(t.detalle))->asString() == q("Ana Gomez")
                    && tabla.fieldByName(q(t.campo))->asInteger() == dado;
            };

            ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
            ui::ScriptedAnswers respuestas;
            {
                LostCommitAnswer cortada(*dm.Database1, servidor, d.lostAt);
                db::Error error;
                EXPECT_FALSE(GrabarConSusFilas(tabla, q("el registro"), sinCompaneras, error));
                EXPECT_TRUE(error.message.startsWith(q("No se sabe todavía si se guardó el registro.\r"))) << error.message.toStdString();
                EXPECT_TRUE(error.message.endsWith(q("\rLo ingresado sigue en pantalla y no se guarda de nuevo hasta que el "
                                                     "servidor responda: entonces se sabrá si quedó guardado.")))
                    << error.message.toStdString();
                EXPECT_TRUE(enPantalla());
                // Saved again while the server is still away: nothing is written, what was typed stays.
                EXPECT_FALSE(GrabarConSusFilas(tabla, q("el registro"), sinCompaneras, error));
                EXPECT_TRUE(enPantalla()) << error.message.toStdString();
                EXPECT_TRUE(respuestas.messages().isEmpty());
                cortada.serverBack();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 60000));
            }
            ASSERT_EQ(respuestas.messages().size(), 1);
            if (d.stored) {
                EXPECT_EQ(respuestas.last().text, q("Lo ingresado sí quedó guardado (número %1).").arg(dado));
                EXPECT_EQ(tabla.state(), db::Table::State::Browse);
                EXPECT_EQ(tabla.fieldByName(q(t.campo))->asInteger(), dado);
                EXPECT_EQ(tabla.fieldByName(q(t.detalle))->asString(), q("Ana Gomez"));
            } else {
                EXPECT_EQ(respuestas.last().text, q("Lo ingresado no quedó guardado; sigue en pantalla para guardarlo."));
                EXPECT_TRUE(enPantalla());
                db::Error error;
                EXPECT_TRUE(GrabarConSusFilas(tabla, q("el registro"), sinCompaneras, error)) << error.message.toStdString();
                EXPECT_EQ(tabla.fieldByName(q(t.campo))->asInteger(), dado);
            }
            EXPECT_EQ(Contar(dm, q("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla.layout().name, tipeado)), 1);
            EXPECT_EQ(respuestas.messages().size(), 1);
        }
    }
}
