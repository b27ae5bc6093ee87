/*
 * Checks how lines are recognised across the networks, modes 2 to 18. One function per layout
 * builds a payment line, and ArchivosDeCadaRed joins these with headers and trailers into a small
 * valid file for each mode. The first test reads every file plain and then with byte-order marks,
 * and expects the same result. The others use the same builders for lines that belong to no record
 * of the layout and for amounts that are too large.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QByteArray MarcaDeOrden = "\xEF\xBB\xBF";

// A file of one network as it sends it: two payments of owner 12004, of 211.11 and 222.22, and the
// network's header and trailer where its layout has them. A payment comes first wherever the
// layout lets it.
struct ArchivoDeRed {
    int modo;
    const char *nombre;
    QList<QByteArray> lineas;
};

// A payment here is two records, the transaction (5) and its bar code (6), so the function returns
// a list. The amount has to come with its ten digits, since no zeros are added.
QList<QByteArray> PagoFacil(const QByteArray &importe)
{
    return {Linea(128, {{1, "5"}, {49, importe}, {65, "20120315"}}),
            Linea(128, {{1, "6"}, {9, "0012"}, {13, "0004"}, {17, "00020000"}, {25, "12070"}, {30, "00025000"}, {38, "12080"}})};
}

QByteArray Rapipago(const QByteArray &importe)
{
    // Most builders take six digits in cents and add the zeros their field needs: nine here, so
    // "021111" fills the fifteen columns from 9 to 23.
    return Linea(73, {{1, "20120314"}, {9, "000000000" + importe}, {27, "0012"}, {31, "0004"}, {46, "00020000"},
                      {54, "12070"}, {59, "000500"}, {65, "10"}, {67, "0000000"}});
}

QByteArray LinkPagos(const QByteArray &importe)
{
    return Linea(98, {{1, "1"}, {9, "1"}, {14, "0012"}, {18, "0004"}, {29, "000000" + importe}, {41, "20120314"}});
}

QByteArray Bapro(const QByteArray &importe)
{
    return Linea(148, {{1, "610"}, {15, "012"}, {18, "004"}, {24, "020000"}, {30, "12070"}, {35, "025000"}, {41, "12080"},
                       {67, "20120314"}, {75, "00" + importe}});
}

QByteArray Banelco(const QByteArray &importe)
{
    // Paid on 09/03, a day before it is due, so the row does not depend on interest.
    return Linea(100, {{1, "5"}, {6, "0012"}, {10, "0004"}, {21, "0000"}, {26, "00000001"}, {41, "20120310"}, {50, "20120309"},
                       {58, "00000" + importe}, {69, "1"}, {70, "20120312"}, {78, "PC"}});
}

QByteArray Cucei(const QByteArray &importe)
{
    return Linea(70, {{1, "5"}, {9, "0012"}, {13, "0004"}, {17, "00020000"}, {25, "12070"}, {30, "00025000"}, {38, "12080"},
                      {44, "20120314"}, {56, "00" + importe}});
}

QByteArray Bica(const QByteArray &importe)
{
    return Linea(70, {{1, "20120314"}, {9, "000000000" + importe}, {27, "0012"}, {31, "0004"}, {46, "00020000"},
                      {54, "12070"}, {59, "000500"}, {65, "10"}});
}

QByteArray Roela(const QByteArray &importe)
{
    return Linea(80, {{1, "20120314"}, {25, "0" + importe}, {46, "0012"}, {50, "0004"}, {54, "120310"}, {60, "0020000"},
                      {67, "10"}, {69, "0025000"}});
}

QByteArray Nbsf(const QByteArray &importe)
{
    // The date at 225 takes the last six columns of the 230; a shorter line would cut it.
    return Linea(230, {{1, "DATOS"}, {78, "00000" + importe}, {176, "0012"}, {180, "0004"}, {190, "12070"}, {195, "0020000"},
                       {202, "2080"}, {206, "000500"}, {225, "120314"}});
}

QByteArray PlusPagos(const QByteArray &importe)
{
    return Linea(230, {{1, "DATOS"}, {59, "012"}, {62, "004"}, {78, "00000" + importe}, {187, "120700"}, {193, "0020000"},
                       {200, "120800"}, {206, "0000500"}, {225, "120314"}});
}

QByteArray Supervielle(const QByteArray &importe)
{
    return Linea(70, {{5, "00020000"}, {13, "12070"}, {18, "0012"}, {22, "0004"}, {51, "14032012"}, {59, "00" + importe}});
}

QByteArray PagoMiExpensa(const QByteArray &importe)
{
    return Linea(30, {{1, "1"}, {2, "004"}, {7, "201203"}, {13, "120314"}, {19, "0000" + importe}});
}

QByteArray Bbva(const QByteArray &importe)
{
    // This layout is text separated by tabs, with a decimal comma and the whole owner code at the
    // end. The first of the six digits is dropped, "021111" giving "211,11", so the function suits
    // amounts below 1,000.00.
    return "14/03/2012\t10:30\t0101\tx\t" + importe.mid(1, 3) + "," + importe.right(2) + "\ty\t12004";
}

QByteArray Plataforma(const QByteArray &importe)
{
    // The credited amount is fixed at 209.00, so the commission differs between the two payments:
    // 2.11 and 13.22.
    return Linea(70, {{1, "5"}, {2, "0012"}, {6, "00"}, {8, "004"}, {11, "20120314"}, {19, "00000" + importe},
                      {41, "00000020900"}, {52, "PAGOMISCUENTAS"}});
}

QByteArray CamaraLaPlata(const QByteArray &importe)
{
    return Linea(70, {{1, "20120314"}, {9, "000000000" + importe}, {29, "0012"}, {33, "0004"}, {48, "00020000"}, {56, "12070"}});
}

// The trailers have to agree with the payments: two of them, and 211.11 + 222.22 = 433.33. Some
// headers stand between the payments so that a mark at the start of the file falls on a payment;
// where the header or building record has to come first, the mark falls on that record.
QList<ArchivoDeRed> ArchivosDeCadaRed()
{
    const QByteArray a = "021111", b = "022222";
    const QByteArray camaraEncabezado = Linea(40, {{1, "0"}, {29, "20120315"}});
    const QByteArray camaraCierre = Linea(40, {{1, "9"}, {11, "000002"}, {25, "0000043333"}});
    const QByteArray nbsfEncabezado = Linea(20, {{1, "HEADER"}, {10, "20120315"}});
    const QByteArray nbsfCierre = Linea(40, {{1, "TRAILER"}, {16, "0000000043333"}, {29, "00000002"}});
    return {
        {2, "/c/PF0316.305",
         PagoFacil("0000" + a) + PagoFacil("0000" + b)
             + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000002"}, {23, "000000043333"}})}},
        {3, "/c/RI120315.txt",
         {Linea(147, {{1, "1"}, {14, "0012"}, {18, "004"}, {67, "20120314"}, {75, "0" + a}}),
          Linea(147, {{1, "1"}, {14, "0012"}, {18, "004"}, {67, "20120314"}, {75, "0" + b}}),
          Linea(30, {{1, "9"}, {2, "20120315"}, {10, "0000002"}, {23, "043333"}})}},
        {4, "/c/RP20120315.txt", {Rapipago(a), Linea(73, {{1, "00000000"}, {29, "20120315"}, {73, "0"}}), Rapipago(b)}},
        {5, "/c/LP20120315.txt", {LinkPagos(a), Linea(98, {{1, "0"}, {5, "20120315"}}), LinkPagos(b)}},
        {6, "/c/BAPRO20120315.txt", {Bapro(a), Bapro(b)}},
        {7, "/c/COB1234.150312", {Banelco(a), Banelco(b)}},
        {8, "/c/CU0315.171", {Cucei(a), Cucei(b), Linea(20, {{1, "9"}, {2, "000002"}, {8, "00043333"}})}},
        {9, "/c/BICA20120315.txt", {Bica(a), Linea(40, {{1, "11111111"}, {29, "20120315"}}), Bica(b)}},
        {10, "/c/ROELA15032012.txt", {Roela(a), Roela(b)}},
        {11, "/c/NBSF0315.dat", {Nbsf(a), nbsfEncabezado, Nbsf(b), nbsfCierre}},
        {12, "/c/SUPERV20120315.txt", {Supervielle(a), Supervielle(b)}},
        {13, "/c/PM20120315.txt", {Linea(10, {{1, "0"}, {6, "012"}}), PagoMiExpensa(a), PagoMiExpensa(b)}},
        {14, "/c/BBVA.xls", {"Cobranzas\tCuenta 0123", "Sucursal\tCentro\tCuenta\t0123-456", Bbva(a), Bbva(b)}},
        {15, "/c/0001_RD20120315.txt",
         {Plataforma(a), Plataforma(b), Linea(40, {{1, "9"}, {6, "20120315"}, {14, "000002"}, {20, "00000043333"}})}},
        {16, "/c/CLP0315.txt", {camaraEncabezado, CamaraLaPlata(a), CamaraLaPlata(b), camaraCierre}},
        {17, "/c/MACRO0315.txt", {camaraEncabezado, CamaraLaPlata(a), CamaraLaPlata(b), camaraCierre}},
        {18, "/c/PLUS0315", {PlusPagos(a), nbsfEncabezado, PlusPagos(b), nbsfCierre}},
    };
}

ListaDeCobranza Leer(int modo, const QByteArray &bytes, const char *nombre)
{
    ConsultasDePrueba datos = ConsultasConComision();
    return LeerArchivoDeCobranza(modo, bytes, q(nombre), datos);
}

// Each payment row as the clerk and the books see it: date, cells and identity.
QList<QStringList> Pagos(const ListaDeCobranza &lista)
{
    // Putting the date first moves each cell up by one: the owner code is at 1 and the amount at
    // 4. Rows without cells are not payments and are left out.
    QList<QStringList> pagos;
    for (const FilaImportada &fila : lista.filas)
        if (!fila.celdas.isEmpty())
            pagos << QStringList{fila.fecha} + fila.celdas + QStringList{fila.identidad};
    return pagos;
}

// Every network's file, read plain and with a UTF-8 byte-order mark before its first line or
// before a later one (two files joined): the same payments, the same labels, every line read.
TEST(LineasDelArchivo, UnaMarcaDeOrdenNoLeQuitaNingunPagoANingunaRed)
{
    for (const ArchivoDeRed &red : ArchivosDeCadaRed()) {
        SCOPED_TRACE(red.modo);
        const ListaDeCobranza llano = Leer(red.modo, Archivo(red.lineas), red.nombre);
        // A file that was refused or stopped would make the comparisons below meaningless, so the
        // plain reading has to succeed first.
        ASSERT_TRUE(llano.rechazo.isEmpty() && !llano.detenida);
        const QList<QStringList> pagos = Pagos(llano);
        ASSERT_EQ(pagos.size(), 2);
        EXPECT_EQ(pagos.at(0).at(1), q("12004"));
        EXPECT_EQ(pagos.at(0).at(4), q("211.11"));
        EXPECT_EQ(pagos.at(1).at(4), q("222.22"));
        // Headers, trailers and, for BBVA, the title lines have to be recognised too, not just the
        // payments.
        EXPECT_EQ(llano.lineasSinLeer, QList<int>());

        QList<QByteArray> unidos = red.lineas;
        // The mark goes on the last line, which is a trailer in some files and the second payment
        // in others.
        unidos.last().prepend(MarcaDeOrden);
        for (const QByteArray &bytes : {MarcaDeOrden + Archivo(red.lineas), Archivo(unidos)}) {
            const ListaDeCobranza conMarca = Leer(red.modo, bytes, red.nombre);
            // Pagos includes the identity, so the mark must not change that either; otherwise the
            // same payment would be known by two identities.
            EXPECT_EQ(Pagos(conMarca), pagos);
            EXPECT_EQ(Etiquetas(conMarca), Etiquetas(llano));
            EXPECT_EQ(conMarca.lineasSinLeer, QList<int>());
            EXPECT_EQ(conMarca.aceptable, llano.aceptable);
        }
    }
}

// A line that is neither a payment nor a header or trailer of the layout is told, by its number;
// blank lines are not. A Pago Fácil transaction record without its bar-code record is no payment.
TEST(LineasDelArchivo, LasLineasQueNoSonDelFormatoSeNombran)
{
    const QByteArray bapro = Bapro("021111");
    const ListaDeCobranza una =
        Leer(6, Archivo({bapro, Linea(100, {{1, "610"}, {75, "00021111"}}), "", "  \t", bapro}), "/c/BAPRO20120315.txt");
    EXPECT_EQ(una.filas.size(), 2);
    EXPECT_EQ(una.lineasSinLeer, QList<int>{2});
    EXPECT_EQ(AvisoDeLineasSinLeer(una),
              q("La línea 2 del archivo no es un pago, un encabezado ni un cierre de un archivo de BAPRO: no se listó. "
                "Revise el archivo antes de aplicarlo."));

    // These are valid lines of other networks, which shows that a file read in the wrong mode
    // lists nothing and says so. Several lines change the notice to the plural, with "y" before
    // the last number.
    const ListaDeCobranza otraRed = Leer(6, Archivo({LinkPagos("021111"), LinkPagos("022222"), Roela("021111")}),
                                         "/c/BAPRO20120315.txt");
    EXPECT_TRUE(otraRed.filas.isEmpty());
    EXPECT_EQ(AvisoDeLineasSinLeer(otraRed),
              q("3 líneas del archivo no son pagos, encabezados ni cierres de un archivo de BAPRO: no se listaron "
                "(líneas 1, 2 y 3). Revise el archivo antes de aplicarlo."));

    // The notice names up to twenty lines and counts the rest: 23 - 20 = 3.
    const ListaDeCobranza largo = Leer(6, Archivo(QList<QByteArray>(23, "x")), "/c/BAPRO20120315.txt");
    EXPECT_TRUE(AvisoDeLineasSinLeer(largo).contains(
        q("23 líneas del archivo no son pagos, encabezados ni cierres de un archivo de BAPRO: no se listaron "
          "(líneas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 y 3 más).")));

    // A bank's report has titles and column headings; a dated line without an owner code is told.
    const ListaDeCobranza bbva = Leer(14, Archivo({"Cobranzas\tCuenta 0123", "Titular\tSOL", "Fecha\tHora\tSucursal\tImporte",
                                                   Bbva("021111"), "14/03/2012\t10:30\t\t211,11\ty", "", "Total\t211,11"}),
                                      "/c/BBVA.xls");
    EXPECT_EQ(bbva.lineasSinLeer, QList<int>{5});

    QList<QByteArray> pagoFacil = PagoFacil("0000021111");
    pagoFacil.insert(0, pagoFacil.first());
    const ListaDeCobranza sinCodigo = Leer(2, Archivo(pagoFacil), "/c/PF0316.305");
    EXPECT_EQ(sinCodigo.filas.size(), 1);
    EXPECT_EQ(sinCodigo.lineasSinLeer, QList<int>{1});

    // With nothing left unread the notice is empty, even with a blank line in the file.
    EXPECT_EQ(AvisoDeLineasSinLeer(Leer(6, Archivo({bapro, "", bapro}), "/c/BAPRO20120315.txt")), QString());
}

} // namespace

// A payment whose amount the books cannot keep (5,000,000,000.00 read from "000500000000000")
// stops the reading at its line, naming it: nothing of the file is listed to apply.
TEST(LineasDelArchivo, UnImporteMayorQueElDeLosLibrosDetieneLaLectura)
{
    // The fifteen digits fill the amount field of the three layouts, so the value is too large
    // without being malformed.
    const QByteArray enorme = "000500000000000";
    const QByteArray camara = Linea(70, {{1, "20120314"}, {9, enorme}, {29, "0012"}, {33, "0004"}, {48, "00020000"}, {56, "12070"}});
    const QByteArray rapipago = Linea(73, {{1, "20120314"}, {9, enorme}, {27, "0012"}, {31, "0004"}, {46, "00020000"},
                                           {54, "12070"}, {59, "000500"}, {65, "10"}, {67, "0000000"}});
    const QByteArray camaraEncabezado = Linea(40, {{1, "0"}, {29, "20120315"}});
    for (const ArchivoDeRed &red : QList<ArchivoDeRed>{
             {16, "/c/CLP0315.txt", {camaraEncabezado, CamaraLaPlata("021111"), camara}},
             {17, "/c/MACRO0315.txt", {camaraEncabezado, camara}},
             {4, "/c/RP20120315.txt", {Rapipago("021111"), rapipago}}}) {
        SCOPED_TRACE(red.modo);
        const ListaDeCobranza lista = Leer(red.modo, Archivo(red.lineas), red.nombre);
        ASSERT_TRUE(lista.detenida);
        // The oversized payment is the last line of each file, so the number of lines is also the
        // number of the line expected in the message.
        EXPECT_EQ(lista.detenida->linea, red.lineas.size());
        EXPECT_TRUE(lista.detenida->mensaje.contains(q("\"") + QString::fromLatin1(enorme) + q("\" es un importe mayor que el máximo")))
            << lista.detenida->mensaje.toStdString();
        // Modes 16 and 4 have a good payment before the stop, and even so the list cannot be
        // applied.
        EXPECT_FALSE(lista.aceptable);
    }
}
