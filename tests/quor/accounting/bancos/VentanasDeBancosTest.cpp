/*
 * Drives the bank windows with clicks and keys, as a person would, and checks both what they show
 * and what they leave in the tables. The tests cover a transfer between buildings, the balance
 * projected to the date of a clicked row, the editing of bank rows and the details of the bank a
 * building prints with. Message boxes are caught by ui::ScriptedAnswers objects, which have to be
 * alive when the click that raises the message is made. Windows and tests work on the same data
 * module, so a filter, a cursor or an editing state set by a window can be read straight from its
 * tables.
 */
#include "quor/accounting/bancos/TFormBancos.h"
#include "quor/accounting/bancos/TFormCtasBancos.h"
#include "quor/accounting/bancos/TFormOperacionesFinancieras.h"
#include "quor/accounting/bancos/TFormVerDetallesBanco.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Typed keys and focus checks depend on the window being the active one, so the helper waits until
// it is. Its ASSERT ends the helper, not the calling test.
void Activar(QWidget &ventana)
{
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
}

// findText gives -1 for a text that is not in the list, and setting that index would clear the
// choice without a word; the ASSERT names the missing text instead.
void Elegir(QComboBox *combo, const char *texto)
{
    const int i = combo->findText(q(texto));
    ASSERT_GE(i, 0) << texto;
    combo->setCurrentIndex(i);
}

// Selecting everything first makes the keys replace the old content. Keys are used in place of
// setText so that the edit sees real typing, with whatever checks hang on it.
void Teclear(QLineEdit *edit, const QString &texto)
{
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}

} // namespace

TEST(TFormOperacionesFinancieras, ATransferBetweenTwoBuildingsAsAPersonWouldMakeIt)
{
    CajaDePrueba c;
    c.carpeta.agregarEdificio(6, q("Otro"), 0);
    // Building 6 goes to period 3 while building 5 is in period 1, so the two stored rows tell
    // whether each took its own building's period.
    CambiarFila(c.dm.Edificios, {6}, "PERIODO", 3);
    AgregarFila(c.dm.Accounts, {{"EDIFICIO", 6}, {"NUMERO", 1001}, {"CODIGO", q("O1")}, {"NOMBRE", q("Banco del Otro")}, {"CTACTE", true}});
    AgregarFila(c.dm.Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("OPERACIONES FINANCIERAS")}});
    // The clock is fixed on the 21st and the date chosen below is the 18th, so the stored date
    // shows whether the window used the picker or today.
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(15, 0)));
    TFormOperacionesFinancieras ventana;
    Activar(ventana);
    EXPECT_FALSE(ventana.CBEdificios2->isVisible());
    // Within one building, the same account on both sides cannot be accepted.
    Elegir(ventana.CBCuentas1, "Banco Nación");
    Elegir(ventana.CBCuentas2, "Banco Nación");
    EXPECT_FALSE(ventana.BtnAceptar->isEnabled());

    // The second button of the group is the transfer between buildings, and it brings up the
    // second building's list. That building is chosen before its account, because "Banco del Otro"
    // belongs to building 6.
    QTest::mouseClick(ventana.RadioGroup1->button(1), Qt::LeftButton);
    EXPECT_TRUE(ventana.CBEdificios2->isVisible());
    Elegir(ventana.CBEdificios2, "Otro");
    Elegir(ventana.CBCuentas1, "Banco Nación");
    Elegir(ventana.CBCuentas2, "Banco del Otro");
    EXPECT_TRUE(ventana.BtnAceptar->isEnabled());
    ventana.DatePicker1->setDate(QDate(2026, 5, 18));
    QTest::keyClicks(ventana.EditDetalle, q("Traspaso"));
    ventana.EditMonto->selectAll();
    QTest::keyClicks(ventana.EditMonto, q("1500.25"));
    // The click goes near the left edge, onto the box itself: a QCheckBox ignores clicks beyond
    // its box and text, and the middle of a wide one may fall there.
    QTest::mouseClick(ventana.CBContinuar, Qt::LeftButton, {}, QPoint(8, ventana.CBContinuar->height() / 2));
    ASSERT_TRUE(ventana.CBContinuar->isChecked());
    {
        // No answers are given since a plain notice is expected, not a question. The block limits
        // the capture to this click.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Operación financiera realizada con éxito."));
    }
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 5 AND Periodo = 1 AND Cuenta = 1001 AND Debe = 1500.25 AND Subcuenta = 30 "
                                      "AND Detalle = 'Traspaso' AND Fecha = '2026-05-18'"),
              1);
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 6 AND Periodo = 3 AND Cuenta = 1001 AND Haber = 1500.25 AND Fecha = '2026-05-18'"), 1);
    // With CBContinuar checked the window stays open after accepting and clears the detail and the
    // amount, ready for another operation.
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_TRUE(ventana.EditDetalle->text().isEmpty());
    EXPECT_EQ(ventana.EditMonto->value(), 0);

    // Cancelling closes the window and unchecks CBContinuar, but the date survives: shown again,
    // the window still has the 18th and not the clock's 21st.
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(ventana.CBContinuar->isChecked());
    ventana.show();
    EXPECT_EQ(ventana.DatePicker1->date(), QDate(2026, 5, 18));
}

TEST(TFormCtasBancos, ADoubleClickShowsTheBalanceProjectedToThatRowsDate)
{
    CajaDePrueba c;
    // Two movements, one deferred cheque and one cheque in portfolio, so that each of the three
    // counters on the window has something to count.
    for (auto [fecha, debe, haber] : {std::tuple{QDate(2026, 3, 1), 500.0, 0.0}, {QDate(2026, 3, 5), 0.0, 200.0}})
        AgregarFila(c.dm.Movimientos, {{"Edificio", 5}, {"Cuenta", 1001}, {"Fecha", fecha}, {"Debe", debe}, {"Haber", haber},
                                       {"Detalle", q("Movimiento")}});
    AgregarFila(c.dm.Diferidos, {{"Cuenta", 1001}, {"Fecha_Ch", QDate(2026, 3, 10)}, {"Importe", 100}, {"PAGADO", false}});
    c.cheque(5, 300, 300, 0, 0, QDate(2026, 3, 8));
    TFormCtasBancos ventana;
    Activar(ventana);
    EXPECT_EQ(ventana.CBCtasBancos->currentText(), q("Banco Nación"));
    EXPECT_EQ(ventana.LabelEdificio->text(), q("Consorcio de prueba"));
    EXPECT_EQ(ventana.LabelCodigo->text(), q("B1"));
    // Until a row is double-clicked there is no date to project to, so the balance reads zero and
    // the date is a blank pattern.
    EXPECT_EQ(ventana.LabelSaldo->text(), q("$ 0.00"));
    EXPECT_EQ(ventana.LabelFecha->text(), q("  /  /  "));
    ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 2);

    ASSERT_TRUE(ventana.DBGrid3->goToRow(0));
    // visualRect gives coordinates of the viewport, which is why the clicks are sent there and not
    // to the grid.
    const QRect celda = ventana.DBGrid3->visualRect(ventana.DBGrid3->model()->index(0, 0));
    QTest::mouseClick(ventana.DBGrid3->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(ventana.DBGrid3->viewport(), Qt::LeftButton, {}, celda.center());
    // The row carries the deferred cheque's date, the 10th. The balance is 500 - 200 - 100 + 300 =
    // 500, and the counters show 2 movements, 1 deferred cheque and 1 cheque in portfolio.
    EXPECT_EQ(ventana.LabelFecha->text(), q("10/03/2026:"));
    EXPECT_EQ(ventana.LabelSaldo->text(), q("$ 500.00"));
    EXPECT_EQ(ventana.LabelTotalMovimientos->text(), q("2"));
    EXPECT_EQ(ventana.LabelTotalDiferidos->text(), q("1"));
    EXPECT_EQ(ventana.LabelTotalEnCartera->text(), q("1"));
    ventana.hide();
    // The movements table is shared with the rest of the program, so a filter must not outlive the
    // window: whoever used the table next would see just part of the rows.
    EXPECT_FALSE(c.dm.Movimientos->isFiltered());
}

// A folder from before bank numbers and codes were kept apart holds account 1001 "B1" in two
// buildings: each is shown with its own building, movements, cheques in portfolio and deferred
// cheques, never the other's.
TEST(TFormCtasBancos, TwoBuildingsAccountsOfOneNumberAndCodeAreShownEachWithItsOwnRows)
{
    CajaDePrueba c;
    c.carpeta.agregarEdificio(6, q("Otro"), 0);
    // Number, code and name are equal to those of building 5's account, so the building is the one
    // thing that tells the two apart.
    AgregarFila(c.dm.Accounts, {{"EDIFICIO", 6}, {"NUMERO", 1001}, {"CODIGO", q("B1")}, {"NOMBRE", q("Banco Nación")}, {"CTACTE", true}});
    for (auto [edificio, debe, detalle] : {std::tuple{5, 500.0, "Depósito"}, {6, 101700.5, "Transporte"}})
        AgregarFila(c.dm.Movimientos, {{"Edificio", edificio}, {"Cuenta", 1001}, {"Fecha", QDate(2026, 3, 1)}, {"Debe", debe},
                                       {"Haber", 0.0}, {"Detalle", q(detalle)}});
    AgregarFila(c.dm.Diferidos, {{"Edificio", 6}, {"Cuenta", 1001}, {"Fecha_Ch", QDate(2026, 3, 10)}, {"Importe", 100}, {"PAGADO", false}});
    c.cheque(6, 300, 300, 0, 0, QDate(2026, 3, 8));
    TFormCtasBancos ventana;
    Activar(ventana);
    ASSERT_EQ(ventana.CBCtasBancos->count(), 2);
    struct Esperado {
        const char *edificio, *detalle;
        int cheques, diferidos;
    };
    // Entry 0 is building 5, with no cheques, and entry 1 is building 6, with one of each kind.
    // Selecting rows by account number alone would show 2 movements in both and count building 6's
    // cheques for building 5.
    for (auto [indice, esperado] : {std::pair{0, Esperado{"Consorcio de prueba", "Depósito", 0, 0}}, {1, Esperado{"Otro", "Transporte", 1, 1}}}) {
        ventana.CBCtasBancos->setCurrentIndex(indice);
        EXPECT_EQ(ventana.LabelEdificio->text(), q(esperado.edificio));
        ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 1) << esperado.edificio;
        EXPECT_EQ(ventana.DBGrid2->cellText(0, 1), q(esperado.detalle));
        EXPECT_EQ(ventana.LabelTotalEnCartera->text(), QString::number(esperado.cheques)) << esperado.edificio;
        EXPECT_EQ(ventana.LabelTotalDiferidos->text(), QString::number(esperado.diferidos)) << esperado.edificio;
    }
}

TEST(TFormBancos, TheAgreementOfPagoFacilAndACodeInUseKeepTheRowInEditing)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    // Code 7 is taken beforehand for the duplicate check further down.
    AgregarFila(dm.Bancos, {{"CODIGO", 7}, {"NOMBRE", q("Existente")}});
    TFormBancos ventana;
    Activar(ventana);
    QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
    Teclear(ventana.EditCodigo, q("305"));
    Teclear(ventana.EditNombre, q("Pago Facil"));
    // Both refusals happen on the same unsaved row: the table stays in Insert, so the agreement
    // can be typed again without losing the code and the name.
    for (const char *refusado : {"12345", "0"}) {
        Teclear(ventana.EditConvenio, q(refusado));
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1) << refusado;
        EXPECT_EQ(respuestas.last().text, q("El convenio de Pago Fácil debe ser un código numérico de 4 dígitos."));
        EXPECT_EQ(dm.Bancos->state(), db::Table::State::Insert);
    }
    Teclear(ventana.EditConvenio, q("123"));
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("CODIGO = 305 AND CONVENIO = 123")), 1);

    // A repeated code is refused with the row still being inserted and the focus back on the code,
    // ready to be corrected. Cancelling then drops the row, which leaves 2: codes 7 and 305.
    QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
    Teclear(ventana.EditCodigo, q("7"));
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El código ingresado ya ha sido utilizado.\rVerifíquelo y vuelva a ingresarlo."));
    }
    EXPECT_EQ(dm.Bancos->state(), db::Table::State::Insert);
    EXPECT_TRUE(ventana.EditCodigo->hasFocus());
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("1 = 1")), 2);

    // The import from the memo goes on numbering from the highest code, so after 305 the new
    // account gets 306.
    ventana.Memo1->setPlainText(q("Consorcio: Torre\nCuenta: 12\nCBU: 011\nID: A1\n"));
    QTest::mouseClick(ventana.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("CODIGO = 306 AND NOMBRE = 'Boleta ROELA Torre'")), 1);
}

// A number the agreement's edit refuses is told by the edit, once: the post it stops adds no
// box of its own, neither empty nor the same again, and the row stays as typed. The agreement is a
// whole number: "1.000" is no agreement 1 (the payment codes would carry 001 for 1000).
TEST(TFormBancos, ANumberTheEditRefusesIsToldOnceAndKept)
{
    const struct {
        const char *tecleado;
        const char *mensaje;
    } casos[] = {
        {"1e3", "Convenio: '1e3' no es un valor numérico válido."},
        {"1.000", "Convenio: '1.000' no es un número entero."},
        {"-5", "Convenio: '-5': el valor no puede ser negativo."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        // A fresh folder for each case, so the count of 0 at the end depends on this case alone.
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
        TDM1 &dm = carpeta.dm();
        TFormBancos ventana;
        Activar(ventana);
        QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
        Teclear(ventana.EditCodigo, q("8"));
        ventana.EditConvenio->setFocus();
        Teclear(ventana.EditConvenio, q(c.tecleado));
        // Created after the typing and before the click, so it gathers what the edit and the post
        // say from Accept onwards.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        // Comparing the whole list catches a missing message, a repeated one and an added empty
        // one at once; looking at the last message would miss the extra boxes.
        EXPECT_EQ(textos, QStringList{q(c.mensaje)}) << textos.join(q(" | ")).toStdString();
        EXPECT_EQ(ventana.EditConvenio->text(), q(c.tecleado));
        EXPECT_EQ(ventana.EditCodigo->text(), q("8"));
        EXPECT_EQ(dm.Bancos->state(), db::Table::State::Insert);
        EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("1 = 1")), 0);
    }
}

TEST(TFormVerDetallesBanco, ShowsTheRowTheBuildingPrintsWith)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    // Two rows with different codes and names, and a building that points to the second: a window
    // that simply showed the first row would read "Boleta 2".
    for (int codigo : {2, 3})
        AgregarFila(dm.Bancos, {{"CODIGO", codigo}, {"NOMBRE", q("Boleta %1").arg(codigo)}, {"CONVENIO", 4470}});
    CambiarFila(dm.Edificios, {5}, "BANCO", 3);
    TFormVerDetallesBanco detalles;
    detalles.show();
    EXPECT_EQ(detalles.Valores.at(0)->text(), q("Boleta 3"));
    EXPECT_EQ(detalles.Valores.at(9)->text(), q("3"));
}
