/*
 * Prints from the review window and checks the text that reaches the page. The fixture liquidates
 * a rounded sheet, shows the review and offers a helper that clicks a print button, exports the
 * resulting preview to PDF and hands back its title, page count and text. The tests compare that
 * text for the proration sheet, with and without options, for a building whose template file is
 * gone, and for the payment control sheet.
 */
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/quor/liquidation/TextoDePdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The review of a liquidated sheet of building 5, which rounds: 1001.60 in column "A" shared
// 0.25 / 0.75 between owners 5001 and 5002.
class ImpresionDeLaRevision : public LiquidacionDePrueba
{
protected:
    ImpresionDeLaRevision()
    {
        // The rounding has to be in place before liquidar(). Owner 5001 owes 1001.60 x 0.25 =
        // 250.40, printed as 251.00; owner 5002 owes 751.20 plus the earlier 10.00, 761.20,
        // printed as 762.00.
        edificio({{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
        propietario(5001, {{q("COEF1"), 0.25}});
        propietario(5002, {{q("COEF1"), 0.75}});
        saldo(5002, 0, {{q("SALDO_E"), 10.0}});
        hoja(1, 0, {{q("NOMBRE"), q("Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}});
        linea(1, 1, 5, 1001.60);
        liquidar();
        revision_ = std::make_unique<TFormLiquidaciones>();
        FormLiquidaciones = revision_.get();
        revision_->show();
    }
    ~ImpresionDeLaRevision() override
    {
        revision_->close();
        FormLiquidaciones = nullptr;
    }

    // Clicks `boton` and reads the preview it opens: its title, page count and text.
    struct Vista {
        // These stay empty, with a page count of 0, if no visible preview is found, so the
        // caller's checks then fail.
        QString titulo;
        int paginas = 0;
        QString texto;
    };
    Vista imprimir(QToolButton *boton)
    {
        Vista vista;
        // Runs while the click below is still waiting on the preview. The window is looked for
        // among the top-level widgets because the click creates it and returns no handle to it.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *previa = qobject_cast<report::PreviewWindow *>(w); previa && previa->isVisible()) {
                    vista.titulo = previa->windowTitle();
                    vista.paginas = previa->pageCount();
                    const QString pdf = dir_.filePath(q("vista.pdf"));
                    // EXPECT and not ASSERT: a failed export must still reach close(), or the
                    // click would wait forever.
                    EXPECT_TRUE(previa->exportTo(report::ExportFormat::Pdf, pdf));
                    vista.texto = TextoDePdf(pdf);
                    previa->close();
                }
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        return vista;
    }

    std::unique_ptr<TFormLiquidaciones> revision_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(ImpresionDeLaRevision, ImprimirPrevisualizaElProrrateoConLasOpcionesElegidas)
{
    TFormLiquidaciones &r = *revision_;
    const Vista todos = imprimir(r.SpeedButton1);
    EXPECT_EQ(todos.titulo, q("Planilla de prorrateo"));
    EXPECT_EQ(todos.paginas, 1);
    for (const char *esperado : {"Propietario 1", "Propietario 2", "Propietario 3", "A pagar", "251.00", "762.00", "Vencimiento:"})
        EXPECT_TRUE(todos.texto.contains(q(esperado))) << esperado << " in " << todos.texto.toStdString();

    // Only the owners who owe expensas, with their payments.
    QTest::mouseClick(r.Opciones[0], Qt::LeftButton);
    r.CheckBox1->setChecked(true);
    const Vista deudores = imprimir(r.SpeedButton1);
    for (const char *esperado : {"Unidades morosas", "Pagos", "Propietario 2"})
        EXPECT_TRUE(deudores.texto.contains(q(esperado))) << esperado << " in " << deudores.texto.toStdString();
    // Owner 5001 has no earlier balance, so its absence shows that the filter reached the print
    // and not just the grid.
    EXPECT_FALSE(deudores.texto.contains(q("Propietario 1")));
}

TEST_F(ImpresionDeLaRevision, UnaPlantillaQueYaNoExisteSeAvisaYSeImprimeLaPropia)
{
    // Nothing creates this file in the temporary folder, so the path is certain to be missing.
    const QString ruta = dir_.filePath(q("borrada.QR2"));
    // Set after the liquidation and still honoured, since the template is looked up when printing.
    edificio({{q("PLANILLA_P"), ruta}});
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    const Vista vista = imprimir(revision_->SpeedButton1);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se encontró el archivo ") + ruta + q(".\rSe usará el modelo por defecto en su lugar."));
    // An amount in the text proves that the print went ahead after the warning.
    EXPECT_TRUE(vista.texto.contains(q("251.00"))) << vista.texto.toStdString();
}

TEST_F(ImpresionDeLaRevision, ControlDePagosConElImporteRedondeado)
{
    // The total is the sum of the rounded amounts, 251.00 + 762.00 = 1013.00, not the rounding of
    // 1011.60.
    const Vista vista = imprimir(revision_->SpeedButton3);
    EXPECT_EQ(vista.titulo, q("Planilla de control de gastos"));
    for (const char *esperado : {"Planilla de Cobranzas", "Total a pagar", "Fecha de pago", "251.00", "762.00", "TOTAL:", "1013.00"})
        EXPECT_TRUE(vista.texto.contains(q(esperado))) << esperado << " in " << vista.texto.toStdString();
}
