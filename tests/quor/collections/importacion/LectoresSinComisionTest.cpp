/*
 * Checks Supervielle (mode 12) and Pago Mi Expensa (mode 13), which list no commission even though
 * the test data hold rates. Supervielle's surcharge is worked out from the amount and dates of a
 * single line. A Pago Mi Expensa payment instead depends on an earlier building record, so the
 * order of the lines decides whose payment it is. Both take the file date from the name.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 12004: 1,000.00 due 10/03/2012, paid on 21/03/2012.
QByteArray PagoSupervielle(const QByteArray &importe)
{
    // The two dates differ in form: 12070 is year and day of the year, and 21032012 is day, month
    // and year.
    return Linea(70, {{5, "00100000"}, {13, "12070"}, {18, "0012"}, {22, "0004"}, {51, "21032012"}, {59, importe}});
}

// An amount equal to the first one leaves the surcharge and days empty, as does a smaller one.
// With 1,025.00 the excess is 25.00 and the days run from 10/03 to 21/03, 11.
TEST(LecturaSupervielle, LoQueExcedeElPrimerImporteEsRecargo)
{
    const struct {
        QByteArray importe;
        QStringList celdas; // amount, surcharge, days, then four empty cells
    } casos[] = {{"00099000", {"990.00", "", "", "", "", "", ""}},
                 {"00100000", {"1,000.00", "", "", "", "", "", ""}},
                 {"00102500", {"1,025.00", "25.00", "11", "", "", "", ""}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.importe.constData());
        ConsultasDePrueba datos = ConsultasConComision();
        const ListaDeCobranza lista =
            LeerArchivoDeCobranza(12, Archivo({PagoSupervielle(caso.importe)}), q("/c/SUPERV20120322.txt"), datos);
        ASSERT_EQ(lista.filas.size(), 1);
        EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
        EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + caso.celdas);
        EXPECT_EQ(lista.fecha, q("22/03/2012"));
        EXPECT_FALSE(lista.conComision);
    }
}

QByteArray EdificioPME(const QByteArray &codigo)
{
    return Linea(10, {{1, "0"}, {6, codigo}});
}
QByteArray PagoPME(const QByteArray &propietario)
{
    // The owner has three digits and no building; 201203 is the month listed as 03/2012.
    return Linea(30, {{1, "1"}, {2, propietario}, {7, "201203"}, {13, "120321"}, {19, "0000100000"}});
}

TEST(LecturaPagoMiExpensa, CadaPagoVaAlEdificioDelRegistroDeArriba)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(
        13, Archivo({PagoPME("004"), EdificioPME("012"), PagoPME("004"), EdificioPME("013"), PagoPME("005")}),
        q("/c/PM20120322.txt"), datos);
    ASSERT_EQ(lista.filas.size(), 3);
    // The owner code is building * 1000 + owner. No building record precedes this payment, so it
    // counts as building 0 and gives 4; under 013, owner 005 gives 13005.
    EXPECT_EQ(lista.filas[0].celdas.first(), q("4"));
    EXPECT_EQ(lista.filas[1].celdas, CeldasDeGarcia() + QStringList({"1,000.00", "03/2012", "", "", "", "", ""}));
    EXPECT_EQ(lista.filas[2].celdas.first(), q("13005"));
    EXPECT_EQ(lista.filas[1].fecha, q("21/03/2012"));
    EXPECT_EQ(Etiquetas(lista), QStringList({"22/03/2012", "3", "$ 3,000.00", "", ""}));
    EXPECT_FALSE(lista.conComision);
}

// "0x4" has to be refused and not read as hexadecimal.
TEST(LecturaPagoMiExpensa, UnEdificioOPropietarioQueNoEsNumeroDetieneLaLectura)
{
    for (const auto &[linea, texto] :
         {std::pair{EdificioPME("01a"), "01a"}, std::pair{PagoPME("0x4"), "0x4"}}) {
        ConsultasDePrueba datos = ConsultasConComision();
        const ListaDeCobranza lista =
            LeerArchivoDeCobranza(13, Archivo({EdificioPME("012"), linea}), q("PM20120322.txt"), datos);
        EXPECT_TRUE(SeDetuvo(lista, 2, q(texto)));
    }
}

} // namespace
