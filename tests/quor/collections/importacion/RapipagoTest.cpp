/*
 * Checks how LeerArchivoDeCobranza reads mode 4, where one file may mix three line layouts. PagoA
 * builds the first layout in its two variants, and the parameterized test reads each one alone.
 * The last test joins all three layouts with their headers and checks the rows, the totals and
 * which date the list takes.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <gtest/gtest.h>

namespace {

// A layout-A payment of 1,250.00 on 15/03/2012 of a slip of 1,200.00 due 10/03/2012 (12070)
// with 50.00 more 10 days later. Between its blanks the line is 69 characters long and has
// the paid code from 29; otherwise the code starts at 27.
QByteArray PagoA(bool sesentaYNueve, const QByteArray &importe = "000000000125000")
{
    // The shorter start moves every field from the code onwards two places left. The last field
    // then grows from one to five characters, so the line ends at 71 instead of 69 and its length
    // tells the variants apart.
    const int d = sesentaYNueve ? 0 : -2;
    return Linea(73, {{1, "20120315"}, {9, importe}, {29 + d, "0012"}, {33 + d, "0004"}, {48 + d, "00120000"},
                      {56 + d, "12070"}, {61 + d, "005000"}, {67 + d, "10"}, {69 + d, sesentaYNueve ? "0" : "00000"}});
}

struct CasoA {
    const char *nombre;
    QByteArray linea;
    QStringList celdas;
};

class PagoRapipagoA : public ::testing::TestWithParam<CasoA>
{
};

TEST_P(PagoRapipagoA, LeeElCodigoDondeLoPoneElLargoDeLaLinea)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(4, Archivo({GetParam().linea}), QStringLiteral("RP.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].fecha, QStringLiteral("15/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, GetParam().celdas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoRapipagoA,
    ::testing::Values(CasoA{"SesentaYNueveDesde29", PagoA(true), CeldasDeGarcia() + QStringList{"1,250.00", "50.00", "10", "25.00"}},
                      CasoA{"OtroLargoDesde27", PagoA(false), CeldasDeGarcia() + QStringList{"1,250.00", "50.00", "10", "25.00"}},
                      CasoA{"SinElSegundoImporteNoHayRecargo", PagoA(true, "000000000124000"),
                            CeldasDeGarcia() + QStringList{"1,240.00", "", "", "24.80"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(ArchivoRapipago, MezclaLosTresFormatosYTomaLaFechaDelUltimoEncabezado)
{
    const QByteArray encabezadoA = Linea(73, {{1, "00000000"}, {29, "20120311"}});
    const QByteArray pagoB = Linea(60, {{1, "306"}, {26, "0012"}, {30, "0004"}, {45, "00050000"}, {53, "20120314"}});
    const QByteArray encabezadoC = Linea(40, {{1, "H"}, {19, "20120312"}});
    const QByteArray pagoC = Linea(110, {{1, "D"}, {24, "20120313"}, {32, "0013"}, {36, "0001"}, {101, "0000030000"}});
    ConsultasDePrueba datos = ConsultasConComision();
    const QString nombre = QStringLiteral("/cobranzas/PAGOS20120315.txt");

    ListaDeCobranza lista = LeerArchivoDeCobranza(4, Archivo({encabezadoA, PagoA(true), pagoB, encabezadoC, pagoC}), nombre, datos);
    ASSERT_EQ(lista.filas.size(), 3);
    EXPECT_EQ(lista.filas[1].fecha, QStringLiteral("14/03/2012"));
    EXPECT_EQ(lista.filas[1].celdas, CeldasDeGarcia() + QStringList{"500.00"});
    EXPECT_EQ(lista.filas[2].fecha, QStringLiteral("13/03/2012"));
    // Owner 13001 gets a row with the cells after the code empty, and the payment still counts:
    // 1,250.00 + 500.00 + 300.00 = 2,050.00.
    EXPECT_EQ(lista.filas[2].celdas, (QStringList{"13001", "", "", "300.00"}));
    EXPECT_EQ((QStringList{lista.fecha, lista.registros, lista.total, lista.comision, lista.neto}),
              (QStringList{"12/03/2012", "3", "$ 2,050.00", "", ""}));

    // Without the later header the list takes the date in the file name, 15/03/2012, and not the
    // 11/03/2012 of the first header.
    lista = LeerArchivoDeCobranza(4, Archivo({encabezadoA, pagoB}), nombre, datos);
    EXPECT_EQ(lista.fecha, QStringLiteral("15/03/2012"));
}

} // namespace
