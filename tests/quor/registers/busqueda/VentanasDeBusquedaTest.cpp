/*
 * Tests the dialogs used to find and choose owners: the search as you type, the two pickers and
 * the list that selects owners for labels. All share a folder with building 5, which has three
 * owners, and "Plaza", number 7, with owners 7001 and 7002. The dialogs take their starting point
 * from public fields set before show and leave the choice in other fields on accept. Several tests
 * call a widget's handler directly, because changing the widget from code is not the same as a
 * click.
 */
#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"
#include "quor/registers/busqueda/TFormBuscarPropietario.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/busqueda/TFormSelectPropietario.h"
#include "quor/registers/busqueda/TFormSelectPropietario2.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaAbierta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class Ventanas : public ::testing::Test
{
protected:
    Ventanas()
    {
        carpeta.agregarEdificio(7, QStringLiteral("Plaza"), 2);
        // Owner 7002 gets a name and a mail of its own, so the search has exactly one match, and
        // in a building other than the first.
        dm.Propietarios->findKey({7002});
        dm.Propietarios->edit();
        dm.Propietarios->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Ana Pereyra"));
        dm.Propietarios->fieldByName(QStringLiteral("MAIL"))->setValue(QStringLiteral("ana@correo.com.ar"));
        dm.Propietarios->post();
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(Ventanas, TheSearchFindsAsTheUserTypesAndReturnsTheCurrentRow)
{
    TFormBuscarPropietario buscar(dm);
    // A starting value that differs from the expected 7 shows that accept really replaces it.
    buscar.EdificioEncontrado = QStringLiteral("1");
    buscar.show();
    QTest::keyClicks(buscar.EditBuscar, QStringLiteral("zzz"));
    EXPECT_EQ(buscar.LabelResultado->text(), QStringLiteral("La búsqueda de zzz no obtuvo ningún resultado."));
    buscar.EditBuscar->clear();
    // Clearing the box empties the message too; it does not report a search without results.
    EXPECT_EQ(buscar.LabelResultado->text(), QString());
    QTest::keyClicks(buscar.EditBuscar, QStringLiteral("pere"));
    EXPECT_EQ(buscar.LabelResultado->text(), QStringLiteral("Se encontró un registro."));
    EXPECT_EQ(buscar.DBGrid1->item(0, 2)->text(), QStringLiteral("Ana Pereyra"));
    // Column 9 is the mail. Clicking it picks the address, and clicking any other column, such as
    // 2, empties MailElegido again.
    buscar.DBGrid1CellClick(0, 9);
    EXPECT_EQ(buscar.MailElegido, QStringLiteral("ana@correo.com.ar"));
    buscar.DBGrid1CellClick(0, 2);
    EXPECT_EQ(buscar.MailElegido, QString());
    buscar.accept();
    EXPECT_EQ(buscar.EdificioEncontrado, QStringLiteral("7"));
    EXPECT_EQ(buscar.PropietarioEncontrado, QStringLiteral("7002"));

    buscar.show();
    QTest::keyClicks(buscar.EditBuscar, QStringLiteral("nadie"));
    buscar.reject();
    EXPECT_EQ(buscar.PropietarioEncontrado, QStringLiteral("7002")) << "a search that found nothing keeps the result";
}

TEST_F(Ventanas, ThePickerShowsTheInitialOwnersBuildingAndClearsTheFilter)
{
    // With an initial owner the picker opens on that owner's building and row, so accepting at
    // once returns 7002. Without one it falls back to the building named in UltimoEdificio.
    TFormSelectPropietario picker(dm);
    picker.PropietarioInicial = QStringLiteral("7002");
    picker.show();
    EXPECT_EQ(picker.CBEdificio->currentText(), QStringLiteral("Plaza"));
    EXPECT_EQ(picker.DBGrid1->model()->rowCount(), 2);
    picker.accept();
    EXPECT_EQ(picker.PropietarioElegido, QStringLiteral("7002"));
    // The picker narrows the shared owners table to one building, so it must lift that filter when
    // it closes.
    EXPECT_FALSE(dm.Propietarios->isFiltered());

    picker.PropietarioInicial.clear();
    picker.UltimoEdificio = QStringLiteral("Consorcio de prueba");
    picker.show();
    EXPECT_EQ(picker.DBGrid1->model()->rowCount(), 3);
    picker.CBEdificio->setCurrentIndex(picker.CBEdificio->findText(QStringLiteral("Plaza")));
    // Setting the index from code does not emit QComboBox::activated, so the test runs the handler
    // itself.
    picker.CBEdificioChange();
    EXPECT_EQ(picker.UltimoEdificio, QStringLiteral("Plaza"));
    picker.accept();
    // Changing the building puts the selection on its first owner, which is 7001 for Plaza.
    EXPECT_EQ(picker.PropietarioElegido, QStringLiteral("7001"));
}

// The picker reads the owner it starts on: one that could not be read is told, with the reason
// and that no data changed, and no building is chosen, as for an owner it does not offer.
TEST_F(Ventanas, ThePickerTellsAnInitialOwnerThatCouldNotBeRead)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can hold a table";
    // Created before the picker, so the message raised while it opens is captured.
    const ui::ScriptedAnswers respuestas;
    TFormSelectPropietario picker(dm);
    picker.PropietarioInicial = QStringLiteral("7002");
    {
        // The failure lasts as long as this object. The wait stays inside the block so that the
        // picker finishes opening before the table can be read again.
        const LecturaQueFalla falla(carpeta.carpetaDatos(), "propieta");
        picker.show();
        ASSERT_TRUE(EsperarAperturaDe(picker));
    }
    EXPECT_EQ(picker.CBEdificio->currentIndex(), -1);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, QStringLiteral("No se pudo leer el propietario 7002: ")));
    picker.reject();
}

// The owners' names show whole in both pickers: the name column is at least as wide as the
// longest name of the building plus the cell's margins, so the grid draws it without "...".
TEST_F(Ventanas, ThePickersShowTheOwnersNamesWhole)
{
    const QString largo = QStringLiteral("Fernández Castellanos, María de los Ángeles");
    dm.Propietarios->findKey({7001});
    dm.Propietarios->edit();
    dm.Propietarios->fieldByName(QStringLiteral("NOMBRE"))->setValue(largo);
    ASSERT_TRUE(dm.Propietarios->post());

    // Both pickers are built after the long name is saved, and the loop treats them through
    // QDialog because the checks are the same. Only the first takes an initial owner.
    TFormSelectPropietario picker(dm);
    TFormSelectPropietario2 picker2(dm);
    for (QDialog *dialogo : std::initializer_list<QDialog *>{&picker, &picker2}) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        if (dialogo == &picker)
            picker.PropietarioInicial = QStringLiteral("7001");
        dialogo->show();
        auto *grilla = dialogo->findChild<QTableView *>();
        ASSERT_TRUE(grilla);
        const QAbstractItemModel *modelo = grilla->model();
        QString nombres;
        int mayor = 0;
        for (int fila = 0; fila < modelo->rowCount(); ++fila) {
            const QString nombre = modelo->index(fila, 1).data().toString();
            nombres += nombre + QLatin1Char('|');
            mayor = std::max(mayor, grilla->fontMetrics().horizontalAdvance(nombre));
        }
        // Makes sure the list shown is the one with the long name; otherwise the width check could
        // pass on short names or an empty grid.
        ASSERT_TRUE(nombres.contains(largo)) << nombres.toStdString();
        // Qt's item delegate leaves this margin, the style's focus frame margin plus one pixel, on
        // each side of the text, hence twice in the comparison.
        const int margen = grilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grilla) + 1;
        EXPECT_GE(grilla->columnWidth(1), mayor + 2 * margen);
        dialogo->reject();
    }
}

TEST_F(Ventanas, TheLabelSelectionMarksLegalUnitsAndWritesTheChecksBack)
{
    // With a filter active, locate might not reach the row of owner 5002, so it is lifted first.
    dm.Saldos->setFiltered(false);
    ASSERT_TRUE(dm.Saldos->locate(QStringLiteral("PROPIETARI;CUENTA"), {5002, 0}));
    dm.Saldos->edit();
    dm.Saldos->fieldByName(QStringLiteral("LEGALES"))->setValue(true);
    dm.Saldos->fieldByName(QStringLiteral("TEXTO_LEGA"))->setValue(QStringLiteral("Juicio"));
    dm.Saldos->fieldByName(QStringLiteral("NOTA_LEGAL"))->setValue(QStringLiteral("Expte. 12"));
    ASSERT_TRUE(dm.Saldos->post());

    TFormPropEtiquetasList lista;
    LlenarSeleccionDeEtiquetas(dm, 5, lista);
    ASSERT_EQ(lista.ListView1->topLevelItemCount(), 3);
    // Row 1 is owner 5002. Column 4 marks it as legal, and column 5 joins the two legal texts with
    // a colon.
    EXPECT_EQ(lista.ListView1->topLevelItem(1)->text(4), QStringLiteral("X"));
    EXPECT_EQ(lista.ListView1->topLevelItem(1)->text(5), QStringLiteral("Juicio: Expte. 12"));
    EXPECT_FALSE(dm.Propietarios->isFiltered());

    lista.CBOcultarLegales->setChecked(true);
    lista.CBSeleccionarTodos->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. It reads both boxes:
    // with legal units hidden, selecting all ticks row 0 and leaves row 1 unticked.
    lista.CBSeleccionarTodosClick();
    EXPECT_EQ(lista.ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(lista.ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Writes every check back to ETIQUETA, so 5001 ends up true and 5002 false.
    AplicarSeleccionDeEtiquetas(dm, lista);
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    EXPECT_TRUE(dm.Propietarios->fieldByName(QStringLiteral("ETIQUETA"))->asBoolean());
    ASSERT_TRUE(dm.Propietarios->findKey({5002}));
    EXPECT_FALSE(dm.Propietarios->fieldByName(QStringLiteral("ETIQUETA"))->asBoolean());

    lista.CBOcultarLegales->setChecked(false);
    lista.CBOcultarLegalesClick();
    // "Select all" is still ticked, so the legal unit is ticked as soon as it stops being hidden.
    EXPECT_EQ(lista.ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
}
