#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <QRandomGenerator>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// A line of a length some reader looks for, or any, that starts like a record of some network,
// at times after a byte-order mark or a piece of one, and goes on with digits, blanks, letters
// and any byte, cut anywhere. In `utf8` the bytes are letters of one to four bytes in UTF-8 instead,
// cut only between letters, so that the file is UTF-8 and the fields cut them.
QByteArray LineaAlAzar(QRandomGenerator &azar, bool utf8 = false)
{
    static const char *const letras[] = {"\xC3\xB1", "\xC3\x81", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\xC2\xA0", "\xE2\x80\xA8"};
    static const int largos[] = {0, 1, 2, 3, 8, 34, 65, 66, 69, 73, 82, 86, 87, 89, 98, 122, 128, 147, 148, 230};
    static const char *const comienzos[] = {"", "0", "1", "5", "6", "7", "9", "20", "306", "610", "8372", "H", "D",
                                            "00000000", "11111111", "\xEF\xBB\xBF", "HEADER", "DATOS", "TRAILER",
                                            "21/03/2012\t", "21-03-2012\t\"", "5                           -"};
    const int largo = azar.bounded(3) ? largos[azar.bounded(int(std::size(largos)))] : azar.bounded(300);
    static const char *const marcas[] = {"", "", "", "", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB"};
    QByteArray linea = QByteArray(marcas[azar.bounded(int(std::size(marcas)))]) + comienzos[azar.bounded(int(std::size(comienzos)))];
    while (linea.size() < largo) {
        const int tipo = azar.bounded(10);
        if (tipo == 9 && utf8)
            linea += letras[azar.bounded(int(std::size(letras)))];
        else
            linea += tipo < 6 ? char('0' + azar.bounded(10)) : tipo < 7 ? ' ' : tipo < 8 ? '\t' : tipo < 9 ? '/' : char(azar.bounded(256));
    }
    linea = linea.left(largo);
    while (utf8 && !linea.isValidUtf8())
        linea.chop(1);
    return linea;
}

// Whatever a file holds, every reader lists, stops with a message or refuses: it never fails.
TEST(LineasAlAzar, NingunLectorFallaConLineasAlAzarOCortadas)
{
    ConsultasDePrueba datos;
    for (int e = 0; e < 10; ++e) {
        datos.edificios[e] = {double(e % 3), 3, e % 2 == 0};
        datos.tipos[double(e % 3)] = {double(e % 3), 100, 5};
        datos.ultimasHojas[{e, 0}] = {QDate(2012, 3, 10), QDate(2012, 3, 20)};
    }
    QRandomGenerator azar(20120315);
    for (int modo = 2; modo <= 18; ++modo) {
        for (int archivo = 0; archivo < 300; ++archivo) {
            const bool utf8 = archivo >= 200;
            QList<QByteArray> lineas;
            for (int i = azar.bounded(12); i > 0; --i)
                lineas << LineaAlAzar(azar, utf8);
            const char *fin = azar.bounded(2) ? "\r\n" : azar.bounded(2) ? "\n" : "\r";
            const QString nombre = azar.bounded(2) ? QStringLiteral("COB1234.150312") : QStringLiteral("/x/RI12x3.txt");
            EXPECT_NO_THROW(LeerArchivoDeCobranza(modo, Archivo(lineas, fin), nombre, datos)) << "modo " << modo;
        }
    }
}

// An amount cell of the list in ten-thousandths, to the cent it shows ("1,234.56"; empty: 0).
qint64 Mostrado(const QString &texto)
{
    return qRound64(QString(texto).remove(QLatin1Char(',')).toDouble() * 100) * 100;
}

// What a row carries to its booking is what it shows, to the cent, in every mode and whatever
// the file holds: the amount, the commission where the network lists one (cell 6, 7 for NBSF and
// Plus Pagos), the surcharge and its days (cells 4 and 5, the other way round for Pago mis
// cuentas), Plataforma de Pagos' account and channel. A cell a reader lists without its value
// would book 0 where the clerk reads an amount.
TEST(LineasAlAzar, CadaFilaLlevaLoQueMuestra)
{
    ConsultasDePrueba datos = ConsultasConComision();
    // Every building a field can name charges a commission.
    for (int e = 0; e < 10000; ++e) {
        datos.edificios[e] = {7, 3, e % 2 == 0};
        datos.ultimasHojas[{e, 0}] = {QDate(2012, 3, 10), QDate(2012, 3, 20)};
    }
    QRandomGenerator azar(20120316);
    for (int modo = 2; modo <= 18; ++modo) {
        for (int archivo = 0; archivo < 300; ++archivo) {
            QList<QByteArray> lineas;
            for (int i = azar.bounded(12); i > 0; --i)
                lineas << LineaAlAzar(azar);
            const QString nombre = azar.bounded(2) ? QStringLiteral("COB1234.150312") : QStringLiteral("/x/RI12x3.txt");
            for (const FilaImportada &fila : LeerArchivoDeCobranza(modo, Archivo(lineas), nombre, datos).filas) {
                if (fila.celdas.value(0).isEmpty())
                    continue;
                SCOPED_TRACE(::testing::Message() << "modo " << modo << ": " << fila.celdas.join(QLatin1Char('|')).toStdString());
                ASSERT_TRUE(fila.leido);
                const PagoLeido &leido = *fila.leido;
                EXPECT_EQ(QString::number(leido.propietario), fila.celdas.at(0));
                EXPECT_LE(std::abs(Mostrado(fila.celdas.at(3)) - leido.importe), 50);
                const int celdaDeComision = modo == 11 || modo == 18 ? 7 : 6;
                const bool listaComision = modo != 6 && modo != 8 && modo != 12 && modo != 13;
                EXPECT_LE(std::abs((listaComision ? Mostrado(fila.celdas.value(celdaDeComision)) : 0) - leido.comision), 50);
                if (modo != 3 && modo != 13 && modo != 14 && modo != 15) {
                    EXPECT_LE(std::abs(Mostrado(fila.celdas.value(modo == 7 ? 5 : 4)) - leido.recargo), 50);
                    EXPECT_EQ(fila.celdas.value(modo == 7 ? 4 : 5).toInt(), leido.dias);
                }
                if (modo == 15) {
                    EXPECT_EQ(fila.celdas.value(4).toInt(), leido.cuenta);
                    EXPECT_EQ(fila.celdas.value(8), leido.canal);
                }
            }
        }
    }
}

} // namespace
