/*
 * Checks CUCEI files (mode 8), whose payments may be followed by a trailer with a count and a
 * total. Pago and Trailer build the lines and Leer reads them under a name that gives no date. The
 * tests fix where the labels come from, when the list may be applied and what an unreadable
 * trailer does.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 12004; due 1,000.00 on 10/03/2012 and 1,050.00 on 20/03/2012; paid 21/03/2012.
QByteArray Pago(const QByteArray &importe)
{
    return Linea(70, {{1, "5"}, {9, "0012"}, {13, "0004"}, {17, "00100000"}, {25, "12070"}, {30, "00105000"},
                      {38, "12080"}, {44, "20120321"}, {56, importe}});
}

QByteArray Trailer(const QByteArray &cantidad, const QByteArray &total)
{
    // The count takes six digits and the total eight, in cents: 00209000 is 1,050.00 + 1,040.00 =
    // 2,090.00.
    return Linea(20, {{1, "9"}, {2, cantidad}, {8, total}});
}

ListaDeCobranza Leer(const QList<QByteArray> &lineas)
{
    ConsultasDePrueba datos = ConsultasConComision();
    return LeerArchivoDeCobranza(8, Archivo(lineas), q("/c/COBROS.171"), datos);
}

TEST(LecturaCUCEI, ElTrailerDaCantidadYTotal)
{
    const ListaDeCobranza lista = Leer({Pago("00105000"), Pago("00104000"), Trailer("000002", "00209000")});
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + QStringList({"1,050.00", "50.00", "10"}));
    // 1,040.00 is not the second due amount, so it gets no surcharge although it was paid after
    // both dates.
    EXPECT_EQ(lista.filas[1].celdas, CeldasDeGarcia() + QStringList({"1,040.00", "", ""}));
    EXPECT_EQ(Etiquetas(lista), QStringList({"", "2", "$ 2,090.00", "", ""}));
    EXPECT_TRUE(lista.aceptable);
}

// The count shown is the trailer's if there is one, otherwise the number of rows. Zero blocks
// applying even with a payment listed, and a trailer count of 1 allows it with none.
TEST(LecturaCUCEI, LaCantidadMostradaDecideSiSePuedeAplicar)
{
    EXPECT_FALSE(Leer({Pago("00105000"), Trailer("000000", "00000000")}).aceptable);
    EXPECT_TRUE(Leer({Trailer("000001", "00105000")}).aceptable);
    EXPECT_TRUE(Leer({Pago("00105000")}).aceptable);
}

TEST(LecturaCUCEI, UnTrailerIlegibleDetieneLaLecturaNombrandoSuLinea)
{
    for (const auto &[cantidad, total, ilegible] : {std::tuple{"12a   ", "00105000", "12a   "},
                                                    std::tuple{"000001", "0010x000", "0010x000"}}) {
        EXPECT_TRUE(SeDetuvo(Leer({Pago("00105000"), Trailer(cantidad, total)}), 2, q(ilegible)));
    }
}

} // namespace
