/*
 * Checks that mode 6 cuts the paid slip's code out of several line layouts. Three builders write
 * the same slip and payment day at different columns and lengths, and the parameterised test
 * expects the same owner cells from all of them. A separate test mixes one good line with others
 * that fit no layout.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 12004, paid 21/03/2012; due 1,000.00 on 10/03/2012 (12070) and 1,050.00 on 20/03/2012.
QByteArray Corto(const QByteArray &importe)
{
    // Here each due date comes before its amount; in the long layout the amount comes first.
    return Linea(82, {{1, "610"}, {15, "012"}, {18, "004"}, {24, "12070"}, {29, "100000"}, {35, "12080"},
                      {40, "105000"}, {67, "20120321"}, {75, importe}});
}
QByteArray Largo(const QByteArray &importe)
{
    return Linea(148, {{1, "610"}, {15, "012"}, {18, "004"}, {24, "100000"}, {30, "12070"}, {35, "105000"},
                       {41, "12080"}, {67, "20120321"}, {75, importe}});
}
QByteArray Segundo(const QList<CampoDeLinea> &codigo)
{
    // The code fields are left to the caller because their columns and widths vary: building and
    // owner take three digits at 15 and 18, or four at 12 and 16.
    return Linea(122, QList<CampoDeLinea>{{24, "100000"}, {30, "12070"}, {35, "105000"}, {41, "12080"},
                                          {61, "20120321"}, {75, "00105000"}} +
                          codigo);
}

struct Caso {
    const char *nombre;
    QByteArray linea;
    QStringList celdas; // amount, surcharge, days
};

class LecturaBAPRO : public ::testing::TestWithParam<Caso>
{
};

TEST_P(LecturaBAPRO, CortaElCodigoPagadoDeCadaDiseno)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista =
        LeerArchivoDeCobranza(6, Archivo({GetParam().linea}), q("/datos/BAPRO20120315.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + GetParam().celdas);
    // The list's date comes from the file name, the row's from the line.
    EXPECT_EQ(lista.fecha, q("15/03/2012"));
    EXPECT_FALSE(lista.conComision);
}

// Paying 1,050.00 matches the second due amount, so the surcharge is 1,050.00 - 1,000.00 and the
// days are the 10 between the due dates, not the 11 up to the payment. 1,040.00 matches neither
// amount, and both cells stay empty.
INSTANTIATE_TEST_SUITE_P(
    Disenos, LecturaBAPRO,
    ::testing::Values(Caso{"CortoAlSegundoVencimiento", Corto("00105000"), {"1,050.00", "50.00", "10"}},
                      Caso{"CortoConOtroImporteSinRecargo", Corto("00104000"), {"1,040.00", "", ""}},
                      Caso{"Largo", Largo("00105000"), {"1,050.00", "50.00", "10"}},
                      Caso{"Segundo", Segundo({{1, "6100"}, {15, "012"}, {18, "004"}}), {"1,050.00", "50.00", "10"}},
                      Caso{"Segundo8372ConEdificioYPropietarioDeCuatro",
                           Segundo({{1, "8372"}, {12, "0012"}, {16, "0004"}}), {"1,050.00", "50.00", "10"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(LecturaBAPROArchivo, SoloLeeLasLineasDeUnDisenoConocido)
{
    ConsultasDePrueba datos;
    QByteArray ajena = Corto("00105000");
    // Turns the leading "610" into "611", with the length unchanged.
    ajena[2] = '1';
    QByteArray conBlancos = Segundo({{15, "012"}, {18, "004"}});
    conBlancos[55] = '0';
    const ListaDeCobranza lista = LeerArchivoDeCobranza(
        6, Archivo({ajena, Corto("00105000"), Corto("00104000") + ' ', conBlancos}), q("BAPRO20120315.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 1);
    // Skipped lines still count towards a row's line number.
    EXPECT_EQ(lista.filas[0].linea, 2);
    EXPECT_EQ(Etiquetas(lista), QStringList({"15/03/2012", "1", "$ 1,050.00", "", ""}));
}

} // namespace
