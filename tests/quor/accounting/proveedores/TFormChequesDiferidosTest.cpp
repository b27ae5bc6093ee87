/*
 * Exercises the window of deferred cheques, its printout and the detail dialog of one cheque. Each
 * test fills a test database with cheques, fixes the clock where dates matter, opens the window
 * and acts through its widgets, then checks both what is shown and what was written. Paying or
 * deleting goes through a question, which a scripted answer settles, and the database is counted
 * afterwards. Rubros are added before the window is opened, as registering a payment needs them.
 */
#include "quor/accounting/proveedores/TFormChequesDiferidos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/proveedores/ReporteChequesDiferidos.h"
#include "quor/accounting/proveedores/TFormDetalleDiferido.h"
#include "tests/quor/accounting/proveedores/ListadoEntero.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/GrillaALaVista.h"
#include "tests/support/VentanaActiva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The rubros the window needs to register a payment.
void RubrosDeBanco(TDM1 &dm)
{
    AgregarFila(dm.Rubros, {{"CODIGO", 40}, {"DESCRIPCION", q("EXTRACCIONES")}});
    AgregarFila(dm.Rubros, {{"CODIGO", 41}, {"DESCRIPCION", q("DEPOSITOS")}});
}

// Shown and active, as a user has it.
bool Mostrar(QWidget &ventana)
{
    ventana.show();
    ventana.activateWindow();
    return EsperarVentanaActiva(&ventana);
}

// Adds an unpaid cheque that refers to invoice 7 and has a fixed issue date. The callers vary only
// the building, the due date, the amount, the subaccount and the concept.
void Cheque(TDM1 &dm, int edificio, const QDate &fechaCh, double importe, double subcuenta = 12,
            const QString &concepto = q("Cheque"))
{
    AgregarFila(dm.Diferidos, {{"Fecha", QDate(2026, 3, 1)}, {"Fecha_Ch", fechaCh}, {"Edificio", edificio}, {"Cuenta", 1001},
                               {"Subcuenta", subcuenta}, {"Gasto", 7}, {"Concepto", concepto}, {"Importe", importe},
                               {"Numero", q("00123")}, {"PAGADO", false}});
}

} // namespace

TEST(TFormChequesDiferidos, PayingAChequeTakesItOffTheListAndDeletingOneKeepsWhatItPaid)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(6, q("Otro"), 0);
    carpeta.agregarEdificio(7, q("@Oculto"), 0);
    RubrosDeBanco(dm);
    // An invoice and an account row that the cheque of 500 already settled. They are here to show
    // that deleting the cheque leaves both as they are.
    AgregarFila(dm.Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"CUENTA", 1}, {"IMPORTE", 500}, {"PAGADO", true}});
    AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"COD", 7}, {"HABER", 500}, {"DIFERIDO", 1}});
    Cheque(dm, 5, QDate(2026, 6, 1), 500);
    Cheque(dm, 6, QDate(2026, 4, 1), 250);
    // The payment is dated by this clock, so it is fixed before the window exists and stays so
    // until the test ends.
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 20), QTime(15, 0)));

    TFormChequesDiferidos ventana;
    ASSERT_TRUE(Mostrar(ventana));
    EXPECT_EQ(ventana.windowTitle(), q("Cheques diferidos"));
    QStringList edificios;
    for (int i = 0; i < ventana.CBEdificio->count(); ++i)
        edificios << ventana.CBEdificio->itemText(i);
    // Building 7, whose name begins with "@", is left out of the list, so "Otro" has index 2.
    EXPECT_EQ(edificios, (QStringList{q("Todos"), q("Consorcio de prueba"), q("Otro")}));
    // Under "Todos" the title names the building of the cheque under the cursor.
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 2);
    // The 500.00 cheque is in the first row although it falls due later than the other, and the
    // title below follows it.
    EXPECT_EQ(ventana.DBGrid1->cellText(0, 5), q("500.00"));
    EXPECT_EQ(ventana.LabelEdificio->text(), q("Consorcio de prueba"));
    EXPECT_TRUE(ventana.BtnPagado->isVisible());
    EXPECT_FALSE(ventana.DatePicker1->isVisible());

    ventana.CBEdificio->setCurrentIndex(2);
    // Changing the index by code does not emit activated, which Qt sends only for a choice by the
    // user, so the signal is sent by hand.
    emit ventana.CBEdificio->activated(2);
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid1->cellText(0, 5), q("250.00"));
    EXPECT_FALSE(ventana.LabelEdificio->isVisible());
    {
        // The answers live in a block of their own, so the count of messages covers this click
        // alone.
        ui::ScriptedAnswers si({ui::Answer::Yes});
        QTest::mouseClick(ventana.BtnPagado, Qt::LeftButton);
        ASSERT_EQ(si.messages().size(), 1);
        EXPECT_EQ(si.last().text, q("Esta operación asentará una extracción en la cuenta asociada a este cheque.\r¿Desea proceder?"));
    }
    EXPECT_TRUE(ventana.HuboCambios);
    // The withdrawal goes to the building of the cheque, for its 250, on the date of the fixed
    // clock and not on the cheque's own 1 April.
    EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Edificio = 6 AND Haber = 250 AND Fecha = '2026-05-20'")), 1);
    // That was the only cheque of building 6, so the list gives way to the empty panel and there
    // is nothing left to pay.
    EXPECT_TRUE(ventana.PanelVacio->isVisible());
    EXPECT_FALSE(ventana.BtnPagado->isVisible());

    ventana.CBEdificio->setCurrentIndex(0);
    emit ventana.CBEdificio->activated(0);
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana.PopupMenu1->actions().value(0)->trigger();
        ASSERT_EQ(si.messages().size(), 1);
        EXPECT_EQ(si.last().text, q("Está seguro que desea  borrar este registro?"));
    }
    // Of the two cheques one row remains: the paid one is off the list but still stored, while the
    // deleted one is gone.
    EXPECT_EQ(Contar(dm.Diferidos, q("Diferidos"), q("1 = 1")), 1);
    EXPECT_EQ(Contar(dm.Diferidos, q("Gastos"), q("REF = 7 AND PAGADO <> 0")), 1);
    EXPECT_EQ(Contar(dm.Diferidos, q("CtaProveedores"), q("DIFERIDO = 1")), 1);
    EXPECT_TRUE(ventana.PanelVacio->isVisible());
    ventana.hide();
    // The window filters the shared table while it is open and must release it on hiding, or
    // whoever uses the table next would see only part of the rows.
    EXPECT_FALSE(dm.Diferidos->isFiltered());
}

TEST(TFormChequesDiferidos, AmountsShowWholeInTheListAndItsPrintout)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    RubrosDeBanco(dm);
    Cheque(dm, 5, QDate(2026, 4, 11), 48500, 12, q("Ascensores del Plata S.A. S/F. Nro.4711 Ch.0001234"));
    Cheque(dm, 5, QDate(2026, 4, 11), 1234567.5);
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));

    TFormChequesDiferidos ventana;
    ASSERT_TRUE(Mostrar(ventana));
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 2);
    QStringList importes{ventana.DBGrid1->cellText(0, 5), ventana.DBGrid1->cellText(1, 5)};
    // The order of the rows is not what is tested, so the texts are sorted. As text, "1234567.50"
    // comes before "48500.00".
    importes.sort();
    EXPECT_EQ(importes, (QStringList{q("1234567.50"), q("48500.00")}));
    EsperarCeldasEnteras(*ventana.DBGrid1, {5});

    // The printout keeps the long concept in its column, on two lines, and every column and the
    // total on the page.
    const std::vector<report::Page> paginas = PaginasChequesDiferidos(*dm.Diferidos, q("Adm"));
    EsperarListadoEntero(paginas);
    const QStringList textos = TextosDelListado(paginas);
    // The third amount is the printed total, 48500 + 1234567.50 = 1283067.50. The concept must
    // come out as one uncut text even though it takes two lines.
    for (const QString &texto : {q("48500.00"), q("1234567.50"), q("1283067.50"), q("Ascensores del Plata S.A. S/F. Nro.4711 Ch.0001234")})
        EXPECT_TRUE(textos.contains(texto)) << texto.toStdString();
}

TEST(TFormDetalleDiferido, ShowsTheChequeWithItsWarning)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 20), QTime(15, 0)));
    // Due two days after the fixed 20 May, which gives the "Pasado mañana" text. The subaccount -1
    // is what makes LabelVarias appear.
    Cheque(dm, 5, QDate(2026, 5, 22), 1234.5, -1);
    TFormDetalleDiferido detalle;
    detalle.show();
    EXPECT_EQ(detalle.LabelImporte->text(), q("1,234.50"));
    EXPECT_EQ(detalle.LabelFechaCobro->text(), q("22/05/2026"));
    EXPECT_EQ(detalle.LabelInformacion->text(), q("Pasado mañana vence este cheque."));
    EXPECT_TRUE(detalle.LabelVarias->isVisible());
    // The dialog is hidden and shown again because it is on showing that it must take up the
    // changed subaccount.
    detalle.hide();
    CambiarFila(dm.Diferidos, {dm.Diferidos->fieldByName(q("NroOp"))->value()}, "Subcuenta", 12);
    detalle.show();
    EXPECT_FALSE(detalle.LabelVarias->isVisible());
}

// At the window's own size every column is in view, with the largest amount.
TEST(TFormChequesDiferidos, OpensWithEveryColumnInView)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    AgregarFila(carpeta.dm().Rubros, {{"CODIGO", 40}, {"DESCRIPCION", q("EXTRACCIONES")}});
    AgregarFila(carpeta.dm().Rubros, {{"CODIGO", 41}, {"DESCRIPCION", q("DEPOSITOS")}});
    // Long values on purpose: an amount of seven whole digits and a subaccount of five. The window
    // is not resized before the check, so it is its opening size that has to hold them.
    Cheque(carpeta.dm(), 5, QDate(2026, 12, 31), 1234567.89, 12345);
    TFormChequesDiferidos ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid1->cellText(0, 5), q("1234567.89"));
    ColumnasALaVista(*ventana.DBGrid1);
}
