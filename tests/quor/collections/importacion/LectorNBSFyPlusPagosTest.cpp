/*
 * Checks two layouts that share the DATOS, HEADER and TRAILER records: NBSF (mode 11) and Plus
 * Pagos (mode 18). The parameterised test reads header, payment and trailer with a given
 * commission rate and follows that rate into the surcharge cell, the commission cell and the
 * labels. Two NBSF tests then cover a file without a trailer and a building code that is not a
 * number.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 12004 pays 1,100.00 on 21/03/2012: 1,000.00 due 10/03/2012 and a surcharge of 100.00
// from 15/03/2012 (NBSF writes that date 2075).
QByteArray DatosNBSF(const QByteArray &edificio = "0012")
{
    // 2075 is the last digit of the year and day 75, 15/03/2012. The field at 206 is the surcharge
    // alone, not the second amount.
    return Linea(240, {{1, "DATOS"}, {78, "00000110000"}, {176, edificio}, {180, "0004"}, {190, "12070"},
                       {195, "0100000"}, {202, "2075"}, {206, "010000"}, {225, "120321"}});
}

QByteArray DatosPlusPagos()
{
    // Each due date is year and day of the year followed by one more digit: 12070 and 12075, each
    // with a 9 after it. The 5 days expected come from the first five digits.
    return Linea(240, {{1, "DATOS"}, {59, "012"}, {62, "004"}, {78, "00000110000"}, {187, "120709"},
                       {193, "0100000"}, {200, "120759"}, {206, "0010000"}, {225, "120321"}});
}

const QByteArray Cabecera = Linea(20, {{1, "HEADER"}, {10, "20120322"}});
const QByteArray Cola = Linea(40, {{1, "TRAILER"}, {16, "0000000110000"}, {29, "00000001"}});

struct Caso {
    const char *nombre;
    int modo;
    QByteArray datos;
    double porcentaje;
    QStringList celdas; // amount, surcharge, days, an empty cell, commission
};

class LecturaDatosYTrailer : public ::testing::TestWithParam<Caso>
{
};

// At 2 %, 1,100.00 pays a commission of 22.00, and the surcharge of 100.00 is listed as 100.00 -
// 2.00 = 98.00. At 0 % it stays at 100.00 and the net label equals the total.
TEST_P(LecturaDatosYTrailer, ElRecargoCobradoPierdeLaComisionDeLaRed)
{
    ConsultasDePrueba datos = ConsultasConComision();
    // The rate is changed before reading because the commission is worked out from these data; the
    // line does not carry it.
    datos.tipos[7].comision = GetParam().porcentaje;
    const ListaDeCobranza lista =
        LeerArchivoDeCobranza(GetParam().modo, Archivo({Cabecera, GetParam().datos, Cola}), q("/c/COBROS"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + GetParam().celdas);
    const QString comision = GetParam().celdas.last();
    EXPECT_EQ(Etiquetas(lista), QStringList({"22/03/2012", "1", "$ 1,100.00", "$ " + comision,
                                             "$ " + (comision == "22.00" ? q("1,078.00") : q("1,100.00"))}));
    EXPECT_EQ(lista.conComision, GetParam().porcentaje != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaDatosYTrailer,
    ::testing::Values(Caso{"NBSFConDosPorCiento", 11, DatosNBSF(), 2, {"1,100.00", "98.00", "5", "", "22.00"}},
                      Caso{"NBSFSinPorcentaje", 11, DatosNBSF(), 0, {"1,100.00", "100.00", "5", "", "0.00"}},
                      Caso{"PlusPagosConDosPorCiento", 18, DatosPlusPagos(), 2, {"1,100.00", "98.00", "5", "", "22.00"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The name "C.dat" gives no date either, so the first label is empty.
TEST(LecturaNBSF, SinTrailerCantidadYTotalSonLosListados)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(11, Archivo({DatosNBSF()}), q("C.dat"), datos);
    EXPECT_EQ(Etiquetas(lista), QStringList({"", "1", "$ 1,100.00", "$ 22.00", "$ 1,078.00"}));
    EXPECT_TRUE(lista.aceptable);
}

TEST(LecturaNBSF, UnEdificioQueNoEsNumeroDetieneLaLectura)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista =
        LeerArchivoDeCobranza(11, Archivo({Cabecera, DatosNBSF(), DatosNBSF("00a2")}), q("C.dat"), datos);
    EXPECT_TRUE(SeDetuvo(lista, 3, q("00a2")));
    EXPECT_EQ(lista.filas.size(), 1);
}

} // namespace
