#include "quor/accounting/pagos/TFormPagos.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "tests/RutasDePrueba.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using VistaDeLaOrden = PagoDePrueba;

report::PreviewWindow *VistaAbierta()
{
    for (QWidget *ventana : QApplication::topLevelWidgets())
        if (auto *vista = qobject_cast<report::PreviewWindow *>(ventana); vista && vista->isVisible())
            return vista;
    return nullptr;
}

} // namespace

// The order just paid is previewed in front of "Pagos a terceros", as every other preview is:
// the dialog that took the payment closes just before, and its parent must not take the front
// back from the preview once the dialog is gone.
TEST_F(VistaDeLaOrden, LaVistaPreviaDeLaOrdenQuedaAlFrente)
{
    factura(700);
    QDir().mkpath(carpeta.carpetaPrograma() + q("Reportes"));
    ASSERT_TRUE(QFile::copy(CarpetaDeReportes() + q("/OrdenDePago.QR2"), carpeta.carpetaPrograma() + q("Reportes/OrdenDePago.QR2")));
    TFormPagos pagos;
    pagos.show();
    pagos.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&pagos));
    pagos.CBProveedor->setCurrentIndex(0);
    emit pagos.CBProveedor->activated(0);
    ui::DBGrid *grilla = pagos.DBGrid2;
    ASSERT_EQ(grilla->rowCountShown(), 1);
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, grilla->visualRect(grilla->model()->index(0, 1)).center());

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    AlAbrirse<TFormNewOrdenDePago>([](TFormNewOrdenDePago &d) {
        AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &p) { QTest::mouseClick(p.BtnAceptar, Qt::LeftButton); });
        QTest::mouseClick(d.BtnEfectivo, Qt::LeftButton);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(pagos.BtnOP, Qt::LeftButton);

    report::PreviewWindow *vista = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (vista = VistaAbierta()) != nullptr; }, 60000));
    EXPECT_EQ(vista->windowTitle(), q("Orden de Pago"));
    ASSERT_TRUE(EsperarVentanaActiva(vista));
    // Whatever the closed dialog still had to deliver has arrived by the time an event posted now
    // is handled: the preview stays in front.
    bool atendido = false;
    QTimer::singleShot(0, [&atendido] { atendido = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return atendido; }, 60000));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), vista);
    EXPECT_TRUE(vista->windowHandle()->isActive());
    vista->close();
}
