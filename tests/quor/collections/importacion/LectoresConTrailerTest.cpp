/*
 * Checks two kinds of file that close with a trailer: Plataforma de Pagos (mode 15), and the
 * Cámara La Plata layout, read in modes 16 and 17. In the first, the commission is the difference
 * between two amounts of the line; in the second, it is worked out from the test data. Both tests
 * compare the rows and then the labels, whose date comes from inside the file.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QByteArray PagoPDP(const QByteArray &neto)
{
    // Column 19 is the amount paid and column 41 the amount credited. The channel is padded with
    // blanks on the left, which the listed cell drops.
    return Linea(70, {{1, "5"}, {2, "0012"}, {6, "02"}, {8, "004"}, {11, "20120321"}, {19, "00000100000"}, {41, neto},
                      {52, "  CAJERO"}});
}

// A credit above the payment gives a negative commission: 1,000.00 - 1,010.00 = -10.00. It cancels
// the 10.00 of the other row, so the labels show 0.00 and a net equal to the total.
TEST(LecturaPlataformaDePagos, LaComisionEsLoQueLaRedNoAcredita)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(
        15,
        Archivo({PagoPDP("00000099000"), PagoPDP("00000101000"),
                 Linea(40, {{1, "9"}, {6, "20120322"}, {14, "000002"}, {20, "00000200000"}})}),
        q("/c/0001_RD1.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + QStringList({"1,000.00", "2", "", "10.00", "", "CAJERO"}));
    EXPECT_EQ(lista.filas[1].celdas, CeldasDeGarcia() + QStringList({"1,000.00", "2", "", "-10.00", "", "CAJERO"}));
    EXPECT_EQ(Etiquetas(lista), QStringList({"22/03/2012", "2", "$ 2,000.00", "$ 0.00", "$ 2,000.00"}));
    EXPECT_FALSE(lista.conComision);
}

// Owner 12004 pays 1,025.00 on 21/03/2012 against 1,000.00 due 10/03/2012.
const QByteArray ArchivoDeCamara =
    Archivo({Linea(40, {{1, "0"}, {29, "20120322"}}),
             Linea(70, {{1, "20120321"}, {9, "000000000102500"}, {29, "0012"}, {33, "0004"}, {48, "00100000"},
                        {56, "12070"}, {61, "002500"}, {67, "10"}}),
             Linea(40, {{1, "9"}, {11, "000001"}, {25, "0000102500"}})});

// The surcharge is 1,025.00 - 1,000.00 = 25.00. The 11 days run from 10/03 to the payment on
// 21/03; they are not the 10 written at column 67. The commission is 2 %, 20.50.
TEST(LecturaCamaraLaPlata, BancoMacroListaLasMismasFilasConElExcesoComoRecargo)
{
    for (const int modo : {16, 17}) {
        SCOPED_TRACE(modo);
        ConsultasDePrueba datos = ConsultasConComision();
        const ListaDeCobranza lista = LeerArchivoDeCobranza(modo, ArchivoDeCamara, q("/c/CAMARA.txt"), datos);
        ASSERT_EQ(lista.filas.size(), 1);
        EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
        EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + QStringList({"1,025.00", "25.00", "11", "20.50"}));
        EXPECT_EQ(Etiquetas(lista), QStringList({"22/03/2012", "1", "$ 1,025.00", "$ 20.50", "$ 1,004.50"}));
        EXPECT_TRUE(lista.conComision);
    }
}

} // namespace
