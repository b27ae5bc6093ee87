/*
 * Drives the payment order's dialog and its printing through real clicks, and checks the texts,
 * totals, widths and printout that follow. The dialog tests create an invoice, hand its key and
 * balance to Preparar, show the window and only then add means of payment. Answers and handlers
 * for whatever a click opens are set before that click, because the box opens and closes while the
 * click is still being handled. Amounts handed to Preparar and read from TotalPagado are integers
 * in ten-thousandths, while the spin boxes take plain units.
 */
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/pagos/ImpresionDeOrdenDePago.h"
#include "quor/accounting/pagos/TFormOrdenesDePago.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "tests/RutasDePrueba.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using OrdenDePagoVentanas = PagoDePrueba;

} // namespace

TEST_F(OrdenDePagoVentanas, ElNumeroInicialYBorrarUnMedio)
{
    const double ref = factura(5000);
    TFormNewOrdenDePago dialogo;
    // The invoice's balance goes in as an integer in ten-thousandths: 5000.00 is 5000 x 10000 =
    // 50000000. The key from factura() ties it to the stored row.
    dialogo.Preparar({QDate(2026, 5, 18), 101, q("Proveedor de prueba"), {}, -1, {{ref, {}, {}, {}, {}, 50000000}}, {}}, {});
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), q("Pagos a terceros: Ordenes de Pago"));
    EXPECT_EQ(dialogo.LabelQty->text(), q("1 comprobante"));
    EXPECT_TRUE(dialogo.btnNroOP->isVisible());
    {
        // A number refused is told and the box stays with it, until one it takes: an order's
        // number has no sign either, told rather than taken and dropped later.
        ui::ScriptedInput numeros({q("abc"), q("-5"), q("500")});
        ui::ScriptedAnswers avisos;
        // One click goes through three boxes, since each refusal opens the box again: "abc" and
        // "-5" are refused, 500 is taken.
        dialogo.btnNroOP->click();
        ASSERT_EQ(avisos.messages().size(), 2);
        EXPECT_EQ(avisos.messages().at(0).text, q("abc no es un valor válido"));
        EXPECT_EQ(avisos.messages().at(1).text, q("'-5': el valor no puede ser negativo."));
        ASSERT_EQ(numeros.requests().size(), 3);
        // Each new box starts with the text just refused, so it can be mended instead of typed
        // again.
        EXPECT_EQ(numeros.requests().at(1).value, q("abc"));
        EXPECT_EQ(numeros.requests().at(2).value, q("-5"));
        EXPECT_EQ(dialogo.NumeroInicial, 500);
    }
    {
        // Cancelled after a refusal, the number stays as it was.
        ui::ScriptedInput numeros({q("x"), std::nullopt});
        // std::nullopt stands for the cancelled box: the asking ends there, with one message for
        // "x" and none for the cancelling.
        ui::ScriptedAnswers avisos;
        dialogo.btnNroOP->click();
        EXPECT_EQ(avisos.messages().size(), 1);
        EXPECT_EQ(dialogo.NumeroInicial, 500);
    }
    // "Borrar" takes away the means chosen: with none there is nothing to take away.
    EXPECT_FALSE(dialogo.BtnBorrar->isEnabled());
    // Two different amounts make the total telling: 1234.50 + 100.00 = 1334.50, within the 5000.00
    // owed.
    for (double monto : {1234.5, 100.0}) {
        AlAbrirse<TFormConfirmaPago>([monto](TFormConfirmaPago &p) {
            p.EditMonto->setValue(monto);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(dialogo.BtnEfectivo, Qt::LeftButton);
    }
    EXPECT_EQ(dialogo.LVPagos->topLevelItem(0)->text(4), q("1,234.50"));
    EXPECT_EQ(dialogo.LabelTotalPagado->text(), q("$ 1,334.50"));
    EXPECT_TRUE(dialogo.BtnBorrar->isEnabled());
    // The deletion works on the current row, so the payment of 1,234.50 is made current before the
    // click.
    dialogo.LVPagos->setCurrentItem(dialogo.LVPagos->topLevelItem(0));
    ui::ScriptedAnswers si({ui::Answer::Yes});
    QTest::mouseClick(dialogo.BtnBorrar, Qt::LeftButton);
    EXPECT_EQ(si.last().text, q("¿Desea borrar este registro?"));
    // What remains is 1334.50 - 1234.50 = 100.00, held as 100 x 10000 = 1000000.
    EXPECT_EQ(dialogo.TotalPagado, 1000000);
    EXPECT_EQ(dialogo.LVPagos->topLevelItemCount(), 1);
}

// The invoices and the means of an order of 250,000.00 show every amount whole, however long the
// invoice's description and the bank's name.
TEST_F(OrdenDePagoVentanas, LasListasMuestranEnterosSusImportes)
{
    const double ref = factura(250000);
    TFormNewOrdenDePago dialogo;
    dialogo.Preparar({QDate(2026, 5, 18), 101, q("Proveedor de prueba"), {}, -1, {{ref, {}, {}, {}, {}, 2500000000}}, {}}, {});
    dialogo.show();
    AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &p) {
        p.EditMonto->setValue(250000);
        QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(dialogo.BtnEfectivo, Qt::LeftButton);
    EXPECT_EQ(dialogo.LVFacturas->topLevelItem(0)->text(4), q("250,000.00"));
    EXPECT_EQ(dialogo.LVPagos->topLevelItem(0)->text(4), q("250,000.00"));
    // Column widths may settle after the window is shown, so each list is polled: the wait ends as
    // soon as no text is cut, and 60000 ms is only its limit.
    for (const QTreeWidget *lista : {dialogo.LVFacturas, dialogo.LVPagos})
        EXPECT_TRUE(QTest::qWaitFor([lista] { return TextosCortadosEnLista(*lista).isEmpty(); }, 60000))
            << TextosCortadosEnLista(*lista).join(u'\n').toStdString();
}

// Each means added through its dialog leaves the order's window as wide as it was: the lists
// widen for what they show, not for the room they already fill.
TEST_F(OrdenDePagoVentanas, AgregarMediosNoAgrandaLaVentana)
{
    const double ref = factura(5000);
    TFormNewOrdenDePago dialogo;
    dialogo.Preparar({QDate(2026, 5, 18), 101, q("Proveedor de prueba"), {}, -1, {{ref, {}, {}, {}, {}, 50000000}}, {}}, {});
    dialogo.show();
    // The starting width is read once the window is exposed; before that, the layout of the first
    // showing could pass for growth.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    const int antes = dialogo.width();
    QList<int> anchos;
    for (int vez = 0; vez < 3; ++vez) {
        AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &p) {
            // Three payments of 10 come to 30, far below the 5000.00 owed, so a balance is left
            // each time the dialog opens.
            p.EditMonto->setValue(10);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(dialogo.BtnEfectivo, Qt::LeftButton);
        // Read after each payment, so a failure shows at which one the window grew.
        anchos << dialogo.width();
    }
    EXPECT_EQ(dialogo.LVPagos->topLevelItemCount(), 3);
    EXPECT_EQ(anchos, QList<int>(3, antes));
}

// The order prints through the program folder's template; without "OPago" it says so.
TEST_F(OrdenDePagoVentanas, LaOrdenSeImprimeConSuTotalEnLetras)
{
    // Two orders of the same supplier: the printout of number 7 must not bring in number 8.
    AgregarFila(dm.OPago, {{"ID", 7}, {"FECHA", QDate(2026, 5, 18)}, {"PROVEEDOR", 101}, {"TOTAL", 1250.5}});
    AgregarFila(dm.OPago, {{"ID", 8}, {"FECHA", QDate(2026, 5, 19)}, {"PROVEEDOR", 101}, {"TOTAL", 99}});
    // QFile::copy creates no folders, so the templates' folder has to exist before the copy.
    QDir().mkpath(carpeta.carpetaPrograma() + q("Reportes"));
    const QString plantilla = carpeta.carpetaPrograma() + q("Reportes/OrdenDePago.QR2");
    ASSERT_TRUE(QFile::copy(CarpetaDeReportes() + q("/OrdenDePago.QR2"), plantilla));

    TFormOrdenesDePago lista;
    lista.show();
    EXPECT_EQ(lista.LabelNumero->text(), q("00000007"));
    EXPECT_EQ(lista.ProveedorName->text(), q("Proveedor de prueba"));
    const QString impreso = TextoDeVistaPrevia([&lista] { QTest::mouseClick(lista.BtnImprimir, Qt::LeftButton); });
    for (const char *texto : {"ORDEN DE PAGO", "00000007", "Proveedor de prueba", "$ 1,250.50",
                              "RECIBI EN PAGO DE LO DETALLADO PRECEDENTEMENTE LA SUMA DE PESOS MIL DOSCIENTOS CINCUENTA CON CINCUENTA"})
        EXPECT_TRUE(impreso.contains(q(texto))) << texto << "\n" << impreso.toStdString();
    EXPECT_FALSE(impreso.contains(q("00000008")));

    QFile::remove(plantilla);
    QFile sin(plantilla);
    ASSERT_TRUE(sin.open(QIODevice::WriteOnly));
    // The template has a report, a table and a band, but its only table is Admin: what it lacks is
    // OPago.
    sin.write("QR2 1\nunit mm\nreport\n  title = \"Orden\"\ntable Admin\n  file = \"Admin.DB\"\nband Title Titulo\n  height = 10\n");
    sin.close();
    ui::ScriptedAnswers avisos;
    TextoDeVistaPrevia([] { ImprimirOrdenDePago(7, nullptr); });
    ASSERT_FALSE(avisos.messages().isEmpty());
    EXPECT_EQ(avisos.messages().first().text, q("¡Error en el archivo de boletas! No se encontraron las tablas necesarias."));
}
