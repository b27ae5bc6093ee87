/*
 * Pins two rules on the caretakers' tables: which code a new task gets, and what the answer typed
 * as a caretaker's new code leads to, with his pay slips following him.
 */
#include "quor/registers/encargados/ReglasEncargados.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

using ReglasEncargados = DatosDeSueldos;

TEST_F(ReglasEncargados, LaPrimeraTareaPropiaEs100YLaSiguiente101)
{
    EXPECT_EQ(CodigoNuevaTarea(*dm.Tareas), 100);
    ASSERT_TRUE(dm.Tareas->append());
    Poner(dm.Tareas, "CODIGO", 100);
    ASSERT_TRUE(dm.Tareas->post());
    EXPECT_EQ(CodigoNuevaTarea(*dm.Tareas), 101);
}

TEST_F(ReglasEncargados, ElCodigoNuevoSeValidaYLlevaConsigoLosRecibos)
{
    FiltrarSueldos(dm, 1);
    CrearRecibo(dm, 1, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    encargado(QStringLiteral("Pérez, Ana"));
    ASSERT_TRUE(dm.Encargados->locate(QStringLiteral("CODIGO"), {1}));
    // The answers run in this order on the current caretaker, code 1: the first four must leave it
    // at 1, so "15", which changes it, comes last.
    const std::pair<const char *, CambioDeCodigo> casos[] = {
        {"1", CambioDeCodigo::SinCambio}, {"x", CambioDeCodigo::Invalido}, {"0", CambioDeCodigo::Invalido},
        {"2", CambioDeCodigo::EnUso}, {"15", CambioDeCodigo::Cambiado}};
    for (const auto &[respuesta, resultado] : casos)
        EXPECT_EQ(CambiarCodigoEncargado(dm, QString::fromLatin1(respuesta)), resultado) << respuesta;
    EXPECT_EQ(Valor(dm.Encargados, "CODIGO").toInt(), 15);
    FiltrarSueldos(dm, 15);
    EXPECT_EQ(dm.Sueldos->recordCount(), 1);
}
