/*
 * Feeds BICA lines (mode 9) and Roela lines (mode 10) to LeerArchivoDeCobranza and checks the rows
 * and labels that come back. Six parameterised cases fix how close an amount must be to the second
 * due amount to be listed with a surcharge and its days. Two more tests cover a byte-order mark
 * before a payment and the file date held in a header record. The column numbers given to Linea
 * start at 1.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 12004, paid 21/03/2012: first due 1,000.00, a surcharge of 50.00 ten days later.
QByteArray PagoBICA(const QByteArray &importe)
{
    // 12070 is year 12 and day 70 of that year, 10/03/2012. The amounts are in cents, so the
    // second due amount is 1,000.00 + 50.00 = 1,050.00.
    return Linea(70, {{1, "20120321"}, {9, importe}, {27, "0012"}, {31, "0004"}, {46, "00100000"}, {54, "12070"},
                      {59, "005000"}, {65, "10"}});
}

// Roela's amounts are narrower: 100.00 due first, 105.00 ten days later.
QByteArray PagoRoela(const QByteArray &importe)
{
    // The due date is written year, month, day here, and the second amount stands whole at column
    // 69 instead of as a surcharge to add.
    return Linea(80, {{1, "20120321"}, {25, importe}, {46, "0012"}, {50, "0004"}, {54, "120310"}, {60, "0010000"},
                      {67, "10"}, {69, "0010500"}});
}

struct Caso {
    const char *nombre;
    int modo;
    QByteArray linea;
    QStringList celdas; // amount, surcharge, days, commission
};

class LecturaBICAyRoela : public ::testing::TestWithParam<Caso>
{
};

// 1,049.995 is half a cent short of 1,050.00 and keeps its surcharge; 1,049.99 is a whole cent
// short and loses it. Roela's 105.005 and 105.01 both show as 105.01, yet only the first has a
// surcharge, so the comparison has to use the unrounded amount.
TEST_P(LecturaBICAyRoela, MenosDeUnCentavoDelSegundoImporteEsPagoAlSegundoVencimiento)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista =
        LeerArchivoDeCobranza(GetParam().modo, Archivo({GetParam().linea}), q("/c/R21032012.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + GetParam().celdas);
    EXPECT_TRUE(lista.conComision);
}

// The amounts in the files are whole cents; half a cent comes as a fraction of a cent.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaBICAyRoela,
    ::testing::Values(Caso{"BICAExacto", 9, PagoBICA("000000000105000"), {"1,050.00", "50.00", "10", "21.00"}},
                      Caso{"BICAMedioCentavoMenos", 9, PagoBICA("0000000104999.5"), {"1,050.00", "50.00", "10", "21.00"}},
                      Caso{"BICAUnCentavoMenos", 9, PagoBICA("000000000104999"), {"1,049.99", "", "", "21.00"}},
                      Caso{"RoelaExacto", 10, PagoRoela("0010500"), {"105.00", "5.00", "10", "15.00"}},
                      Caso{"RoelaMedioCentavoMas", 10, PagoRoela("10500.5"), {"105.01", "5.00", "10", "15.00"}},
                      Caso{"RoelaUnCentavoMas", 10, PagoRoela("0010501"), {"105.01", "", "", "15.00"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(LecturaRoela, LaMarcaDeOrdenDeBytesNoCambiaLaPrimeraLinea)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(
        10, Archivo({"\xEF\xBB\xBF" + PagoRoela("0010500"), PagoRoela("0010500")}), q("/c/ROELA22032012.txt"), datos);
    // Left in place, the three bytes of the mark would shift the fields of the first line, and its
    // cells would differ from those of the second.
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_EQ(lista.filas[0].celdas, lista.filas[1].celdas);
    EXPECT_EQ(lista.fecha, q("22/03/2012"));
}

TEST(LecturaBICA, LaCabeceraDaLaFechaDelArchivo)
{
    ConsultasDePrueba datos = ConsultasConComision();
    // "B.txt" holds no date, so 22/03/2012 can only come from column 29 of the header.
    const ListaDeCobranza lista = LeerArchivoDeCobranza(
        9, Archivo({Linea(40, {{1, "11111111"}, {29, "20120322"}}), PagoBICA("000000000105000")}), q("B.txt"), datos);
    EXPECT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(Etiquetas(lista), QStringList({"22/03/2012", "1", "$ 1,050.00", "", ""}));
}

} // namespace
