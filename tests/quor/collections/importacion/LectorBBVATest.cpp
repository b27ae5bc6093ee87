/*
 * Reads tab-separated BBVA statements in mode 14 through one helper that uses the shared look-ups.
 * The first test follows three payments into their commissions, the daily net rows after them and
 * the totals; the second varies a single line to see when it counts as a payment.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"
#include "tests/quor/collections/importacion/ListaDePrueba.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

ListaDeCobranza Leer(const QList<QByteArray> &lineas)
{
    ConsultasDePrueba datos = ConsultasConComision();
    return LeerArchivoDeCobranza(14, Archivo(lineas), q("/c/cobros.xls"), datos);
}

TEST(LecturaBBVA, ComisionConMinimoYElNetoDeCadaDiaAlFinal)
{
    // The list is expected to carry today's date, so the clock is fixed.
    const sys::Clock::Override hoy(QDate(2012, 3, 23));
    const ListaDeCobranza lista =
        Leer({"Cuenta\t0123-456789\t\t", "Titular\tCONSORCIO SOL", "Fecha\tHora\tSucursal\tConcepto\tImporte",
              "21/03/2012\t10:15\t0042\tCobro\t100,00\tX\t12004", "21/03/2012\t11:00\t0042\tCobro\t1.000,00\tX\t12005",
              "22-03-2012\t09:30\t0043\tCobro\t100,00\tX\t12006"});
    // Three payments and four summary rows: a blank, a heading and one for each day.
    ASSERT_EQ(lista.filas.size(), 7);
    EXPECT_EQ(lista.filas[0].fecha, q("21/03/2012"));
    // 2.42 is the minimum: in proportion to the 12.10 charged on 1,000.00, a payment of 100.00
    // would bear 1.21.
    EXPECT_EQ(lista.filas[0].celdas, CeldasDeGarcia() + QStringList({"100.00", "0042", "10:15", "2.42"}));
    EXPECT_EQ(lista.filas[1].celdas.last(), q("12.10"));
    EXPECT_EQ(lista.filas[2].fecha, q("22-03-2012"));
    QStringList resumen;
    for (qsizetype i = 3; i < lista.filas.size(); ++i) {
        EXPECT_FALSE(lista.filas[i].marcada);
        EXPECT_TRUE(lista.filas[i].celdas.isEmpty());
        resumen << lista.filas[i].fecha;
    }
    // Net of commission, 1,100.00 - 2.42 - 12.10 leaves 1,085.48 and 100.00 - 2.42 leaves 97.58;
    // together they make the 1,183.06 of the labels. Each day keeps the separator its lines used.
    EXPECT_EQ(resumen, QStringList({"", "TOTALES", "21/03/2012: 1,085.48", "22-03-2012: 97.58"}));
    EXPECT_EQ(Etiquetas(lista), QStringList({"23/03/2012", "3", "$ 1,200.00", "$ 16.94", "$ 1,183.06"}));
    EXPECT_TRUE(lista.conComision);
    EXPECT_EQ(lista.cuentaCobranza, q("0123-456789 | Titular CONSORCIO SOL"));
}

TEST(LecturaBBVA, ElPropietarioEsSiempreElSeptimoCampo)
{
    // A tab inside quotes does not split the field, so the owner is still seventh in the second
    // case; with six fields the code comes sixth and the line is no payment.
    const struct {
        const char *caso;
        QByteArray linea;
        QString codigo; // empty when the line is no payment
    } casos[] = {
        {"sucursal vacía", "21/03/2012\t10:15\t\tCobro\t100,00\tX\t12004", "12004"},
        {"blancos y comillas con tabulador", "21/03/2012\t10:15\t 0042\t\"Cobro\tde\"\"X\"\"\"\t100,00\tX\t12004", "12004"},
        {"seis campos", "21/03/2012\t10:15\t0042\tCobro\t100,00\t12004", ""},
        {"código que no es número", "21/03/2012\t10:15\t0042\tCobro\t100,00\tX\t12O04", ""},
        {"sin fecha al principio", "2012/03/21\t10:15\t0042\tCobro\t100,00\tX\t12004", ""}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const ListaDeCobranza lista = Leer({"", "", caso.linea});
        QStringList codigos;
        // Summary rows come unmarked and without cells, so the mark has to be tested before the
        // first cell is taken.
        for (const FilaImportada &fila : lista.filas)
            if (fila.marcada)
                codigos << fila.celdas.first();
        EXPECT_EQ(codigos, caso.codigo.isEmpty() ? QStringList() : QStringList{caso.codigo});
    }
}

} // namespace
