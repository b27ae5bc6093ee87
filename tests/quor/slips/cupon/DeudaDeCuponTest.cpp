/*
 * Checks the text line that records a coupon's debt and the relative path of the file that holds
 * it; both are plain functions of their arguments.
 */
#include "quor/slips/cupon/DeudaDeCupon.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TEST(DeudaDeCupon, LaLineaLlevaLosImportesSinCerosDeMasYElCodigoDePares)
{
    DeudaDeCupon d;
    d.cuenta = 0;
    d.planilla = 7;
    d.propietario = 5001;
    d.publicado = QDate(2026, 3, 10);
    d.nuevo = QDate(2026, 3, 25);
    d.primerImporte = 1000'0000;
    d.total = 1015'0000;
    d.codigo = q("12345");
    // Sheet 7 is written as 1007, and the five-digit code gets a leading zero to make its length
    // even; "1234" below stays as it is.
    EXPECT_EQ(LineaDeDeudaDeCupon(d), q("FAC Pago/Anticipo varios\t0\t1007\t5001\t10/03/2026\t1000\t25/03/2026\t1015\t012345"));

    // Cents to the nearest, halves to even, and no trailing zeros.
    const std::tuple<qint64, qint64, const char *> importes[] = {
        {1015'5000, 1015'5000, "\t1015.5\t"}, {1000'1250, 1000'1250, "\t1000.12\t"}, {1000'1350, 1000'1350, "\t1000.14\t"}};
    d.codigo = q("1234");
    // The tabs in the text pin the whole field, so "1015.50" would not pass for "1015.5". Of the
    // exact halves, 1000.125 goes down to 12 and 1000.135 up to 14.
    for (const auto &[primero, total, texto] : importes) {
        d.primerImporte = primero;
        d.total = total;
        EXPECT_TRUE(LineaDeDeudaDeCupon(d).contains(q(texto))) << texto;
        EXPECT_TRUE(LineaDeDeudaDeCupon(d).endsWith(q("\t1234")));
    }
}

TEST(DeudaDeCupon, ElArchivoVaEnLaCarpetaDelMesDelVencimiento)
{
    // The colon, which Windows does not allow in file names, becomes a hyphen in the building's
    // name, and the time is written with underscores.
    EXPECT_EQ(ArchivoDeDeudaDeCupon(q("Torre: Norte"), QDate(2026, 3, 10), QDateTime(QDate(2026, 3, 12), QTime(9, 30, 5))),
              q("Marzo 2026/Torre- Norte 2026-03-12 09_30_05.dat"));
}

} // namespace
