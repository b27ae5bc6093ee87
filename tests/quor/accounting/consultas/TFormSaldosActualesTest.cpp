#include "LibroDePrueba.h"

#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/consultas/TFormSaldosActuales.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/NoticesTold.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

QStringList Fila(const QTableWidget &grilla, int fila)
{
    QStringList celdas;
    for (int columna = 0; columna < grilla.columnCount(); ++columna)
        celdas << grilla.item(fila, columna)->text();
    return celdas;
}

// What the table layer told of the stored values read while `ventana` was shown.
QStringList DichoAlMostrar(TFormSaldosActuales &ventana)
{
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    ventana.show();
    QApplication::processEvents();
    return dichos;
}

} // namespace

TEST_F(LibroDePrueba, CurrentBalancesCountTheBanksInTheTotalButNotPerBuildingAndCopyIntoNotes)
{
    movimiento(QDate(2026, 3, 1), q("Cobro"), 0, 1000);
    movimiento(QDate(2026, 3, 1), q("Pago"), 250.25, 0, {{"Cuenta", 1}});
    movimiento(QDate(2026, 3, 1), q("Deposito"), 1000, 0, {{"Cuenta", 1000}});
    movimiento(QDate(2026, 3, 1), q("Pago de la torre"), 150, 0, {{"Edificio", 6}});
    movimiento(QDate(2025, 1, 1), q("Cerrado"), 0, 5000, {{"Cerrada", true}});
    TFormMain principal;
    FormMain = &principal;
    TFormSaldosActuales ventana;
    ventana.show();

    EXPECT_EQ(ventana.LabelSaldoQuor->text(), q("$ -400.25"));
    EXPECT_EQ(ventana.LabelRegistros->text(), q("Total de registros: 4"));
    ASSERT_EQ(ventana.Grilla->rowCount(), 2);
    EXPECT_EQ(Fila(*ventana.Grilla, 0), (QStringList{q("5"), q("Consorcio de prueba"), q("250.25"), q("1,000.00"), q("749.75")}));
    EXPECT_EQ(Fila(*ventana.Grilla, 1), (QStringList{q("6"), q("Torre Norte"), q("150.00"), q("0.00"), q("-150.00")}));

    const auto nota = [&principal](QPushButton *boton) {
        boton->click();
        return principal.Notas.last()->RichEdit1->toPlainText();
    };
    EXPECT_EQ(nota(ventana.BtnNegativos), q("$ -150.00\tTorre Norte"));
    EXPECT_EQ(principal.Notas.last()->width(), 500);
    EXPECT_EQ(nota(ventana.BtnTodo), q("$ 749.75\tConsorcio de prueba\n$ -150.00\tTorre Norte"));
    EXPECT_EQ(nota(ventana.BtnSaldoQuor), ventana.LabelFecha->text() + q("\t$ -400.25"));
    ventana.close();
    FormMain = nullptr;
}

TEST(SaldosActuales, AnUnreachableDataFolderShowsTheEnginesMessageNoFigureAndAnEmptyGrid)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    DirDatos = q("/no/existe/Tablas");
    TFormSaldosActuales ventana;
    ui::ScriptedAnswers respuestas;
    ventana.show();
    ASSERT_TRUE(EsperarAperturaDe(ventana));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_FALSE(respuestas.last().text.isEmpty());
    EXPECT_EQ(ventana.Grilla->rowCount(), 0);
    EXPECT_TRUE(ventana.LabelSaldoQuor->text().isEmpty());
    EXPECT_TRUE(ventana.LabelRegistros->text().isEmpty());
}

// Amounts up to the millions show whole at the window's size, and the amount columns are ready for
// the largest the programs write.
TEST_F(LibroDePrueba, CurrentBalancesShowEveryAmountWhole)
{
    movimiento(QDate(2026, 3, 1), q("Cobro"), 0, 1234567.89);
    movimiento(QDate(2026, 3, 1), q("Pago"), 9876543.21, 0, {{"Edificio", 6}});
    TFormSaldosActuales ventana;
    ventana.show();
    QApplication::processEvents();
    ASSERT_EQ(ventana.Grilla->rowCount(), 2);
    EXPECT_EQ(ventana.Grilla->item(1, 4)->text(), q("-9,876,543.21"));
    for (int fila = 0; fila < ventana.Grilla->rowCount(); ++fila)
        for (int columna = 0; columna < ventana.Grilla->columnCount(); ++columna)
            EXPECT_LE(ventana.Grilla->fontMetrics().horizontalAdvance(ventana.Grilla->item(fila, columna)->text()) + 6,
                      ventana.Grilla->columnWidth(columna))
                << ventana.Grilla->item(fila, columna)->text().toStdString();
    for (int columna = 2; columna <= 4; ++columna)
        EXPECT_LE(ventana.Grilla->fontMetrics().horizontalAdvance(q("-999,999,999.99")) + 6, ventana.Grilla->columnWidth(columna));
    EXPECT_FALSE(ventana.Grilla->horizontalScrollBar()->isVisible());
}

// An amount stored out of range before the rules held (an older file, a hand edit) is summed by the
// balances' statements: the sums are told as out of range and read as nothing, and the window opens
// with the rest instead of ending the program.
TEST_F(LibroDePrueba, CurrentBalancesTellASumOfAnAmountStoredOutOfRangeAndGoOn)
{
    movimiento(QDate(2026, 3, 1), q("Cobro"), 0, 1000);
    movimiento(QDate(2026, 3, 1), q("Roto"), 1, 0, {{"Edificio", 6}});
    db::Error error;
    ASSERT_TRUE(dm().Database1->execute(q("UPDATE \"Movimientos\" SET Debe = ? WHERE Detalle = ?"), {1e16, q("Roto")}, &error))
        << error.message.toStdString();
    TFormSaldosActuales ventana;
    const QStringList dichos = DichoAlMostrar(ventana);
    ASSERT_EQ(ventana.Grilla->rowCount(), 2);
    EXPECT_EQ(Fila(*ventana.Grilla, 0), (QStringList{q("5"), q("Consorcio de prueba"), q("0.00"), q("1,000.00"), q("1,000.00")}));
    EXPECT_EQ(Fila(*ventana.Grilla, 1).at(2), q("0.00"));
    EXPECT_FALSE(dichos.isEmpty());
    for (const QString &dicho : dichos)
        EXPECT_TRUE(dicho.contains(q("un número fuera de rango (10000000000000000)"))) << dicho.toStdString();
}

// The balances are sums the engine works out, which count an amount as the table keeps it: a text
// where an amount should be (a hand edit) is summed as the part of it that reads as a number,
// though every read of its movement takes it as empty. The window tells it first, naming the
// movement, and shows the balances.
TEST_F(LibroDePrueba, CurrentBalancesTellAnAmountTheirSumsCountThatNoReadTakes)
{
    movimiento(QDate(2026, 3, 1), q("Cobro"), 0, 1000);
    movimiento(QDate(2026, 3, 1), q("A mano"), 1, 0);
    db::Error error;
    ASSERT_TRUE(dm().Database1->execute(q("UPDATE \"Movimientos\" SET Debe = ? WHERE Detalle = ?"), {q("1.234,56"), q("A mano")},
                                        &error))
        << error.message.toStdString();
    const QVariant numero = Consultar(dm().Movimientos, q("SELECT NroOp FROM Movimientos WHERE Detalle = 'A mano'"));
    TFormSaldosActuales ventana;
    EXPECT_EQ(DichoAlMostrar(ventana), QStringList{q("La tabla Movimientos guarda en Debe un texto que no es un número ('1.234,56'), en la fila "
                                    "de NroOp %1: se lee como vacío.")
                                      .arg(numero.toLongLong())});
    ASSERT_EQ(ventana.Grilla->rowCount(), 1);
}
