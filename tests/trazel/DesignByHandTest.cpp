/*
 * Drives the template designer's window with clicks, keys and drops, and checks what reaches the
 * document behind it. The fixture's helpers act on widgets found by object name, and the tests
 * then read the report through the document, so both ends of an action are covered. A dialog or
 * menu is answered by a callback handed to AlAbrirse before the action that opens it; message
 * boxes are collected by a ScriptedAnswers object alive while they appear. Positions are pixels
 * from the corner of band 0, four to a millimetre, so a band has to exist before an element is
 * placed.
 */
#include "tests/trazel/TrazelDePrueba.h"

#include "trazel/DataFieldList.h"
#include "trazel/DatabasesDialog.h"
#include "trazel/DesignArea.h"
#include "trazel/PropertyDialog.h"
#include "trazel/PropertyGrid.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The gestures the tests repeat, on top of the window that the base class gives. The helpers aim
// at band 0, which is the one band each test here makes.
class DesignByHand : public TrazelDePrueba
{
protected:
    // Finds a child of the window by its object name, so renaming a widget breaks the tests that
    // use it. EXPECT is used because gtest's ASSERT cannot leave a function that returns a value:
    // a missing widget is reported by name and the caller still receives null.
    template <class T = QWidget> T *control(const char *nombre)
    {
        T *c = ventana().findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    trazel::DesignArea &area() { return *ventana().designArea(); }
    // Needs a band in the template. It is looked up again at each call, so an assertion after a
    // gesture reads the document as it is by then.
    const report::Band &banda() { return ventana().document().report().bands.at(0); }

    // A click on the element bar's button `boton`, then on the band at `donde` (pixels from its corner).
    void colocar(const char *boton, QPoint donde)
    {
        // The button chooses the kind of element and the click on the area places it. The choice
        // lasts for one element, so the button is pressed again for each.
        control<QToolButton>(boton)->click();
        QTest::mouseClick(&area(), Qt::LeftButton, {}, area().bandRect(0).topLeft() + donde);
    }

    // Types `texto` into the status line's quick editor and leaves it with Enter.
    void escribir(const QString &texto)
    {
        // The present text is selected first so that the typed one replaces it instead of being
        // added to it; Enter is what hands it over to the element.
        auto *editor = control<QLineEdit>("AllEdit");
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // A detail band, added from the band button's menu.
    void agregarDetalle()
    {
        // The callback is in place before the click below, because the menu is dealt with while it
        // is open.
        AlAbrirse<QMenu>([](QMenu &tipos) {
            // The entry is found by its visible text. If none matches, no band is added, and the
            // first sign is a later check on the bands.
            for (QAction *tipo : tipos.actions())
                if (tipo->text() == QStringLiteral("Detalle"))
                    tipo->trigger();
            // Triggering an action from code does not close its menu, so it is closed by hand,
            // which also covers the case where no entry matched.
            tipos.close();
        });
        control<QToolButton>("BandSpeedButton")->click();
    }

    // Drags the field `campo` of `tabla` from the data-field list onto the band at `donde`.
    void soltarCampo(const QString &tabla, const QString &campo, QPoint donde)
    {
        // The ASSERTs below leave this helper and not the test that called it, so callers check
        // the number of elements again before they read one.
        auto *lista = control<trazel::DataFieldList>("DataFieldList");
        // The search goes through the whole tree, so the field's name may appear once among the
        // listed tables and query; the parent's text then tells that it hangs from the expected
        // one.
        const QList<QTreeWidgetItem *> hallados = lista->findItems(campo, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(hallados.size(), 1);
        ASSERT_EQ(hallados.front()->parent()->text(0), tabla);
        // The data made by mimeData belongs to the caller here, as there is no QDrag to take it.
        // Both events keep a bare pointer to it, so it has to outlive them.
        std::unique_ptr<QMimeData> datos(lista->mimeData(hallados));
        const QPoint punto = area().bandRect(0).topLeft() + donde;
        // The enter event comes first because Qt delivers a drop to the widget that accepted the
        // drag's entry; without it the drop below would reach nobody.
        QDragEnterEvent entra(punto, Qt::CopyAction, datos.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&area(), &entra);
        ASSERT_TRUE(entra.isAccepted());
        QDropEvent suelta(QPointF(punto), Qt::CopyAction, datos.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&area(), &suelta);
    }
};

} // namespace

// A person makes a list of owners with their phones: the table, a named detail band over it, a
// field dropped from the list, a bar code and an expression; saves it, and sees its rows.
TEST_F(DesignByHand, MakesSavesReloadsAndPreviewsATemplate)
{
    TReportEditor &w = ventana();
    AlAbrirse<trazel::DatabasesDialog>([](trazel::DatabasesDialog &dialogo) {
        // The table's name and its file are kept apart: the file is chosen in the combo, and the
        // name, set in the grid once the table is added, is what bands and fields refer to.
        dialogo.filesCombo()->setCurrentText(QStringLiteral("Propieta.DB"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAgregarTabla"))->click();
        dialogo.tableGrid()->setValue(QStringLiteral("name"), QStringLiteral("Propietarios"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
    });
    // The dialog opens and is answered within this call, so the checks below already see its
    // result.
    control<QAction>("Databases1")->trigger();
    ASSERT_EQ(w.document().report().tables.size(), 1u);
    EXPECT_EQ(w.document().report().tables[0].name, QStringLiteral("Propietarios"));
    EXPECT_EQ(w.document().report().tables[0].file, QStringLiteral("Propieta.DB"));

    agregarDetalle();
    ASSERT_EQ(w.document().report().bands.size(), 1u);
    EXPECT_EQ(banda().kind, report::BandKind::Detail);

    // The band's properties from a double click on the element list's panel.
    QTest::mouseClick(&area(), Qt::LeftButton, {}, area().bandRect(0).center());
    EXPECT_EQ(control<QLabel>("TypeLabel")->text(), QStringLiteral("Detalle"));
    AlAbrirse<trazel::PropertyDialog>([](trazel::PropertyDialog &dialogo) {
        dialogo.grid()->setValue(QStringLiteral("name"), QStringLiteral("DetalleClientes"));
        dialogo.grid()->setValue(QStringLiteral("dataSet"), QStringLiteral("Propietarios"));
        // Typed as text and stored as a number of millimetres: 12 mm are 48 pixels at zoom 100,
        // which leaves room for the elements placed 8 pixels down.
        dialogo.grid()->setValue(QStringLiteral("height"), QStringLiteral("12"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
    });
    // The panel shows what is selected, here the band, so its double click opens the band's
    // properties. With an element selected the same gesture opens that element's.
    QTest::mouseDClick(control("Panel2"), Qt::LeftButton);
    EXPECT_EQ(banda().name, QStringLiteral("DetalleClientes"));
    EXPECT_EQ(banda().dataSet, QStringLiteral("Propietarios"));
    EXPECT_DOUBLE_EQ(banda().height, 12);

    // At zoom 100 a millimetre is four pixels: the field falls 10 mm in and 2 mm down.
    soltarCampo(QStringLiteral("Propietarios"), QStringLiteral("NOMBRE"), QPoint(40, 8));
    ASSERT_EQ(banda().elements.size(), 1u);
    // A reference into the band's list, read before the next element is placed, since adding to
    // the list may move what it holds.
    const report::Element &campo = banda().elements[0];
    EXPECT_EQ(campo.kind, report::ElementKind::DataField);
    EXPECT_EQ(campo.dataSet, QStringLiteral("Propietarios"));
    EXPECT_EQ(campo.dataField, QStringLiteral("NOMBRE"));
    EXPECT_DOUBLE_EQ(campo.left, 10);
    EXPECT_DOUBLE_EQ(campo.top, 2);
    EXPECT_EQ(control<QLabel>("TypeLabel")->text(), QStringLiteral("Campo de datos"));
    EXPECT_EQ(control<QLabel>("XPosLabel")->text(), QStringLiteral("X: 10.00"));

    colocar("BarcodeSpeedButton", QPoint(400, 8));
    escribir(QStringLiteral("12345678"));
    // Once an element is placed the bar goes back to the plain pointer, so a further click on the
    // area would not add another.
    EXPECT_TRUE(control<QToolButton>("NormalSpeedButton")->isChecked());
    colocar("ExpressionSpeedButton", QPoint(160, 8));
    escribir(QStringLiteral("[NOMBRE] + ' Tel: ' + [TELEFONO]"));
    ASSERT_EQ(banda().elements.size(), 3u);
    // Elements are kept in the order they were placed, not by position: the bar code is number 1
    // although it lies to the right of the expression, number 2.
    EXPECT_EQ(banda().elements[1].kind, report::ElementKind::BarCode);
    EXPECT_EQ(banda().elements[1].text, QStringLiteral("12345678"));
    EXPECT_EQ(banda().elements[2].text, QStringLiteral("[NOMBRE] + ' Tel: ' + [TELEFONO]"));
    // A copy and not a reference, because the drag below changes the element in the document and
    // the undo is judged against its earlier state.
    const report::Element expresion = banda().elements[2];

    // Dragged 20 mm to the right and a bit down, it lands on the grid; Ctrl+Z takes it back.
    const QPoint centro = area().elementRect({0, 2}).center();
    QTest::mousePress(&area(), Qt::LeftButton, {}, centro);
    // 80 pixels are 20 mm exactly, but 3 pixels are 0.75 mm, which the expected position shows as
    // a whole millimetre: this is what proves the snapping.
    QTest::mouseMove(&area(), centro + QPoint(80, 3));
    QTest::mouseRelease(&area(), Qt::LeftButton, {}, centro + QPoint(80, 3));
    EXPECT_DOUBLE_EQ(banda().elements[2].left, expresion.left + 20);
    EXPECT_DOUBLE_EQ(banda().elements[2].top, expresion.top + 1);
    // Qt matches a window's shortcuts while that window is active, so Ctrl+Z waits for the
    // activation, which the window system may grant later.
    w.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&w));
    QTest::keyClick(&area(), Qt::Key_Z, Qt::ControlModifier);
    // The whole element is compared, so an undo that restored one coordinate and not the other
    // would fail.
    EXPECT_EQ(banda().elements[2], expresion);

    // Set before the click because the save takes its path from here; the template is then read
    // back from the same path.
    guardarComo = archivo(QStringLiteral("Clientes.QR2"));
    control<QToolButton>("SaveSpeedButton")->click();
    EXPECT_FALSE(w.document().isModified());
    report::TemplateError error;
    // Read from disk apart from the open document, so a property lost in writing or in reading
    // shows as a difference between the two reports.
    const std::optional<report::Report> leida = report::loadTemplate(guardarComo, &error);
    ASSERT_TRUE(leida) << error.text().toStdString();
    EXPECT_EQ(*leida, w.document().report());

    // The action that opens the preview is passed in, and the text shown comes back. The
    // expression is worked out for each row: NOMBRE "Ana Pérez" and TELEFONO "4555-1234" give "Ana
    // Pérez Tel: 4555-1234".
    const QString texto = TextoDeVistaPrevia([&] { control<QToolButton>("PreviewSpeedButton")->click(); });
    for (const char *fila : {"Ana Pérez Tel: 4555-1234", "Luis Gómez Tel: 4222-9876"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fila))) << fila << "\n" << texto.toStdString();
}

// Several elements at once: a rubber band takes what it touches, Shift adds one more, and the
// font bar and the group's property dialog change them all.
TEST_F(DesignByHand, ChangesAGroupChosenWithTheRubberBandAndShift)
{
    TReportEditor &w = ventana();
    w.document().addBand(report::BandKind::Title);
    // Four labels on one line: their tops agree at 4 pixels, 1 mm, while their left sides differ
    // at 0, 20, 40 and 100 mm. The group's dialog below depends on both facts.
    for (const int x : {0, 80, 160, 400})
        colocar("LabelSpeedButton", QPoint(x, 4));
    const QPoint esquina = area().bandRect(0).topLeft();
    // The press falls 5 pixels left of the band, so that it starts a rubber band instead of
    // grabbing the first label. The drag goes upwards, from 30 to 1, so the rectangle also has to
    // be put in order. Reaching x = 100 it touches the labels at 0 and 80 and misses the one at
    // 160.
    QTest::mousePress(&area(), Qt::LeftButton, {}, esquina + QPoint(-5, 30));
    QTest::mouseMove(&area(), esquina + QPoint(100, 1));
    QTest::mouseRelease(&area(), Qt::LeftButton, {}, esquina + QPoint(100, 1));
    EXPECT_EQ(w.document().selection().size(), 2u);
    // Shift adds label 3 and keeps the two already chosen. Label 2 stays out, as the witness that
    // the changes below reach the selection and nothing else.
    QTest::mouseClick(&area(), Qt::LeftButton, Qt::ShiftModifier, area().elementRect({0, 3}).center());
    EXPECT_EQ(w.document().selection().size(), 3u);

    control<QAction>("BoldSpeedButton")->trigger();
    AlAbrirse<trazel::PropertyDialog>([](trazel::PropertyDialog &dialogo) {
        // A value shared by the group is shown, and one that differs is left blank: the tops are
        // all 1, the left sides are 0, 20 and 100.
        EXPECT_EQ(dialogo.grid()->value(QStringLiteral("top")), QStringLiteral("1"));
        EXPECT_EQ(dialogo.grid()->value(QStringLiteral("left")), QString()); // they differ
        dialogo.grid()->setValue(QStringLiteral("fontSize"), QStringLiteral("14"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
    });
    QTest::mouseDClick(control("Panel2"), Qt::LeftButton);
    const auto &elementos = w.document().report().bands[0].elements;
    for (const int i : {0, 1, 3}) {
        EXPECT_TRUE(elementos[i].font.bold) << i;
        EXPECT_DOUBLE_EQ(elementos[i].font.size, 14) << i;
    }
    // The label left out keeps its plain font at 10 points.
    EXPECT_FALSE(elementos[2].font.bold);
    EXPECT_DOUBLE_EQ(elementos[2].font.size, 10);
}

// A name already taken (in any case) is refused in the property dialog, which stays open; a table
// that a band runs over cannot leave the template.
TEST_F(DesignByHand, RefusesATakenNameAndTheMainTablesRemoval)
{
    TReportEditor &w = ventana();
    // The table goes straight into the report, since the dialog that adds tables is not what is
    // tested here.
    w.document().change([](report::Report &r) {
        r.tables.push_back({QStringLiteral("Propietarios"), QStringLiteral("Propieta.DB"), {}, {}, {}, {}, {}, {}});
    });
    w.document().addBand(report::BandKind::Detail);
    // The band refers to the table by name, and this is what makes it the main table that the
    // dialog later refuses to remove.
    w.document().change([](report::Report &r) { r.bands[0].dataSet = QStringLiteral("Propietarios"); });
    colocar("LabelSpeedButton", QPoint(0, 4));
    colocar("MemoSpeedButton", QPoint(200, 4));

    // Lives through both halves of the test, so the two refusals are gathered in one list in the
    // order they happen.
    ui::ScriptedAnswers respuestas;
    bool seguiaAbierto = false;
    AlAbrirse<trazel::PropertyDialog>([&](trazel::PropertyDialog &dialogo) {
        // The label placed first holds this name in another case; the dialog is opened on the
        // memo, element 1.
        dialogo.grid()->setValue(QStringLiteral("name"), QStringLiteral("label1"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
        // Noted before Cancel, since afterwards the dialog is closed whatever Accept did.
        seguiaAbierto = dialogo.isVisible();
        // The refused dialog is still waiting, so it has to be closed for the double click that
        // opened it to return.
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnCancelar"))->click();
    });
    QTest::mouseDClick(&area(), Qt::LeftButton, {}, area().elementRect({0, 1}).center());
    EXPECT_TRUE(seguiaAbierto);
    EXPECT_EQ(banda().elements[1].name, QStringLiteral("Memo1"));

    AlAbrirse<trazel::DatabasesDialog>([](trazel::DatabasesDialog &dialogo) {
        // The remove button works on the current row, so the row is chosen first.
        dialogo.tablesList()->setCurrentRow(0);
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnQuitarTabla"))->click();
        // Accepted and not cancelled: the table still being there then shows that the removal was
        // refused, not that the dialog's changes were dropped.
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
    });
    control<QAction>("Databases1")->trigger();
    EXPECT_EQ(w.document().report().tables.size(), 1u);
    // Stops here unless there are exactly two messages, as both are read by index below.
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, QStringLiteral("Nombre de componente inválido!"));
    EXPECT_EQ(respuestas.messages()[1].text,
              QStringLiteral("La tabla principal del informe no puede ser borrada. Por favor seleccione otra tabla "
                             "principal para el informe."));
}

// A size, a position or a font no element can have is refused where it is typed, naming the box
// and what it admits: the property dialog and the font box stay with what was typed, and the
// element keeps its measures.
TEST_F(DesignByHand, RefusesAMeasureNoElementCanHaveWhereItIsTyped)
{
    ventana().document().addBand(report::BandKind::Title);
    colocar("LabelSpeedButton", QPoint(0, 4));
    // A copy taken before any attempt; each refusal is measured against the whole element, not
    // just the property typed.
    const report::Element antes = banda().elements.at(0);

    // The cases fall on both sides of the limits, 0 to 2000 mm and 1 to 1000 points. The message
    // quotes the value as it was typed, so 1e15 is not rewritten as a long number.
    const struct {
        const char *propiedad;
        const char *valor;
        const char *mensaje;
    } casos[] = {
        {"width", "1e15", "Ancho: El valor 1e15 está fuera de rango: se admite de 0 a 2000 milímetros"},
        {"height", "-5", "Alto: El valor -5 está fuera de rango: se admite de 0 a 2000 milímetros"},
        {"left", "-1", "Izquierda: El valor -1 está fuera de rango: se admite de 0 a 2000 milímetros"},
        {"fontSize", "1e15", "Tamaño de la fuente: El valor 1e15 está fuera de rango: se admite de 1 a 1000 puntos"},
    };
    for (const auto &caso : casos) {
        // New in each round, so that the count of messages starts from zero and one refusal means
        // exactly one box.
        ui::ScriptedAnswers respuestas;
        bool seguiaAbierto = false;
        QString escrito;
        AlAbrirse<trazel::PropertyDialog>([&](trazel::PropertyDialog &dialogo) {
            dialogo.grid()->setValue(QString::fromLatin1(caso.propiedad), QString::fromLatin1(caso.valor));
            dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
            seguiaAbierto = dialogo.isVisible();
            // Also read before Cancel: the grid has to keep the refused text so that it can be
            // corrected.
            escrito = dialogo.grid()->value(QString::fromLatin1(caso.propiedad));
            dialogo.findChild<QPushButton *>(QStringLiteral("BtnCancelar"))->click();
        });
        // No click selects the label here: it is still selected from being placed, and the panel
        // opens its properties.
        QTest::mouseDClick(control("Panel2"), Qt::LeftButton);
        EXPECT_TRUE(seguiaAbierto) << caso.propiedad;
        EXPECT_EQ(escrito, QString::fromLatin1(caso.valor)) << caso.propiedad;
        ASSERT_EQ(respuestas.messages().size(), 1) << caso.propiedad;
        EXPECT_EQ(respuestas.last().text, QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(banda().elements.at(0), antes) << caso.propiedad;
    }

    auto *tamano = control<QComboBox>("FontSizeComboBox");
    // One value above the range and two below it: 0 is just under the minimum of 1, and -15 has a
    // sign that must not be lost.
    for (const char *escrito : {"1e15", "0", "-15"}) {
        ui::ScriptedAnswers respuestas;
        tamano->setFocus();
        // The refused text of the round before is still in the box, so it is selected for the new
        // one to replace it.
        tamano->lineEdit()->selectAll();
        QTest::keyClicks(tamano, QString::fromLatin1(escrito));
        QTest::keyClick(tamano, Qt::Key_Return);
        ASSERT_EQ(respuestas.messages().size(), 1) << escrito;
        // The beginning alone is compared; the font box may say more after the range.
        EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("Tamaño de la fuente: El valor %1 está fuera de rango: "
                                                                     "se admite de 1 a 1000 puntos")
                                                          .arg(QString::fromLatin1(escrito))))
            << respuestas.last().text.toStdString();
        EXPECT_EQ(tamano->currentText(), QString::fromLatin1(escrito));
        // An editable QComboBox by default adds to its list what is entered with Enter, so a
        // refused size could end up offered as a choice.
        EXPECT_EQ(tamano->findText(QString::fromLatin1(escrito)), -1) << escrito;
        EXPECT_EQ(banda().elements.at(0), antes) << escrito;
    }
    // A good value straight after the refusals, typed over the "-15" left there, shows that the
    // box still works.
    tamano->lineEdit()->selectAll();
    QTest::keyClicks(tamano, QStringLiteral("14"));
    QTest::keyClick(tamano, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(banda().elements.at(0).font.size, 14);
}

// Triggers each entry twice, to hide the bar and to bring it back, and then checks that the font
// bar's own pop-up agrees with the View menu.
TEST_F(DesignByHand, TheViewMenuShowsAndHidesTheBars)
{
    TReportEditor &w = ventana();
    const struct {
        const char *accion;
        const char *barra;
    } casos[] = {
        {"Toolbar1", "ToolbarPanel"},
        {"Fonttoolbar1", "PropertyPanel"},
        {"Elementtoolbar1", "ElementPanel"},
        {"Statusline1", "StatusPanel"},
        {"DataFields1", "DataFieldDock"},
    };
    for (const auto &c : casos) {
        // Puts the entry's name in any failure of this round, as the checks below do not name it.
        SCOPED_TRACE(c.accion);
        QWidget *barra = control(c.barra);
        QAction *accion = control<QAction>(c.accion);
        // The bars start visible, with their entries ticked; the order of the two triggers rests
        // on it.
        EXPECT_TRUE(accion->isChecked());
        accion->trigger();
        EXPECT_FALSE(barra->isVisible());
        accion->trigger();
        // Qt calls a widget visible when its parents are shown too, so this also needs the window
        // itself on screen.
        EXPECT_TRUE(barra->isVisible());
    }
    // Reaches the same bar as Fonttoolbar1 by another way, so that entry has to lose its tick
    // although it was not the one used.
    control<QAction>("Visible1")->trigger(); // the font bar's own pop-up
    EXPECT_FALSE(control("PropertyPanel")->isVisible());
    EXPECT_FALSE(control<QAction>("Fonttoolbar1")->isChecked());
    // Moving the bar to the bottom also moves the tick: one side is marked at a time.
    control<QAction>("PropMenuBottom")->trigger();
    EXPECT_EQ(w.toolBarArea(control<QToolBar>("ToolBar2")), Qt::BottomToolBarArea);
    EXPECT_TRUE(control<QAction>("PropMenuBottom")->isChecked());
    EXPECT_FALSE(control<QAction>("PropMenuTop")->isChecked());
}

// The template's query lists its columns under its name, after the tables, and a column dropped
// on a band becomes a data field reading from the query.
TEST_F(DesignByHand, TheQuerysColumnsAreListedAndDropAsItsDataFields)
{
    AlAbrirse<trazel::DatabasesDialog>([](trazel::DatabasesDialog &dialogo) {
        dialogo.findChild<QLineEdit *>(QStringLiteral("QueryName"))->setText(QStringLiteral("Deudores"));
        // The columns listed later come from this SELECT, in its order.
        dialogo.findChild<QPlainTextEdit *>(QStringLiteral("QuerySql"))
            ->setPlainText(QStringLiteral("SELECT NOMBRE, TELEFONO FROM Propieta"));
        dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->click();
    });
    control<QAction>("Databases1")->trigger();
    ASSERT_EQ(ventana().document().report().query.name, QStringLiteral("Deudores"));
    auto *lista = control<trazel::DataFieldList>("DataFieldList");
    // No table was added, so the query is the one entry at the top; the ASSERT guards the reading
    // of item 0.
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    const QTreeWidgetItem *consulta = lista->topLevelItem(0);
    EXPECT_EQ(consulta->text(0), QStringLiteral("Deudores"));
    ASSERT_EQ(consulta->childCount(), 2);
    EXPECT_EQ(consulta->child(0)->text(0), QStringLiteral("NOMBRE"));
    EXPECT_EQ(consulta->child(1)->text(0), QStringLiteral("TELEFONO"));

    agregarDetalle();
    // The query's name takes the place of a table's: the helper compares it with the parent entry,
    // whichever of the two it is.
    soltarCampo(QStringLiteral("Deudores"), QStringLiteral("TELEFONO"), QPoint(40, 8));
    ASSERT_EQ(banda().elements.size(), 1u);
    EXPECT_EQ(banda().elements[0].kind, report::ElementKind::DataField);
    EXPECT_EQ(banda().elements[0].dataSet, QStringLiteral("Deudores"));
    EXPECT_EQ(banda().elements[0].dataField, QStringLiteral("TELEFONO"));
}

// The status line offers the kinds of system data and of shapes by their Spanish names, and the
// name chosen sets the kind.
TEST_F(DesignByHand, TheStatusLineNamesSystemDataAndShapesInSpanish)
{
    agregarDetalle();
    // One combo serves both kinds of element and is filled again for the one selected.
    auto *lista = control<QComboBox>("AllComboBox");
    // Reads the list at the moment of each call, so it can be used before and after the combo
    // changes its contents.
    const auto opciones = [lista] {
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->itemText(i);
        return textos;
    };
    colocar("SysdataSpeedButton", QPoint(40, 8));
    EXPECT_EQ(opciones(), QString::fromUtf8("Número de página|Fecha|Hora|Fecha y hora|Título del informe|Número de registro")
                              .split(QLatin1Char('|')));
    EXPECT_EQ(lista->currentText(), QString::fromUtf8("Número de página"));
    // Setting the index from code does not emit textActivated, which Qt keeps for a user's choice,
    // so the signal is emitted by hand. Index 3 is "Fecha y hora", hence DateTime.
    lista->setCurrentIndex(3);
    emit lista->textActivated(lista->currentText());
    EXPECT_EQ(banda().elements.back().systemData, report::SystemDataKind::DateTime);

    colocar("ShapeSpeedButton", QPoint(200, 8));
    EXPECT_EQ(opciones(), QString::fromUtf8("Rectángulo|Elipse|Línea horizontal|Línea vertical|Rectángulo redondeado")
                              .split(QLatin1Char('|')));
    // Counting from zero, 1 is "Elipse", the second shape.
    lista->setCurrentIndex(1);
    emit lista->textActivated(lista->currentText());
    EXPECT_EQ(banda().elements.back().shape, report::ShapeKind::Ellipse);
}
