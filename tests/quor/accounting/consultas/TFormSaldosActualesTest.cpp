#include "LibroDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/consultas/TFormSaldosActuales.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QLabel>
#include <QPushButton>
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

TEST(SaldosActuales, AnUnreachableDataFolderShowsTheEnginesMessageAndAnEmptyGrid)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    DirDatos = q("/no/existe/Tablas");
    TFormSaldosActuales ventana;
    ui::ScriptedAnswers respuestas;
    ventana.show();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_FALSE(respuestas.last().text.isEmpty());
    EXPECT_EQ(ventana.Grilla->rowCount(), 0);
    EXPECT_EQ(ventana.LabelRegistros->text(), q("Total de registros: 0"));
}
