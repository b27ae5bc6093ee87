/*
 * Checks how collection files with 98-character lines are read, above all how a payment's
 * surcharge and days follow from its indicator, the due dates and the owner's slip. Datos supplies
 * the sheets and slips and Pago builds a payment line; the tests hand both to
 * LeerArchivoDeCobranza with code 5 and compare the rows and labels that come back.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

const QDate Vence(2012, 3, 10), Vence2(2012, 3, 20);

// Building 12's last liquidated sheet of account 0 is due 10/03/2012 and 20/03/2012; owner
// 12004's slip has 1,200.00 (1,210.00 rounded), 100.00 of it interest and 300.00 previous debt.
// Building 14 rounds its slips; building 13 has liquidated no sheet.
ConsultasDePrueba Datos()
{
    ConsultasDePrueba c = ConsultasConComision();
    c.edificios[14] = {7, 3, true};
    for (int edificio : {12, 14}) {
        c.ultimasHojas[{edificio, 0}] = {Vence, Vence2};
        // The key is the building times 1000 plus the owner's number, 12004 and 14004, which is
        // what the "0012" or "0014" and "0004" fields of Pago add up to.
        c.liquidados[{edificio * 1000 + 4, Vence}] = {1200, 1210, 100, 300};
    }
    return c;
}

QByteArray Pago(const char *indicador, const QByteArray &importe, const QByteArray &fecha, const QByteArray &edificio = "0012")
{
    return Linea(98, {{1, "1"}, {9, indicador}, {14, edificio}, {18, "0004"}, {29, importe}, {41, fecha}});
}

struct CasoDeLink {
    const char *nombre;
    QByteArray linea;
    QStringList recargoYDias;
};

class PagoLinkPagos : public ::testing::TestWithParam<CasoDeLink>
{
};

TEST_P(PagoLinkPagos, ElRecargoDependeDelIndicadorYDelVencimiento)
{
    ConsultasDePrueba datos = Datos();
    // Today must be fixed before the read, because a payment with an unreadable date takes
    // today's, here 15 days after the first due date.
    const sys::Clock::Override hoy(QDate(2012, 3, 25));
    const ListaDeCobranza lista = LeerArchivoDeCobranza(5, Archivo({GetParam().linea}), QStringLiteral("LINK.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].celdas.mid(4, 2), GetParam().recargoYDias);
}

// Indicator 1 charges what exceeds the month's expense, 1,200 - 100 - 300 = 800, so 1,000 leaves
// 200. Indicator 2 charges what exceeds the slip: 1,250 - 1,200 = 50, or 1,250 - 1,210 = 40 where
// slips are rounded. Both show 10 days, the gap between the two due dates, although the payment
// came 5 days after the first; indicator 3 counts the real days late.
INSTANTIATE_TEST_SUITE_P(
    Casos, PagoLinkPagos,
    ::testing::Values(
        CasoDeLink{"InteresPorQuinceDiasDeAtraso", Pago("3", "000000100000", "20120325"), {"15.00", "15"}},
        CasoDeLink{"EnElVencimientoNada", Pago("3", "000000100000", "20120310"), {"", ""}},
        CasoDeLink{"FechaIlegibleEsHoy", Pago("3", "000000100000", "2012ab25"), {"15.00", "15"}},
        CasoDeLink{"LoQueExcedeLaExpensaDelMes", Pago("1", "000000100000", "20120315"), {"200.00", "10"}},
        CasoDeLink{"SinExcederLaExpensaNada", Pago("1", "000000070000", "20120315"), {"", ""}},
        CasoDeLink{"LoQueExcedeLaBoleta", Pago("2", "000000125000", "20120315"), {"50.00", "10"}},
        CasoDeLink{"LoQueExcedeLaBoletaRedondeada", Pago("2", "000000125000", "20120315", "0014"), {"40.00", "10"}},
        CasoDeLink{"SinHojaLiquidadaNoHayAtraso", Pago("1", "000000100000", "20120315", "0013"), {"", ""}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(ArchivoLinkPagos, SoloLeeLineasDeNoventaYOchoCaracteres)
{
    ConsultasDePrueba datos = Datos();
    const QByteArray pago = Pago("3", "000000100000", "20120325");
    const QByteArray archivo = Archivo({Linea(98, {{1, "0"}, {5, "20120326"}}), pago, pago + "0", pago.chopped(1), pago});
    const ListaDeCobranza lista = LeerArchivoDeCobranza(5, archivo, QStringLiteral("LINK.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_EQ(lista.filas[0].fecha, QStringLiteral("25/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, (CeldasDeGarcia() + QStringList{"1,000.00", "15.00", "15", "15.00"}));
    EXPECT_EQ(lista.filas[1].linea, 5);
    EXPECT_EQ((QStringList{lista.fecha, lista.registros, lista.total, lista.comision, lista.neto}),
              (QStringList{"26/03/2012", "2", "$ 2,000.00", "", ""}));
}

} // namespace
