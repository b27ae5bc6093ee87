/*
 * Checks the reading of collection files in which a payment takes two consecutive records, the
 * transaction and its bar code, and a trailer may carry the file's date, count and total.
 * Registros and Trailer build those lines from a PagoPF, and Leer runs them through
 * LeerArchivoDeCobranza with code 2 and a fixed file name. The cases cover surcharge and
 * commission, the labels, a reading that stops, line endings and files without payments.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The defaults describe a wide payment of 1,250.00 by owner 12004, equal to the slip's second
// amount; each case overrides only the fields it is about. Amounts are digits in hundredths, so
// "00120000" is 1,200.00.
struct PagoPF {
    bool ancho = true;
    QByteArray importe = "0000125000", edificio = "0012", propietario = "0004";
    QByteArray primero = "00120000", segundo = "00125000";
};

// The transaction record and the bar-code record of a payment on 15/03/2012 of a slip due on
// 10/03/2012 (12070) and 20/03/2012 (12080).
QList<QByteArray> Registros(const PagoPF &p)
{
    // The narrow layout is more than a shorter line: its record types are 6 and 7 instead of 5 and
    // 6, and the amount and payment date start two columns earlier. The bar-code fields keep their
    // columns in both.
    const int largo = p.ancho ? 128 : 89;
    return {Linea(largo, {{1, p.ancho ? "5" : "6"}, {p.ancho ? 49 : 47, p.importe}, {p.ancho ? 65 : 63, "20120315"}}),
            Linea(largo, {{1, p.ancho ? "6" : "7"}, {9, p.edificio}, {13, p.propietario}, {17, p.primero}, {25, "12070"},
                          {30, p.segundo}, {38, "12080"}})};
}

QByteArray Trailer(const QByteArray &cantidad, const QByteArray &total)
{
    // The count must be 7 digits and the total 12, in hundredths: the count starts at column 16
    // and the total at 23, so a shorter or longer count would not fill its field exactly.
    return Linea(40, {{1, "9"}, {2, "20120316"}, {16, cantidad}, {23, total}});
}

ListaDeCobranza Leer(const QByteArray &archivo)
{
    ConsultasDePrueba datos = ConsultasConComision();
    return LeerArchivoDeCobranza(2, archivo, q("/cobranzas/PF0316.305"), datos);
}

struct CasoDePago {
    const char *nombre;
    PagoPF pago;
    QStringList celdas; // code, name, unit, amount, surcharge, days, commission
    bool conComision;
};

class PagoDePagoFacil : public ::testing::TestWithParam<CasoDePago>
{
};

TEST_P(PagoDePagoFacil, ListaElPagoConSuRecargoYComision)
{
    const CasoDePago &caso = GetParam();
    const ListaDeCobranza lista = Leer(Archivo(Registros(caso.pago)));
    ASSERT_EQ(lista.filas.size(), 1);
    EXPECT_EQ(lista.filas[0].fecha, q("15/03/2012"));
    EXPECT_EQ(lista.filas[0].celdas, caso.celdas);
    // A row carries the line of its bar-code record, the second of the pair.
    EXPECT_EQ(lista.filas[0].linea, 2);
    EXPECT_TRUE(lista.filas[0].marcada);
    EXPECT_EQ(lista.conComision, caso.conComision);
    EXPECT_TRUE(lista.aceptable);
}

const QStringList Garcia = CeldasDeGarcia();

// The surcharge appears only when the amount paid equals the second one: 1,250 - 1,200 = 50, with
// the 10 days between the due dates; 1,240.00 gets none. The commission is 2%, so 1,240.00 gives
// 24.80 and 1,234,567.89 gives 24,691.36 after rounding, but 1,000.00 still pays the minimum of
// 15.00 and one cent more pays 20.00. An unreadable owner becomes code 0 and the row is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, PagoDePagoFacil,
    ::testing::Values(
        CasoDePago{"ElSegundoVencimientoExactoTraeRecargoYDias", {}, Garcia + QStringList{"1,250.00", "50.00", "10", "25.00"}, true},
        CasoDePago{"AngostoIgual", {.ancho = false}, Garcia + QStringList{"1,250.00", "50.00", "10", "25.00"}, true},
        CasoDePago{"EntreLosVencimientosNoHayRecargo", {.importe = "0000124000"}, Garcia + QStringList{"1,240.00", "", "", "24.80"}, true},
        CasoDePago{"ElMontoMinimoCobraLaComisionMinima", {.importe = "0000100000"}, Garcia + QStringList{"1,000.00", "", "", "15.00"}, true},
        CasoDePago{"UnCentavoMasCobraElPorcentaje", {.importe = "0000100001"}, Garcia + QStringList{"1,000.01", "", "", "20.00"}, true},
        CasoDePago{"SinPorcentajeNoHayComisionNiSeOfrece",
                   {.importe = "0000124000", .edificio = "0013", .propietario = "0001"},
                   {"13001", "", "", "1,240.00", "", "", "0.00"}, false},
        CasoDePago{"UnImporteGrandeNoPierdeCentavos",
                   {.importe = "0123456789", .segundo = "99999999"}, Garcia + QStringList{"1,234,567.89", "", "", "24,691.36"}, true},
        CasoDePago{"UnPropietarioIlegibleEsElCodigoCero", {.propietario = "00x4"}, {"0", "", "", "1,250.00", "50.00", "10", "25.00"}, true}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoDeTrailer {
    const char *nombre;
    QList<QByteArray> lineas;
    QString fecha, registros, total;
};

class TrailerDePagoFacil : public ::testing::TestWithParam<CasoDeTrailer>
{
};

TEST_P(TrailerDePagoFacil, DaFechaCantidadYTotalSinComisionNiNeto)
{
    const CasoDeTrailer &caso = GetParam();
    // One payment of 1,250.00 always precedes the case's lines, so a trailer that says 2 and
    // 2,500.00 proves that the labels come from the trailer and not from the rows.
    const ListaDeCobranza lista = Leer(Archivo(Registros({}) + caso.lineas));
    EXPECT_EQ((QStringList{lista.fecha, lista.registros, lista.total}), (QStringList{caso.fecha, caso.registros, caso.total}));
    EXPECT_EQ(lista.comision, QString());
    EXPECT_EQ(lista.neto, QString());
}

// An unreadable count or total shows as -1 while the date is still taken. With no trailer the
// count and total come from the listed payments and the date stays empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrailerDePagoFacil,
    ::testing::Values(CasoDeTrailer{"Legible", {Trailer("0000002", "000000250000")}, "16/03/2012", "2", "$ 2,500.00"},
                      CasoDeTrailer{"IlegibleDaMenosUno", {Trailer("00000a2", "0000002500x0")}, "16/03/2012", "-1", "$ -1.00"},
                      CasoDeTrailer{"SinTrailerLosPagosListados", {}, "", "1", "$ 1,250.00"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(LecturaDePagoFacil, UnEdificioQueNoEsNumeroDetieneLaLecturaEnSuLinea)
{
    // The trailer goes first so that it has been passed before the reading stops; even so, date,
    // count and total must be blank.
    QList<QByteArray> lineas = {Trailer("0000003", "000000375000")};
    lineas += Registros({});
    lineas += Registros({.importe = "0000124000"});
    lineas += Registros({.edificio = "12a4"}); // lines 6 and 7
    lineas += Registros({});
    const ListaDeCobranza lista = Leer(Archivo(lineas));
    ASSERT_TRUE(lista.detenida);
    EXPECT_EQ(lista.detenida->linea, 7);
    EXPECT_EQ(lista.detenida->texto, q("12a4"));
    EXPECT_TRUE(lista.detenida->mensaje.contains(q("línea 7"))) << lista.detenida->mensaje.toStdString();
    EXPECT_TRUE(lista.detenida->mensaje.contains(q("\"12a4\""))) << lista.detenida->mensaje.toStdString();
    EXPECT_EQ(lista.filas.size(), 2);
    EXPECT_FALSE(lista.aceptable);
    EXPECT_EQ((QStringList{lista.fecha, lista.registros, lista.total}), (QStringList{"", "", ""}));
}

TEST(LecturaDePagoFacil, CadaFinDeLineaSeparaLosRegistros)
{
    QList<QByteArray> lineas = Registros({});
    lineas += Linea(20, {{1, "1HEADER"}});
    lineas += Registros({.ancho = false, .importe = "0000124000"});
    for (const char *fin : {"\r\n", "\r", "\n"}) {
        QByteArray archivo = Archivo(lineas, fin);
        // Each ending is tried with and without the one that closes the file, so the last record
        // must be read even when nothing follows it.
        for (const QByteArray &sinFinal : {archivo, archivo.chopped(int(qstrlen(fin)))}) {
            const ListaDeCobranza lista = Leer(sinFinal);
            // The ending is shown in hexadecimal because control characters would not be visible
            // in the failure message.
            ASSERT_EQ(lista.filas.size(), 2) << QByteArray(fin).toHex().toStdString();
            EXPECT_EQ(lista.filas[1].celdas.value(3), q("1,240.00"));
            EXPECT_EQ(lista.filas[1].linea, 5);
        }
    }
}

TEST(LecturaDePagoFacil, UnArchivoSinPagosNoSePuedeAplicar)
{
    // A readable trailer is not enough: with no payment listed there is nothing to apply, the same
    // as in an empty file.
    EXPECT_FALSE(Leer(Archivo({Trailer("0000000", "000000000000")})).aceptable);
    EXPECT_FALSE(Leer(QByteArray()).aceptable);
}

} // namespace
