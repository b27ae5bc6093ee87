/*
 * Drives the owners window as a user would, by clicks and typed keys, and then checks what it
 * shows, the messages it gives and the rows left in the database. Usually a test fills a
 * CarpetaDePrueba with buildings through Edificio, opens VentanaPropietarios on it, and reads the
 * result back with valor or Contar, which query the tables instead of the window.
 * ui::ScriptedAnswers and ui::ScriptedInput take the place of the message and input boxes, so they
 * must exist before the click that opens one. The folder is declared before the window, which
 * works on its tables and must go first.
 */
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/quor/registers/ventanas/AceptarConFalla.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QInputDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building `codigo` with `propietarios` owners, and the titles of coefficient columns 1 and 2 (the
// second of fixed amounts when asked).
void Edificio(CarpetaDePrueba &carpeta, int codigo, int propietarios, bool segundaFija = false)
{
    carpeta.agregarEdificio(codigo, q("Edificio %1").arg(codigo), propietarios);
    // CambiarFila finds its row by the key in braces, so the building has to be added first.
    // Columns 3 and up get no title here; the first test expects the window to disable and hide
    // their controls.
    CambiarFila(carpeta.dm().Edificios, {codigo}, "COL1", q("Ordinarias"));
    CambiarFila(carpeta.dm().Edificios, {codigo}, "COL2", q("Cocheras"));
    CambiarFila(carpeta.dm().Edificios, {codigo}, "COL2_FIJO", segundaFija);
}

// The owners window over a test folder, shown and active, on its first building.
struct VentanaPropietarios {
    explicit VentanaPropietarios(CarpetaDePrueba &carpeta) : dm(carpeta.dm())
    {
        ventana.show();
        ventana.activateWindow();
        // Focus and typed keys need an active window, so the constructor waits for it. It uses
        // EXPECT because the ASSERT macros return from the function in a way that a constructor
        // does not allow.
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }
    ~VentanaPropietarios() { ventana.hide(); }

    void escribir(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // A failed ASSERT returns from irA alone: the test is marked failed, but its next lines still
    // run.
    void irA(double propietario) { ASSERT_TRUE(dm.Propietarios->locate(q("COD"), {propietario})); }
    // Reads the column from the database with a SELECT, so while an edit is open it gives the
    // stored value and not the typed one. The column name is put into the text, since SQL cannot
    // bind a name; the owner's code is bound to the "?".
    QVariant valor(double propietario, const char *campo)
    {
        return Consultar(dm.Propietarios, q("SELECT %1 FROM Propieta WHERE COD = ?").arg(q(campo)), {propietario});
    }

    TDM1 &dm;
    TFormPropietarios ventana;
};

} // namespace

// Follows a new owner from the building list to the stored rows. The code offered is the building
// times 1000 plus the next number: building 7 has owners 7001 to 7003, so the new one is 7004.
TEST(TFormPropietarios, ChoosingABuildingAndAddingAnOwnerGivesItsCodeAndBalances)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 3, 1);
    Edificio(carpeta, 7, 3);
    // A name starting with "@" keeps the building out of the list, so three stored buildings give
    // a count of 2 and index 1 is building 7.
    AgregarFila(carpeta.dm().Edificios, {{"COD", 9}, {"NOMBRE", q("@Oculto")}});
    VentanaPropietarios v(carpeta);
    EXPECT_EQ(v.ventana.CBEdificio->count(), 2);
    v.ventana.CBEdificio->setCurrentIndex(1);
    v.ventana.CBEdificioChange();
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 3);
    EXPECT_TRUE(v.ventana.PanelNoCoef->isHidden());
    EXPECT_TRUE(v.ventana.EditCOEF[0]->isEnabled());
    EXPECT_FALSE(v.ventana.EditCOEF[2]->isEnabled());
    EXPECT_FALSE(v.ventana.RB[2]->isVisibleTo(&v.ventana));

    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    EXPECT_EQ(v.ventana.EditCodigo->text(), q("7004"));
    v.escribir(v.ventana.EditNombre, q("Ana Gomez"));
    v.ventana.PageControl1->setCurrentIndex(1);
    v.escribir(v.ventana.EditCOEF[0], q("0.25"));
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);

    EXPECT_EQ(v.valor(7004, "NOMBRE").toString(), q("Ana Gomez"));
    EXPECT_DOUBLE_EQ(v.valor(7004, "COEF1").toDouble(), 0.25);
    EXPECT_EQ(v.valor(7004, "EDIFICIO").toInt(), 7);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7004")), 2);
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 4);
    EXPECT_EQ(v.ventana.GridSaldos->rowCountShown(), 2);
    EXPECT_EQ(v.ventana.GridSaldos->cellText(0, 2), q("Expensas comunes"));
    EXPECT_EQ(v.ventana.GridSaldos->cellText(0, 3), q("0.00"));
    // A proportional coefficient is shown with six decimals, so 0.25 comes back as 0.250000; a
    // column of fixed amounts shows two, as 1250.50 does in a later test.
    EXPECT_EQ(v.ventana.EditCOEF[0]->text(), q("0.250000"));
    EXPECT_EQ(v.ventana.Total_T->text(), q("0.00"));

    // Clicking another owner in the list brings its balances.
    AgregarFila(v.dm.Saldos, {{"PROPIETARI", 7001.0}, {"CUENTA", 2}, {"EDIFICIO", 7}, {"SALDO_E", 1234.5}});
    // An item view takes mouse events on its viewport, and visualRect gives the cell in viewport
    // coordinates, so the click lands on the centre of the first row, owner 7001.
    QTest::mouseClick(v.ventana.DBGrid1->viewport(), Qt::LeftButton, {},
                      v.ventana.DBGrid1->visualRect(v.ventana.DBGrid1->model()->index(0, 0)).center());
    EXPECT_EQ(v.ventana.LabelNombre->text(), q("Propietario 1"));
    EXPECT_EQ(v.ventana.StatusBar1->currentMessage(), q("Propietario: 1/4"));
    EXPECT_EQ(v.ventana.GridSaldos->rowCountShown(), 3);
    EXPECT_EQ(v.ventana.GridSaldos->cellText(2, 3), q("1,234.50"));
    EXPECT_EQ(v.ventana.Total_E->text(), q("1,234.50"));
    v.irA(7004);

    // Accepted again, no balance row is added.
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7004")), 2);
}

// The owner and its balance rows are one operation: when a balance row cannot be written, neither
// is stored, and the window keeps the new owner as typed for "Aceptar" to post once.
TEST(TFormPropietarios, AnOwnerWhoseBalancesCannotBeWrittenIsNotStoredAndStaysAsTyped)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 3);
    VentanaPropietarios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Ana Gomez"));
    // The owner's row is written; its first balance row is not.
    EXPECT_EQ(AceptarConLaSegundaFilaFallida(*v.dm.Database1, v.ventana.BtnAceptar),
              q("No se pudo guardar el propietario con sus saldos; no se guardó ningún cambio.\r"
                "No se pudo grabar el registro en el archivo de datos.\rLo ingresado sigue en pantalla."));
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("COD = 7004")), 0);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7004")), 0);
    EXPECT_EQ(v.dm.Propietarios->state(), db::Table::State::Insert);
    EXPECT_EQ(v.ventana.EditNombre->text(), q("Ana Gomez"));
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());

    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    // Counting by name would also find a copy stored under another code, so 1 proves a single
    // post.
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("NOMBRE = 'Ana Gomez'")), 1);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7004")), 2);
}

// A plain change of an owner that cannot be saved names the owner alone: no balance is involved.
TEST(TFormPropietarios, AChangedOwnerThatCannotBeSavedIsNamedWithoutItsBalances)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 3);
    VentanaPropietarios v(carpeta);
    v.irA(7002);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Ana Gomez"));
    // The failure comes at the commit and not at the write of the row, so the message speaks of
    // confirming the operation.
    v.dm.Database1->setFailureHook([](db::Database::FailurePoint punto) { return punto == db::Database::FailurePoint::Commit; });
    const ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    // The hook is cleared before the first ASSERT, which could end the test early, so that closing
    // the window and the folder does not meet failing commits.
    v.dm.Database1->setFailureHook({});
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se pudo guardar el propietario.\rNo se pudo confirmar la operación en el archivo de "
                                        "datos.\rLo ingresado sigue en pantalla."));
    EXPECT_EQ(v.ventana.EditNombre->text(), q("Ana Gomez"));
}

// The code is set on the field directly, in place of the one the window proposed, and the refusal
// comes at "Aceptar" with no row written. The lowest code with four digits is 1000, so 999 is the
// value just under the limit.
TEST(TFormPropietarios, AThreeDigitCodeInARealBuildingIsRefusedAndStaysInEdit)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 3, 0);
    VentanaPropietarios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Corto"));
    v.dm.Propietarios->fieldByName(q("COD"))->setValue(999);
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Se necesitan al menos códigos de 4 dígitos."));
    EXPECT_EQ(v.dm.Propietarios->state(), db::Table::State::Insert);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("COD = 999")), 0);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 999")), 0);
}

// Four owners at 0.2 add up to 0.8, shown as 80%, and the adjustment brings each to 0.25. With
// equal shares, dividing 0.2 by 0.8 and adding a quarter of the missing 0.2 give the same result,
// so this case does not tell the two apart.
TEST(TFormPropietarios, ReviewingCoefficientsOffersToAdjustEightyPercentToOne)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 4, 4);
    VentanaPropietarios v(carpeta);
    v.ventana.PageControl1->setCurrentIndex(1);
    for (double propietario : {4001.0, 4002.0, 4003.0, 4004.0}) {
        v.irA(propietario);
        QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
        v.escribir(v.ventana.EditCOEF[0], q("0.2"));
        QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    }
    ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnRevisar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, q("Total 1: 80%\r"));
    EXPECT_EQ(respuestas.messages()[1].text, q("El coeficiente 1 no da 100%. ¿Desea ajustar este\rcoeficiente para corregir la "
                                               "diferencia?"));
    EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("EDIFICIO = 4 AND COEF1 = 0.25")), 4);
}

// Each of the eight owners gets 1 / 8 = 0.125, a value that a double holds exactly, so the SQL can
// compare with "=". The current owner is the fifth, which shows that the whole building changes
// and not just the rows from there on.
TEST(TFormPropietarios, GeneratingAProportionalColumnGivesEachOfEightAnEighth)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 2, 8);
    VentanaPropietarios v(carpeta);
    v.irA(2005);
    v.ventana.RB[0]->setChecked(true);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnGenerar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, q("Esta acción modificará el coeficiente 1.\r\r¿Desea proceder?"));
    EXPECT_EQ(respuestas.last().text, q("Terminado."));
    EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("EDIFICIO = 2 AND COEF1 = 0.125")), 8);
}

// With segundaFija, column 2 holds amounts, so generating it copies the current owner's value to
// the rest instead of dividing 1 among them. An owner with no value there gives nothing to copy:
// the window says so and COEF2 stays null in all rows.
TEST(TFormPropietarios, GeneratingAFixedColumnReplicatesTheCurrentValueOrWarnsOnZero)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 2, 3, true);
    VentanaPropietarios v(carpeta);
    v.ventana.RB[1]->setChecked(true);
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(v.ventana.BtnGenerar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Se debe ingresar el valor que se quiere replicar en la columna que corresponda."));
        EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("COEF2 IS NOT NULL")), 0);
    }
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    // The amount is only typed, with no "Aceptar" before "Generar": the value in the open edit is
    // the one replicated, and it reaches all three rows, the edited one included.
    v.escribir(v.ventana.EditCOEF[1], q("1250.5"));
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnGenerar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, q("Esta acción modificará el valor de la columna 2 a todos los propietarios \r"
                                               "por el valor: 1,250.50.\r\r¿Desea proceder?"));
    EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("EDIFICIO = 2 AND COEF2 = 1250.5")), 3);
    EXPECT_EQ(v.ventana.EditCOEF[1]->text(), q("1250.50"));
}

// Changing a code must carry along the rows that refer to it: the two balances of 7003 and the
// CtaCte row added here are found under 7010 at the end, and no owner is left under 7003.
TEST(TFormPropietarios, ChangingACodeRewritesItOrRefusesBeforeWriting)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 3);
    Edificio(carpeta, 8, 1);
    AgregarFila(carpeta.dm().CtaCte, {{"PROPIETARI", 7003.0}, {"CUENTA", 0}, {"CONCEPTO", q("Expensas")}});
    VentanaPropietarios v(carpeta);
    v.irA(7003);
    // One code for each reason to refuse: 8001 belongs to the owner of building 8, 950 has three
    // digits, and "siete" is not a number.
    const struct { const char *texto; const char *mensaje; } rechazos[] = {
        {"8001", "El código ingresado ya está siendo usado."},
        {"950", "Se necesitan al menos códigos de 4 dígitos."},
        {"siete", "El código ingresado no es válido."},
    };
    for (const auto &rechazo : rechazos) {
        // The box stays with the code refused, until the user cancels it.
        ui::ScriptedInput codigos({q(rechazo.texto)});
        ui::ScriptedAnswers respuestas;
        v.ventana.ModificarCodigoClick();
        // The script holds one text, so the second request finds none and counts as a cancel,
        // which ends the call. Each request records the text the box opened with: first the
        // current code, then the refused one.
        ASSERT_EQ(codigos.requests().size(), 2);
        EXPECT_EQ(codigos.requests().at(0).value, q("7003"));
        EXPECT_EQ(codigos.requests().at(1).value, q(rechazo.texto));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(rechazo.mensaje));
        EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7003")), 2);
    }
    ui::ScriptedInput codigos({q("7010")});
    ui::ScriptedAnswers respuestas;
    v.ventana.ModificarCodigoClick();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Terminado"));
    EXPECT_EQ(v.ventana.EditCodigo->text(), q("7010"));
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7010")), 2);
    EXPECT_EQ(Contar(v.dm.Saldos, q("CtaCte"), q("PROPIETARI = 7010")), 1);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("COD = 7003")), 0);
}

// The new code is asked in the program's input box, whose title shows whole beside the title bar's
// icon and buttons ("Cambi… etario" was cut in the middle); cancelled, nothing changes.
TEST(TFormPropietarios, TheNewCodeBoxShowsItsTitleWhole)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 2);
    VentanaPropietarios v(carpeta);
    v.irA(7001);
    int ancho = 0;
    QString titulo;
    // ModificarCodigoClick does not return while its box is open, so the timer is set first and
    // fires inside the box's own event loop. If the active modal widget is not a QInputDialog, the
    // width stays 0 and the title empty, and the checks below fail.
    QTimer::singleShot(0, [&ancho, &titulo] {
        if (auto *caja = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            ancho = caja->width();
            titulo = caja->windowTitle();
            caja->reject();
        }
    });
    ui::ScriptedAnswers respuestas;
    v.ventana.ModificarCodigoClick();
    EXPECT_EQ(titulo, q("Cambiar código de propietario"));
    // The title is measured in bold, which allows for a title bar that draws it so; in the regular
    // face the required width could come out too small.
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    // The title bar's icon and its three buttons take well over a hundred pixels.
    EXPECT_GE(ancho, QFontMetrics(negrita).horizontalAdvance(q("Cambiar código de propietario")) + 120);
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("COD = 7001")), 1);
}

// A trigger that aborts updates of Propieta makes both operations fail in the database, after the
// window has accepted the input. Each must end in one error message and no "Terminado", with the
// balances still under 7002 and the charge still 100.
TEST(TFormPropietarios, AFailedCodeChangeOrReplacementIsReportedNotFinished)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 2);
    CambiarFila(carpeta.dm().PropietariosLookup, {7001.0}, "MONTOFIJO1", 100);
    // Created after CambiarFila has set MONTOFIJO1, since that is an update of Propieta too and
    // the trigger would abort it.
    Ejecutar(carpeta.dm().Propietarios, q("CREATE TRIGGER NoCambiar BEFORE UPDATE ON Propieta BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    VentanaPropietarios v(carpeta);
    v.irA(7002);
    {
        ui::ScriptedInput codigos({q("7010")});
        ui::ScriptedAnswers respuestas;
        v.ventana.ModificarCodigoClick();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
        EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7002")), 2);
    }
    // PedirReemplazo is the point where the window asks for the two amounts: the callback fills
    // the old and the new one by reference, and true means go ahead.
    v.ventana.PedirReemplazo = [](int, double &anterior, double &nuevo) {
        anterior = 100;
        nuevo = 110;
        return true;
    };
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnReemplazar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("MONTOFIJO1 = 100")), 1);
}

// A new code or a fixed charge that a column of the books cannot hold is refused with the
// table, the column and the value, after the operation ended, and no row changed.
TEST(TFormPropietarios, ACodeOrChargeAColumnCannotHoldIsRefusedWithItsWords)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 7, 2);
    CambiarFila(carpeta.dm().PropietariosLookup, {7001.0}, "MONTOFIJO1", 100);
    VentanaPropietarios v(carpeta);
    v.irA(7001);
    // 3000000000 has enough digits and belongs to no owner, but it is above 2147483647, the
    // largest signed 32-bit integer, so the refusal comes from the column being written. Only the
    // first case uses this script.
    ui::ScriptedInput codigos({q("3000000000")});
    v.ventana.PedirReemplazo = [](int, double &anterior, double &nuevo) {
        anterior = 100;
        nuevo = 2e9;
        return true;
    };
    const struct {
        std::function<void()> pedir;
        const char *mensaje;
    } casos[] = {
        {[&] { v.ventana.ModificarCodigoClick(); },
         "No se pudo cambiar el código; no se modificó ningún registro.\rLa tabla Movimientos no admite el valor que se "
         "escribe en Ref. Ref: '3000000000': un código va de -1 a 2147483647."},
        {[&] { QTest::mouseClick(v.ventana.BtnReemplazar, Qt::LeftButton); },
         "No se pudo reemplazar el gasto 1; no se modificó ninguna unidad.\rLa tabla Propieta no admite el valor que se "
         "escribe en MONTOFIJO1. MONTOFIJO1: '2000000000': un importe va de -999,999,999.99 a 999,999,999.99."},
    };
    for (const auto &caso : casos) {
        ui::ScriptedAnswers respuestas;
        caso.pedir();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(caso.mensaje));
        // Both checks run after each case, so they also show that a refused code leaves the charge
        // alone and a refused charge leaves the balances alone.
        EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 7001")), 2);
        EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("COD = 7001 AND MONTOFIJO1 = 100")), 1);
    }
}

// The replacement goes by amount and not by building: the window opens on building 5, yet 6001
// changes as well because it holds the same 1500.
TEST(TFormPropietarios, ReplacingAFixedChargeChangesItInEveryBuilding)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 5, 2);
    Edificio(carpeta, 6, 1);
    for (double propietario : {5001.0, 6001.0})
        CambiarFila(carpeta.dm().PropietariosLookup, {propietario}, "MONTOFIJO3", 1500);
    VentanaPropietarios v(carpeta);
    // Button ids count from 0 and charges from 1, so button 2 is charge 3, the MONTOFIJO3 column,
    // and the callback must be given 3.
    v.ventana.RGGasto->button(2)->setChecked(true);
    int pedido = 0;
    v.ventana.PedirReemplazo = [&pedido](int gasto, double &anterior, double &nuevo) {
        pedido = gasto;
        EXPECT_DOUBLE_EQ(anterior, 1500);
        EXPECT_DOUBLE_EQ(nuevo, 0);
        nuevo = 1600;
        return true;
    };
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnReemplazar, Qt::LeftButton);
    EXPECT_EQ(pedido, 3);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Terminado."));
    EXPECT_EQ(Contar(v.dm.Propietarios, q("Propieta"), q("MONTOFIJO3 = 1600")), 2);
}

// The first question is about the owner and the second about its balances and account rows. Yes
// then No leaves the two balance rows of 5001 with no owner; Yes twice removes those of 5002 too.
TEST(TFormPropietarios, DeletingAnOwnerKeepsItsBalancesUnlessAsked)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 5, 2);
    VentanaPropietarios v(carpeta);
    v.irA(5001);
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::No});
        QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.messages()[1].text, q("¿Quiere borrar también los saldos y registros de cuenta corriente de esta unidad?"));
    }
    EXPECT_EQ(Contar(v.dm.Saldos, q("Propieta"), q("COD = 5001")), 0);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 5001")), 2);
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 1);
    v.irA(5002);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Saldos, q("Saldos"), q("PROPIETARI = 5002")), 0);
}

// Receives the URLs that QDesktopServices would otherwise hand to the mail program, and keeps them
// in order. The handler is invoked by the slot's name, so "abrir" must stay a slot that takes one
// QUrl, and the class needs Q_OBJECT. Its moc output is included further down because the class is
// defined in a .cpp.
class Correo : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abiertos;
public slots:
    void abrir(const QUrl &url) { abiertos << url; }
};

TEST(TFormPropietarios, MailOpensAMailtoOfAValidAddressOnly)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 5, 1);
    Correo correo;
    QDesktopServices::setUrlHandler(q("mailto"), &correo, "abrir");
    VentanaPropietarios v(carpeta);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    v.escribir(v.ventana.EditMail, q("ana; rm -rf"));
    auto *enviar = v.ventana.findChild<QPushButton *>(q("BtnEnviarMail"));
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(enviar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El mail no es válido."));
    }
    EXPECT_TRUE(correo.abiertos.isEmpty());
    v.escribir(v.ventana.EditMail, q("ana.gomez@correo.com.ar"));
    QTest::mouseClick(enviar, Qt::LeftButton);
    // The handler is registered for the whole process. Removing it before the ASSERT below means
    // that a failure there does not leave it in place.
    QDesktopServices::unsetUrlHandler(q("mailto"));
    ASSERT_EQ(correo.abiertos.size(), 1);
    EXPECT_EQ(correo.abiertos[0], QUrl(q("mailto:ana.gomez@correo.com.ar")));
    EXPECT_EQ(v.ventana.LabelMail->text(), q("ana.gomez@correo.com.ar"));
}

#include "TFormPropietariosTest.moc"

// A coefficient that is no number, or a negative one (it would credit the unit in the
// proration), is said, kept on screen and never stored.
TEST(TFormPropietarios, ACoefficientThatIsNoNumberIsSaidKeptAndNotPosted)
{
    const struct {
        const char *tipeado, *mensaje;
    } casos[] = {
        {"1x5", "Coeficiente 1: '1x5' no es un valor numérico válido."},
        {"-0.153", "Coeficiente 1: '-0.153': un coeficiente no puede ser negativo. El propietario no se guardará hasta que "
                   "lo corrija."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        CarpetaDePrueba carpeta;
        Edificio(carpeta, 4, 2);
        VentanaPropietarios v(carpeta);
        // The coefficients page must be showing: a widget on a hidden page cannot hold the focus,
        // and the hasFocus check below would fail.
        v.ventana.PageControl1->setCurrentIndex(1);
        v.irA(4001);
        QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
        v.escribir(v.ventana.EditCOEF[0], q("0.4"));
        QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
        // A known 0.4 is stored first, so a refused text that had been stored as 0 or as its
        // leading digits would show.
        ASSERT_DOUBLE_EQ(v.valor(4001, "COEF1").toDouble(), 0.4);

        QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
        v.escribir(v.ventana.EditCOEF[0], q(c.tipeado));
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(c.mensaje));
        EXPECT_EQ(v.ventana.EditCOEF[0]->text(), q(c.tipeado));
        EXPECT_TRUE(v.ventana.EditCOEF[0]->hasFocus());
        EXPECT_EQ(v.dm.Propietarios->state(), db::Table::State::Edit);
        EXPECT_DOUBLE_EQ(v.valor(4001, "COEF1").toDouble(), 0.4);

        // Mended, the same "Aceptar" posts it.
        v.escribir(v.ventana.EditCOEF[0], q("1.5"));
        QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
        // The recorder is still the one from the refusal, so a count of 1 means that this click
        // gave no message. The value 1.5 also shows that a coefficient above 1 is accepted.
        EXPECT_EQ(respuestas.messages().size(), 1);
        EXPECT_DOUBLE_EQ(v.valor(4001, "COEF1").toDouble(), 1.5);
    }
}

// A coefficient refused for its decimal comma ("0,35") and left by Esc, "Sí" to saving the
// changes, leaves the coefficient there was: the unit never comes to pay nothing for the "0" its
// first key made of it.
TEST(TFormPropietarios, ARefusedCoefficientLeftByEscLeavesTheCoefficientThereWas)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 4, 2);
    CambiarFila(carpeta.dm().Propietarios, {4001}, "COEF1", 0.35);
    VentanaPropietarios v(carpeta);
    v.ventana.PageControl1->setCurrentIndex(1);
    v.irA(4001);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    ui::ScriptedAnswers respuestas;
    v.escribir(v.ventana.EditCOEF[0], q("0,35"));
    QTest::keyClick(v.ventana.EditCOEF[0], Qt::Key_Tab);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Coeficiente 1: '0,35': el separador decimal es el punto (0.35)."));
    QTest::keyClick(v.ventana.EditCOEF[0], Qt::Key_Escape);
    // The count goes on from the refusal: the second message is the question, so Esc did not
    // repeat the complaint about "0,35".
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
    EXPECT_DOUBLE_EQ(v.valor(4001, "COEF1").toDouble(), 0.35);
}

// "Cancelar" drops the edit whatever a field holds: a refused coefficient goes without a word, and
// the stored one shows again.
TEST(TFormPropietarios, CancelarDescartaUnCoeficienteRechazado)
{
    CarpetaDePrueba carpeta;
    Edificio(carpeta, 4, 2);
    VentanaPropietarios v(carpeta);
    v.ventana.PageControl1->setCurrentIndex(1);
    v.irA(4001);
    const double antes = v.valor(4001, "COEF1").toDouble();
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    v.escribir(v.ventana.EditCOEF[0], q("1x5"));
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnCancelar, Qt::LeftButton);
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(v.dm.Propietarios->state(), db::Table::State::Browse);
    EXPECT_NE(v.ventana.EditCOEF[0]->text(), q("1x5"));
    EXPECT_DOUBLE_EQ(v.valor(4001, "COEF1").toDouble(), antes);
}

// The rubros the owners window offers for each owner's charges, not read while another session
// held their table, are read again by themselves once it lets the table go.
TEST(TFormPropietarios, LosRubrosQueNoSePudieronLeerSeLeenSolosAlLiberarseLaTabla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    for (const auto &[codigo, descripcion] : {std::pair{10, "MANTENIMIENTO"}, std::pair{20, "EXPENSAS"}}) {
        ASSERT_TRUE(carpeta.dm().Rubros->append());
        carpeta.dm().Rubros->fieldByName(q("CODIGO"))->setValue(codigo);
        carpeta.dm().Rubros->fieldByName(q("DESCRIPCION"))->setValue(q(descripcion));
        ASSERT_TRUE(carpeta.dm().Rubros->post()) << carpeta.dm().Rubros->lastError().message.toStdString();
    }
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    // Counted in the database instead of taken as 2, since the folder starts with a building and
    // may already hold rubros.
    const int rubros = otra.value("SELECT count(*) FROM rubros").toInt();
    // The recorder and the lock both come before the window: the first read of the rubros has to
    // fail, and its message has to be caught.
    ui::ScriptedAnswers respuestas;
    otra.holdTable("rubros", 120);
    VentanaPropietarios v(carpeta);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 20000)) << "the read that failed was not told";
    EXPECT_EQ(v.ventana.CBRubro.first()->count(), 0);
    otra.letTableGo();
    // Nothing in the window is touched here; qWaitFor keeps the event loop running, which lets the
    // window read again. Each combo gets up to 30 seconds.
    for (const ui::DBComboBox *combo : v.ventana.CBRubro)
        EXPECT_TRUE(QTest::qWaitFor([&] { return combo->count() == rubros; }, 30000)) << combo->count() << " rubros offered";
}
