/*
 * Drives the receipts window with real clicks and keys over three known receipts, and checks the
 * lists, labels, messages and printed text that result. The fixture writes the receipts, shows the
 * window and offers helpers to pick a row, run a search and collect the print previews a click
 * opens. Message boxes are caught by a ScriptedAnswers object that must be alive while the action
 * runs. The selector form's pointer and the chosen model are global, so the fixture's destructor
 * resets both.
 */
#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "tests/quor/collections/RecibosDePrueba.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Windows1252.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns UTF-8 literals into QString, so that the accents and the "Nº" of the expected texts
// compare correctly.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Receipts 1 (owner 5001, 05/03/2026, 1080.00, one line), 2 (5002, 12/03/2026, 400.00) and 3
// (5003, 10/02/2026, 250.00) in the receipts window, opened as a person opens it.
class VentanaRecibos : public RecibosDePrueba
{
protected:
    VentanaRecibos()
    {
        // What recibo() returns goes straight in as the receipt the line belongs to; the other two
        // receipts are left without lines.
        linea(recibo(5001, QDate(2026, 3, 5), 1080), q("Expensas Marzo 2026"), 1080);
        recibo(5002, QDate(2026, 3, 12), 400);
        recibo(5003, QDate(2026, 2, 10), 250);
        // The global pointer is lent the fixture's own form before the window is shown, and is
        // taken back in the destructor so that it does not outlive that form.
        FormSeleccionaRecibos = &selector;
        v.show();
        v.activateWindow();
        // The focus check further down needs an active window. It is an EXPECT because Google
        // Test's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }
    ~VentanaRecibos() override
    {
        v.close();
        FormSeleccionaRecibos = nullptr;
        // A model chosen in one test would otherwise still be in force in the next.
        ModeloRecibo.clear();
    }

    // Brings the list's tab forward first, so that the row has a place on screen to be clicked,
    // then clicks the middle of its second column. Rows count from 0.
    void elegirFila(int fila)
    {
        v.PageControl1->setCurrentWidget(v.TabListado);
        const QRect celda = v.DBGrid2->visualRect(v.DBGrid2->model()->index(fila, 1));
        QTest::mouseClick(v.DBGrid2->viewport(), Qt::LeftButton, {}, celda.center());
    }
    // Runs a search as a person would: choose the kind, type the text, confirm. The box is cleared
    // first, so nothing remains of an earlier search.
    void buscarPor(QRadioButton *opcion, const char *texto = "")
    {
        v.PageControl1->setCurrentWidget(v.TabBuscar);
        QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(6, opcion->height() / 2)); // on the round mark
        v.EditBuscar->clear();
        QTest::keyClicks(v.EditBuscar, q(texto));
        // Whether the text box shows depends on the kind chosen. With it, Return starts the
        // search; without it, as when searching by building, the button does.
        if (v.EditBuscar->isVisible())
            QTest::keyClick(v.EditBuscar, Qt::Key_Return);
        else
            v.Button1->click();
    }
    // The text of every preview the click opened; they are closed.
    QStringList vistas(QPushButton *boton)
    {
        // Nothing waits after this click, so the previews have to be open by the time it returns.
        boton->click();
        QStringList textos;
        QTemporaryDir carpetaTextos;
        // Qt promises no order for this list, so callers cannot take the first text to be the
        // original and the second the copy.
        for (QWidget *ventana : QApplication::topLevelWidgets())
            if (auto *vista = qobject_cast<report::PreviewWindow *>(ventana); vista && vista->isVisible()) {
                // The number of texts gathered so far names the file, giving 0, 1 and so on
                // without clashes.
                const QString archivo = carpetaTextos.filePath(QString::number(textos.size()));
                EXPECT_TRUE(vista->exportTo(report::ExportFormat::Text, archivo));
                QFile leido(archivo);
                EXPECT_TRUE(leido.open(QIODevice::ReadOnly));
                // The text export is in Windows-1252; read as UTF-8, the accents and the "º" would
                // not match.
                textos << sys::fromWindows1252(leido.readAll());
                // A preview left open would be visible to the next call and be counted again.
                vista->close();
            }
        return textos;
    }
    // Asks the table and not the window, so it proves that the change was saved and not merely
    // shown.
    bool cancelado(int numero)
    {
        return dm.Database1->scalar(q("SELECT CANCELADO FROM Recibos WHERE NUMERO = ?"), {numero})->toBool();
    }
    // A row without a colour of its own gives an empty brush, whose style is NoBrush; the undo
    // check relies on this.
    QBrush colorDeFila(int fila) const
    {
        return v.DBGrid2->model()->index(fila, 0).data(Qt::ForegroundRole).value<QBrush>();
    }

    TFormSeleccionaRecibos selector;
    TFormRecibos v;
};

// A long concept shows whole in the receipt's lines: wrapped in its column, its line as high as
// the wrapped text.
TEST_F(VentanaRecibos, UnConceptoLargoSeVeEntero)
{
    const QString largo = q("A cuenta de expensas (Diciembre 2026 y/o anteriores) y gastos particulares de la unidad "
                            "cochera 12 del subsuelo");
    // Added with the window already open; choosing the row afterwards is what should bring the
    // second line into the grid.
    linea(1, largo, 1080);
    elegirFila(0);
    ui::DBGrid &lineas = *v.DBGrid1;
    ASSERT_EQ(lineas.rowCountShown(), 2);
    EXPECT_EQ(lineas.cellText(1, 0), largo);
    // Measured 6 pixels narrower than the column. The height of 10000 just leaves the wrapped text
    // room to grow.
    const int ancho = lineas.columnWidth(0) - 6;
    const QRect necesario = lineas.fontMetrics().boundingRect(QRect(0, 0, ancho, 10000), Qt::TextWordWrap, largo);
    EXPECT_LE(necesario.height(), lineas.rowHeight(1));
    // Text wraps between words, so this fails when a single word is wider than the column, a case
    // the height alone would miss.
    EXPECT_LE(necesario.width(), ancho);
}

TEST_F(VentanaRecibos, SeBuscaPorEdificioYPeriodoSeCancelaSeDeshaceYSeImprimenAmbos)
{
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 3);
    EXPECT_EQ(v.DBTextNumero->text(), q("00000003")); // opened on the last receipt
    EXPECT_EQ(v.CBEdificios->currentText(), q("Consorcio de prueba"));
    // The receipts fall in two months, February and March. March is the one offered, although the
    // receipt shown on opening, number 3, is of February.
    ASSERT_EQ(v.CBPeriodos->count(), 2);
    EXPECT_EQ(v.CBPeriodos->currentText(), q("Marzo 2026"));

    buscarPor(v.RadioButtonEdificio);
    EXPECT_TRUE(v.PanelFiltros->isVisible());
    // The building and March 2026 are searched as the boxes stand: receipts 1 and 2 match, and
    // number 3 stays out by its month.
    EXPECT_EQ(v.LabelRecno->text(), q("Registros: 2"));
    ASSERT_EQ(v.DBGrid2->rowCountShown(), 2);
    EXPECT_EQ((QStringList{v.DBGrid2->cellText(0, 0), v.DBGrid2->cellText(0, 1), v.DBGrid2->cellText(0, 2),
                           v.DBGrid2->cellText(0, 3)}),
              (QStringList{q("00000001"), q("05/03/2026"), q("5001"), q("1080.00")}));
    EsperarCeldasEnteras(*v.DBGrid2);

    elegirFila(0);
    EXPECT_EQ(v.DBTextPropietario->text(), q("Propietario 1"));
    EXPECT_EQ((QStringList{v.DBGrid1->cellText(0, 0), v.DBGrid1->cellText(0, 1)}), (QStringList{q("Expensas Marzo 2026"), q("1080.00")}));
    EsperarCeldasEnteras(*v.DBGrid1);
    EXPECT_FALSE(v.LabelCancelado->isVisible());
    // One button does both things: it cancels a receipt in force and restores a cancelled one, and
    // its text names the next action.
    v.BtnCancelar->click();
    EXPECT_TRUE(cancelado(1));
    EXPECT_EQ(v.BtnCancelar->text(), q("Deshacer"));
    EXPECT_TRUE(v.LabelCancelado->isVisible());
    EXPECT_EQ(colorDeFila(0).color(), QColor(Qt::red));
    EXPECT_TRUE(v.DBGrid2->model()->index(0, 1).data(Qt::FontRole).value<QFont>().strikeOut());
    {
        // Kept in a block of its own so that just the messages of this attempt are counted.
        ui::ScriptedAnswers respuestas;
        EXPECT_TRUE(vistas(v.BtnImprimir).isEmpty());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("No se puede imprimir un recibo cancelado."));
    }

    v.BtnCancelar->click();
    EXPECT_FALSE(cancelado(1));
    EXPECT_EQ(v.BtnCancelar->text(), q("Cancelar"));
    EXPECT_FALSE(v.LabelCancelado->isVisible());
    EXPECT_EQ(colorDeFila(0).style(), Qt::NoBrush);

    // With the copy box ticked as well, one click on print must open two previews.
    QTest::mouseClick(v.CBImprimirCopia, Qt::LeftButton);
    const QStringList impresos = vistas(v.BtnImprimir);
    ASSERT_EQ(impresos.size(), 2);
    for (const QString &impreso : impresos) {
        for (const char *visto : {"Nº 00000001", "Nº: 00000001", "Propietario 1", "$ 1,080.00", "$ 1,090.00",
                                  "Expensas Marzo 2026"})
            EXPECT_TRUE(impreso.contains(q(visto))) << visto;
        // The search had left two receipts listed, yet the prints carry the chosen one alone.
        EXPECT_FALSE(impreso.contains(q("Nº 00000002")));
    }
    // The two results must differ, so exactly one print is marked as the duplicate, whichever of
    // the two comes first.
    EXPECT_NE(impresos.at(0).contains(q("DUPLICADO")), impresos.at(1).contains(q("DUPLICADO")));
    // The print leaves the list whole, on the receipt printed.
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 3);
    EXPECT_FALSE(v.PanelFiltros->isVisible());
    EXPECT_EQ(v.DBTextNumero->text(), q("00000001"));

    // Sets a filter on the balances beforehand, so that the check after closing has something to
    // see removed.
    dm.FiltrarSaldos(q("5001"), q("5"));
    v.Label7->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(dm.Saldos->isFiltered());
    EXPECT_FALSE(dm.Recibos->isFiltered());
}

TEST_F(VentanaRecibos, LasBusquedasSinResultadoLoDicenSinErrores)
{
    {
        ui::ScriptedAnswers respuestas;
        buscarPor(v.RadioButtonNro, "999");
        EXPECT_EQ(v.Label12->text(), q("Número"));
        ASSERT_EQ(respuestas.messages().size(), 1);
        // A number that does not exist gives a message, whereas the owner without receipts further
        // down gives an empty list and no message is checked there.
        EXPECT_EQ(respuestas.last().text, q("No se encontró el recibo 999"));
    }
    buscarPor(v.RadioButtonNro, "2");
    EXPECT_EQ(v.DBTextNumero->text(), q("00000002"));
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 3); // found, not filtered

    {
        ui::ScriptedAnswers respuestas;
        buscarPor(v.RadioButtonProp, "abc");
        EXPECT_EQ(v.Label12->text(), q("Propietario"));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("\"abc\" no es un código de propietario."));
    }
    // The mistaken text stays in the box with the focus on it, ready to be corrected, and the list
    // is left as it was.
    EXPECT_EQ(v.EditBuscar->text(), q("abc"));
    EXPECT_EQ(v.focusWidget(), v.EditBuscar);
    EXPECT_FALSE(v.PanelFiltros->isVisible());
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 3);

    // A valid code with no receipts does filter: the list is empty, its notice shows and printing
    // is disabled.
    buscarPor(v.RadioButtonProp, "5004");
    EXPECT_EQ(v.LabelRecno->text(), q("Registros: 0"));
    EXPECT_TRUE(v.PanelSinRegistros->isVisible());
    EXPECT_FALSE(v.BtnImprimir->isEnabled());

    // Searched from the empty list, so the new filter must replace the previous one and not narrow
    // it further.
    buscarPor(v.RadioButtonProp, "5003");
    EXPECT_EQ(v.LabelRecno->text(), q("Registros: 1"));
    EXPECT_EQ(v.DBTextNumero->text(), q("00000003"));

    // This label removes the filter, and with it the notice, and makes printing possible again.
    v.Label14->click();
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 3);
    EXPECT_FALSE(v.PanelFiltros->isVisible());
    EXPECT_FALSE(v.PanelSinRegistros->isVisible());
    EXPECT_TRUE(v.BtnImprimir->isEnabled());
}

TEST_F(VentanaRecibos, ElLoteSinBusquedaImprimeTodosMenosLosCancelados)
{
    // Row 1 is receipt 2. After cancelling it the selection moves to receipt 1, so finding number
    // 3 in the print shows that the batch goes beyond the chosen row.
    elegirFila(1);
    v.BtnCancelar->click();
    elegirFila(0);
    QTest::mouseClick(v.CBLote, Qt::LeftButton);
    const QStringList impresos = vistas(v.BtnImprimir);
    // The whole batch comes out as a single preview, not one for each receipt.
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_TRUE(impresos.front().contains(q("Nº 00000001")));
    EXPECT_FALSE(impresos.front().contains(q("Nº 00000002")));
    EXPECT_TRUE(impresos.front().contains(q("Nº 00000003")));
}

TEST_F(VentanaRecibos, SinLaPlantillaDeLaCopiaSeAvisaYElOriginalSeImprime)
{
    const QString copia = carpetaReportes() + q("RecibosCopia.QR2");
    ASSERT_TRUE(QFile::remove(copia));
    QTest::mouseClick(v.CBImprimirCopia, Qt::LeftButton);
    // Must exist before the print, which warns about the missing template and still produces the
    // original.
    ui::ScriptedAnswers respuestas;
    const QStringList impresos = vistas(v.BtnImprimir);
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_TRUE(impresos.front().contains(q("Nº 00000003")));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se puede encontrar el archivo ") + copia);
    // The copy box unticks itself once its template is found missing, while the original's stays
    // ticked.
    EXPECT_FALSE(v.CBImprimirCopia->isChecked());
    EXPECT_TRUE(v.CBImprimirRecibo->isChecked());
}

TEST_F(VentanaRecibos, ElModeloElegidoSeNombraYSeImprime)
{
    ASSERT_TRUE(QDir().mkpath(carpetaReportes() + q("Recibos")));
    // The default template copied under another name is enough to serve as a second model: the
    // list is expected to offer the files of this subfolder.
    ASSERT_TRUE(QFile::copy(carpetaReportes() + q("Recibos.QR2"), carpetaReportes() + q("Recibos/Talonario.QR2")));
    // Item 0 is the default model and item 1 the copied one. The answer is prepared before the
    // click because the form is dealt with as it opens.
    const auto elegir = [this](int item) {
        AlAbrirse<TFormSeleccionaRecibos>([item](TFormSeleccionaRecibos &s) {
            EXPECT_EQ(s.CBRecibos->itemText(0), q("Usar modelo por defecto"));
            EXPECT_EQ(s.CBRecibos->itemText(1), q("Talonario.QR2"));
            s.CBRecibos->setCurrentIndex(item);
            s.BtnAceptar->click();
        });
        v.Label29->click();
    };
    elegir(1);
    EXPECT_EQ(ModeloRecibo, q("Talonario.QR2"));
    EXPECT_EQ(v.StatusBar1->currentMessage(), q("Recibo seleccionado: Talonario.QR2"));

    QTest::mouseClick(v.CBImprimirCopia, Qt::LeftButton);
    {
        ui::ScriptedAnswers respuestas;
        EXPECT_EQ(vistas(v.BtnImprimir).size(), 1);
        ASSERT_EQ(respuestas.messages().size(), 1);
        // The copy of a model is looked for beside it under its name with "Copia" in front:
        // Talonario.QR2 needs CopiaTalonario.QR2. It does not exist here, so just the original is
        // printed.
        EXPECT_EQ(respuestas.last().text,
                  q("No se puede encontrar el archivo ") + carpetaReportes() + q("Recibos/CopiaTalonario.QR2"));
    }
    // A batch with a model prints the model once, whatever the boxes say.
    QTest::mouseClick(v.CBImprimirCopia, Qt::LeftButton);
    QTest::mouseClick(v.CBLote, Qt::LeftButton);
    EXPECT_EQ(vistas(v.BtnImprimir).size(), 1);

    // Going back to the default leaves the model's name empty and clears the status bar.
    elegir(0);
    EXPECT_TRUE(ModeloRecibo.isEmpty());
    EXPECT_TRUE(v.StatusBar1->currentMessage().isEmpty());
}

} // namespace
