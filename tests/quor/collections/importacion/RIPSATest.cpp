/*
 * Feeds made-up collection files to LeerArchivoDeCobranza in mode 3 and checks the list that comes
 * back. Linea puts texts at given positions of a line, and each case joins such lines into a file.
 * Every case must yield the same two payment rows, so the cases differ just in the labels that a
 * trailer may replace.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <gtest/gtest.h>

namespace {

// A long-layout payment of 1,250.00 by owner 12004 on 14/03/2012.
const QByteArray Larga = Linea(147, {{1, "1"}, {14, "0012"}, {18, "004"}, {67, "20120314"}, {75, "0125000"}});
// A short-layout payment of 500.00 at terminal "T01" at 09:30 on 13/03/2012.
const QByteArray Corta = Linea(60, {{1, "5"}, {15, "0012"}, {19, "0004"}, {23, "0000050000"}, {33, "T01"}, {39, "20120313"}, {47, "0930"}});

// The total is in cents: "123456" reads as 1,234.56. Both figures are passed as text so that a
// case can put a letter among the digits.
QByteArray Trailer(const QByteArray &cantidad, const QByteArray &total)
{
    return Linea(40, {{1, "9"}, {2, "20120316"}, {10, cantidad}, {23, total}});
}

struct CasoDeRIPSA {
    const char *nombre;
    QList<QByteArray> lineas;
    QStringList rotulos; // date, count, total, commission, net
};

class ArchivoRIPSA : public ::testing::TestWithParam<CasoDeRIPSA>
{
};

TEST_P(ArchivoRIPSA, CuentaLosPagosListadosSalvoQueElTrailerDigaOtraCosa)
{
    const CasoDeRIPSA &caso = GetParam();
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(3, Archivo(caso.lineas), QStringLiteral("C:/Cobranzas/RI120315.txt"), datos);
    EXPECT_EQ((QStringList{lista.fecha, lista.registros, lista.total, lista.comision, lista.neto}), caso.rotulos);
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_EQ(lista.filas[0].fecha, QStringLiteral("14/03/2012"));
    // The long layout yields no terminal and no time, which leaves an empty cell and a bare colon.
    EXPECT_EQ(lista.filas[0].celdas, (CeldasDeGarcia() + QStringList{"1,250.00", "", ":", "25.00"}));
    EXPECT_EQ(lista.filas[1].fecha, QStringLiteral("13/03/2012"));
    EXPECT_EQ(lista.filas[1].celdas, (CeldasDeGarcia() + QStringList{"500.00", "T01", "09:30", "15.00"}));
    EXPECT_TRUE(lista.conComision);
}

// Commission is the sum of the rows, 25.00 + 15.00 = 40.00, even when the trailer sets the total:
// 1,234.56 - 40.00 = 1,194.56. Unreadable figures become -1, so the net is -1.00 - 40.00 = -41.00,
// while the trailer's date still counts. A type 1 line of 146 characters, one short of Larga, is
// no payment.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoRIPSA,
    ::testing::Values(
        CasoDeRIPSA{"SinTrailerLaFechaDelNombre", {Larga, Corta}, {"15/03/2012", "2", "$ 1,750.00", "$ 40.00", "$ 1,710.00"}},
        CasoDeRIPSA{"ElTrailerReemplaza", {Larga, Corta, Trailer("0000005", "123456")},
                    {"16/03/2012", "5", "$ 1,234.56", "$ 40.00", "$ 1,194.56"}},
        CasoDeRIPSA{"UnPagoDespuesDelTrailerNoCambiaSusCifras", {Trailer("0000005", "123456"), Larga, Corta},
                    {"16/03/2012", "5", "$ 1,234.56", "$ 40.00", "$ 1,194.56"}},
        CasoDeRIPSA{"TrailerIlegible", {Larga, Corta, Trailer("00000x5", "12x456")},
                    {"16/03/2012", "-1", "$ -1.00", "$ 40.00", "$ -41.00"}},
        CasoDeRIPSA{"LineasQueNoSonPagos", {Linea(146, {{1, "1"}, {14, "0012"}}), Larga, Linea(14, {{1, "5"}}), Corta},
                    {"15/03/2012", "2", "$ 1,750.00", "$ 40.00", "$ 1,710.00"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
