/*
 * Clicks the print and HTML buttons of the sheet and review windows and checks what comes out: the
 * preview's pages and title, the building named in the HTML dialog, the file that gets opened. The
 * fixture owns the windows, publishes them through the global form pointers and seeds two owners
 * and one sheet. Tests that look at the review run the liquidation before showing it. Where a
 * click opens a window that waits for the user, the reaction is armed before the click.
 */
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/html/TFormHTML.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/AlAbrirse.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The sheet window and the review of a liquidated sheet of building 5, with an owner under
// legal action, and the HTML dialog.
class ImpresionDesdeVentanas : public LiquidacionDePrueba
{
protected:
    ImpresionDesdeVentanas()
    {
        // The globals only borrow the windows. The members have default initializers, so the
        // windows already exist when this body runs.
        FormNuevaExpensa = nueva_.get();
        FormPlanilla = planilla_.get();
        FormLiquidaciones = revision_.get();
        FormHTML = html_.get();
        propietario(5001, {{q("COEF1"), 0.25}});
        propietario(5002, {{q("COEF1"), 0.75}});
        saldo(5002, 0, {{q("LEGALES"), true}, {q("TEXTO_LEGA"), q("En juicio")}});
        hoja(1, 0, {{q("NOMBRE"), q("Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}, {q("TOTAL"), 1000.0}});
        linea(1, 1, 5, 1000, {{q("DETALLE"), q("Honorarios")}});
    }
    ~ImpresionDesdeVentanas() override
    {
        // The windows close while the globals still point at them. The pointers are then cleared
        // before the members, destroyed after this body, take the windows away.
        revision_->close();
        planilla_->close();
        FormHTML = nullptr;
        FormLiquidaciones = nullptr;
        FormPlanilla = nullptr;
        FormNuevaExpensa = nullptr;
    }

    std::unique_ptr<TFormNuevaExpensa> nueva_ = std::make_unique<TFormNuevaExpensa>();
    std::unique_ptr<TFormPlanilla> planilla_ = std::make_unique<TFormPlanilla>();
    std::unique_ptr<TFormLiquidaciones> revision_ = std::make_unique<TFormLiquidaciones>();
    std::unique_ptr<TFormHTML> html_ = std::make_unique<TFormHTML>();
    AbridorDePaginas abridor_;
};

TEST_F(ImpresionDesdeVentanas, ImprimirMuestraLaPlanillaYSuCajaEnLaVistaPrevia)
{
    planilla_->show();
    ASSERT_TRUE(planilla_->ButtonImprimir->isEnabled());
    int paginas = 0;
    QString titulo;
    // Armed before the click, which returns only once the preview has closed. The values are
    // copied out because the preview is not available to the checks below.
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        paginas = vista.pageCount();
        titulo = vista.windowTitle();
        vista.close();
    });
    QTest::mouseClick(planilla_->ButtonImprimir, Qt::LeftButton);
    EXPECT_EQ(paginas, 2); // the sheet, and the cash statement on a page of its own
    EXPECT_EQ(titulo, q("Liquidación de expensas comunes"));
}

TEST_F(ImpresionDesdeVentanas, HTMLDeLaHojaLlevaElEdificioDelCombo)
{
    planilla_->show();
    ASSERT_TRUE(planilla_->ButtonHTML->isEnabled());
    QString edificio;
    // The zero timer fires inside the dialog's own event loop. Without the reject() the click
    // below would never return.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(html_->isVisible());
        edificio = html_->LabelEdificio->text();
        html_->reject();
    });
    QTest::mouseClick(planilla_->ButtonHTML, Qt::LeftButton);
    EXPECT_EQ(edificio, planilla_->CBEdificio->currentText());
    // The literal rules out a match between two texts that are equal but wrong, such as two empty
    // ones.
    EXPECT_EQ(edificio, q("Consorcio de prueba"));
}

TEST_F(ImpresionDesdeVentanas, FormatoHTMLDeLaRevisionEscribeYAbreElProrrateo)
{
    planilla_->show();
    liquidar();
    revision_->show();
    ASSERT_TRUE(revision_->SpeedButton2->isVisible());
    EXPECT_EQ(revision_->SpeedButton2->toolTip(), q("Formato HTML"));
    QTest::mouseClick(revision_->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(html_->LabelEdificio->text(), q("Consorcio de prueba"));
    ASSERT_EQ(abridor_.abiertas.size(), 1);
    // Only the end of the path is compared, so the folder that holds Export may vary.
    EXPECT_TRUE(abridor_.abiertas[0].toLocalFile().endsWith(q("Export/Cons_Prorrateo.htm")));
}

TEST_F(ImpresionDesdeVentanas, LaCeldaDeInteresesDeUnaUnidadEnJuicio)
{
    liquidar();
    revision_->show();
    QTableView &grilla = *revision_->DBGrid1;
    const QAbstractItemModel &m = *grilla.model();
    int intereses = -1;
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == q("Intereses"))
            intereses = c;
    // Stops here if no title matched: a column of -1 would give invalid indexes and the checks
    // below would say nothing about the cell.
    ASSERT_GE(intereses, 0);
    const QModelIndex juicio = m.index(1, intereses), libre = m.index(0, intereses);
    EXPECT_EQ(m.data(juicio).toString(), q("En juicio"));
    EXPECT_EQ(m.data(juicio, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(m.data(juicio, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(m.data(libre, Qt::BackgroundRole).isValid());
    // Centred while it fits the cell; from the left edge when it does not.
    const auto alineacion = [&] { return Qt::Alignment(m.data(juicio, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask; };
    // The model answers from the column's present width, so the lambda asks again after each
    // change: at 200 pixels the text fits, at 10 it cannot.
    grilla.setColumnWidth(intereses, 200);
    EXPECT_EQ(alineacion(), Qt::AlignHCenter);
    grilla.setColumnWidth(intereses, 10);
    EXPECT_EQ(alineacion(), Qt::AlignLeft);
}

} // namespace
