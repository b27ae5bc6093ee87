#include "quor/foundation/utiles/TDiccio.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

TEST(TDiccio, FindsATablesFieldsWithoutRegardToCaseAndAmountsPaddedToTen)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table *saldos = carpeta.dm().Saldos;
    ASSERT_TRUE(saldos->findKey({5001, 0}));
    ASSERT_TRUE(saldos->edit());
    saldos->fieldByName("SALDO_E")->setValue(1234.5);
    ASSERT_TRUE(saldos->post());

    TDiccio diccio;
    diccio.AgregarTabla(*saldos);
    EXPECT_EQ(diccio.Valor("saldos.saldo_e"), "  1,234.50");
    EXPECT_EQ(diccio.Valor("SALDOS.DESCRIPCIO"), "Expensas comunes");
    ASSERT_TRUE(saldos->edit());
    saldos->fieldByName("SALDO_E")->setValue(99.0);
    ASSERT_TRUE(saldos->post());
    EXPECT_EQ(diccio.Valor("SALDOS.SALDO_E"), "  1,234.50") << "the row as it was when added";
}

TEST(TDiccio, AddedNamesComeFirstThenTheExactBuiltIns)
{
    TDiccio diccio;
    EXPECT_EQ(diccio.Valor("fecha"), "");
    EXPECT_EQ(diccio.Valor("FECHA"), FechaCorta(sys::Clock::today()));
    EXPECT_EQ(diccio.Valor("FECHA_COMPLETA"), FechaTexto(1, sys::Clock::today()));
    EXPECT_EQ(diccio.Valor("AÑO"), AnioTexto(sys::Clock::today()));
    EXPECT_EQ(diccio.Valor("OTRA"), "");

    diccio.Agregar("Vencimiento", "10/04/2026");
    diccio.Agregar("VENCIMIENTO", "otra");
    diccio.Agregar("fecha", "la nuestra");
    EXPECT_EQ(diccio.Valor("vencimiento"), "10/04/2026");
    EXPECT_EQ(diccio.Valor("FECHA"), "la nuestra");
    diccio.Limpiar();
    EXPECT_TRUE(diccio.Claves.isEmpty());
    EXPECT_TRUE(diccio.Valores.isEmpty());
}

TEST(TextoEntre, GivesTheFirstPairOrNothing)
{
    const struct {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"Señor {PROPIETARIOS.NOMBRE}:", "PROPIETARIOS.NOMBRE"},
        {"a}b{c}", ""},
        {"sin llaves", ""},
        {"{abierta", ""},
        {"{}", ""},
        {"{A} y {B}", "A"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextoEntre(QString::fromUtf8(c.texto), "{", "}"), QString::fromUtf8(c.esperado)) << c.texto;
}
