/*
 * Checks how Banelco files (mode 7) are read, from the file name to the cells of each row.
 * LineaDePago turns a Pago into a line, ConHoja supplies the building's rate and the sheet's due
 * dates, and Leer passes both to LeerArchivoDeCobranza. The surcharge is not in the line: it is
 * worked out from the sheet and the rate, so the tests remove one or the other to see it vanish.
 * Other tests cover the channel, the accepted names and a credit date that is no date.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The defaults describe a payment five days late, made through channel PC. A test names just the
// field it changes, as in {.canal = "S1"}, and the others keep these values.
struct Pago {
    QByteArray pagado = "20120315";
    QByteArray canal = "PC";
    bool conGuion = false;
    QByteArray acreditado = "20120317";
};

// Owner 12004 pays 1,030.00 of sheet 42 of account 0, due 10/03/2012.
QByteArray LineaDePago(const Pago &p)
{
    const QList<CampoDeLinea> comunes = {{1, "5"}, {21, "0000"}, {41, "20120310"}, {50, p.pagado}, {58, "00000103000"},
                                         {69, "1"}, {70, p.acreditado}, {78, p.canal}};
    // With the hyphen the sheet has four digits at column 25 and the building and owner follow it;
    // without it they come first, at 6 and 10, and the sheet has eight digits at 26.
    if (p.conGuion)
        return Linea(100, comunes + QList<CampoDeLinea>{{25, "0042"}, {29, "-"}, {30, "0012"}, {35, "0004"}});
    return Linea(100, comunes + QList<CampoDeLinea>{{6, "0012"}, {10, "0004"}, {26, "00000042"}});
}

// The sheet's second due date is ten days after the first; the building charges 9 % a month.
ConsultasDePrueba ConHoja()
{
    ConsultasDePrueba datos = ConsultasConComision();
    datos.edificios[12].intxexp = 9;
    // The key is building, sheet and account, and has to match the 0012, 42 and 0000 that
    // LineaDePago writes, or the sheet is not found.
    datos.hojas[{12, 42, 0}] = {QDate(2012, 3, 10), QDate(2012, 3, 20)};
    return datos;
}

ListaDeCobranza Leer(const QList<QByteArray> &lineas, ConsultasDePrueba datos = ConHoja(),
                     const QString &nombre = q("/cobros/COB1234.150312"))
{
    return LeerArchivoDeCobranza(7, Archivo(lineas), nombre, datos);
}

// The days cell is 5, from the 10th to the 15th, while the interest covers the ten days between
// the two due dates: 9 / 30 * 10 = 3 %.
TEST(LecturaBanelco, ElRecargoEsElInteresQueContieneUnPagoAlSegundoVencimiento)
{
    for (const bool conGuion : {false, true}) {
        SCOPED_TRACE(conGuion ? "con guion" : "sin guion");
        const ListaDeCobranza lista = Leer({LineaDePago({.conGuion = conGuion})});
        ASSERT_EQ(lista.filas.size(), 1);
        EXPECT_EQ(lista.filas[0].fecha, q("15/03/2012"));
        // Ten days at 9 % a month make P = 3: 1,030.00 - 1,030.00 / 1.03.
        EXPECT_EQ(lista.filas[0].celdas,
                  CeldasDeGarcia() + QStringList({"1,030.00", "5", "30.00", "12.46", "0", "1", "17/03/2012", "PC"}));
        EXPECT_EQ(Etiquetas(lista), QStringList({"15/03/2012", "1", "$ 1,030.00", "$ 12.46", "$ 1,017.54"}));
        EXPECT_TRUE(lista.conComision);
    }
}

TEST(LecturaBanelco, SinPagoTardioOSinHojaNoHayRecargo)
{
    ConsultasDePrueba sinHoja = ConHoja();
    sinHoja.hojas.clear();
    ConsultasDePrueba sinEdificio = ConHoja();
    sinEdificio.edificios.clear();
    const std::vector<std::pair<ListaDeCobranza, const char *>> lecturas = {
        {Leer({LineaDePago({.pagado = "20120310"})}), "el día del vencimiento"},
        {Leer({LineaDePago({})}, sinHoja), "hoja desconocida"},
        {Leer({LineaDePago({})}, sinEdificio), "edificio desconocido"}};
    for (const auto &[lista, caso] : lecturas) {
        SCOPED_TRACE(caso);
        ASSERT_EQ(lista.filas.size(), 1);
        // Cells 4 and 5 are the days and the surcharge; both stay empty.
        EXPECT_EQ(lista.filas[0].celdas.mid(4, 2), QStringList({"", ""}));
    }
}

TEST(LecturaBanelco, ElCajeroSeListaComoATM)
{
    const ListaDeCobranza lista =
        Leer({LineaDePago({.canal = "S1"}), LineaDePago({.canal = "PC"}), LineaDePago({.canal = "HB"})});
    ASSERT_EQ(lista.filas.size(), 3);
    EXPECT_EQ(lista.filas[0].celdas.last(), q("ATM"));
    EXPECT_EQ(lista.filas[1].celdas.last(), q("PC"));
    EXPECT_EQ(lista.filas[2].celdas.last(), q("HB"));
}

// Of the three channels, S1 is the one listed under another name; PC and HB pass as they are.
TEST(LecturaBanelco, SoloSeLeeUnNombreCOBConCuatroDigitosYUnaFechaReal)
{
    // The extension is day, month and year, so 310212 fails as 31 February. Lower case is
    // accepted, and the folder does not count.
    const struct {
        const char *nombre;
        bool aceptado;
    } casos[] = {{"/cobros/cob1234.150312", true}, {"COB123.150312", false}, {"COB1234.310212", false},
                 {"CAB1234.150312", false},        {"COB1234", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const ListaDeCobranza lista = Leer({LineaDePago({})}, ConHoja(), q(caso.nombre));
        EXPECT_EQ(lista.filas.size(), caso.aceptado ? 1 : 0);
        EXPECT_EQ(lista.rechazo, caso.aceptado ? QString()
                                               : q("El nombre del archivo no tiene el formato de Banelco.\r"
                                                   "El archivo no puede ser procesado"));
    }
}

TEST(LecturaBanelco, UnaAcreditacionQueNoEsFechaDetieneLaLectura)
{
    const ListaDeCobranza lista = Leer({LineaDePago({}), LineaDePago({.acreditado = "20120230"})});
    EXPECT_TRUE(SeDetuvo(lista, 2, q("20120230")));
    // The payment read before the stop stays in the list.
    EXPECT_EQ(lista.filas.size(), 1);
}

} // namespace
