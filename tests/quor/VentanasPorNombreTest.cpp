#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A window that does not lie inside its screen's available area, frame and title bar included, or
// that has no title bar (and with it no button that closes it), as "TFormPlanilla 1584x700+0-20".
// A window as large as the area counts as maximised, which a window manager frames inside it.
QString FueraDeLaPantalla(const QWidget &ventana)
{
    const QRect disponible = ventana.screen()->availableGeometry();
    const bool maximizada = ventana.isMaximized() || ventana.size() == disponible.size();
    const QRect ocupa = maximizada ? ventana.geometry() : ventana.frameGeometry();
    if (disponible.contains(ocupa) && !(ventana.windowFlags() & Qt::FramelessWindowHint))
        return {};
    return QStringLiteral("%1 %2x%3%4%5%6%7")
        .arg(QString::fromLatin1(ventana.metaObject()->className()))
        .arg(ocupa.width())
        .arg(ocupa.height())
        .arg(ocupa.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(ocupa.x())
        .arg(ocupa.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(ocupa.y());
}

// The windows that show while the command of `ventana` runs, as the picture tool opens it: a
// modal window is closed as soon as it is seen (and so are those it was opened from), a
// modeless one once the command has returned. Message boxes are no window of the command. Each
// window seen that does not fit its screen is added to `fuera`.
QStringList AbrirPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes, QStringList &fuera)
{
    QStringList vistas;
    const auto vista = [&vistas, &fuera](QWidget *w) {
        vistas << QString::fromLatin1(w->metaObject()->className());
        const QString marco = FueraDeLaPantalla(*w);
        if (!marco.isEmpty())
            fuera << marco;
    };
    QTimer mirada;
    QObject::connect(&mirada, &QTimer::timeout, [&vista] {
        QWidget *abierta = QApplication::activeModalWidget();
        if (!abierta)
            return;
        if (!qobject_cast<QMessageBox *>(abierta))
            vista(abierta);
        abierta->close();
    });
    mirada.start(150);
    const bool ejecutada = Comandos::instancia().ejecutar(ventana);
    mirada.stop();
    if (!ejecutada)
        return {};
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != FormMain && !antes.contains(w) && !qobject_cast<QMessageBox *>(w)) {
            vista(w);
            w->close();
        }
    return vistas;
}

// Each window also opens inside the available area of the office's 1366x768 screen (the test
// programs' screen), with its title bar.
TEST(VentanasPorNombre, CadaVentanaRegistradaSeAbrePorSuNombreSobreLaCarpetaDeMuestra)
{
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("quor")) + QLatin1Char('/');
    ASSERT_EQ(QProcess::execute(QStringLiteral(QUOR_CARPETA_MUESTRA), {carpeta}), 0);
    qputenv("QUOR_HOME", carpeta.toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", (carpeta + QStringLiteral("engine.cfg")).toUtf8());
    const ui::ScriptedAnswers respuestas;
    InstalarQuor();
    sys::SingleInstance guardia(QCoreApplication::applicationFilePath(), carpeta);
    ASSERT_TRUE(Arrancar(guardia));
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes << w;

    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    QStringList fuera;
    for (const QString &ventana : OrdenVentanas()) {
        if (Comandos::instancia().disponible(ventana)) {
            EXPECT_FALSE(AbrirPorSuNombre(ventana, antes, fuera).isEmpty()) << qPrintable(ventana);
        }
    }
    // The desk in each mode from the networks' files to the batch collection; in an import mode
    // the sample file of its network lists the payments of the sample's owners, by name, ready
    // to be applied.
    for (int modo = 2; modo <= 19; ++modo) {
        const QString ventana = QStringLiteral("TFormCobranzas/%1").arg(modo);
        const qsizetype mensajes = respuestas.messages().size();
        EXPECT_EQ(AbrirPorSuNombre(ventana, antes, fuera), QStringList{QStringLiteral("TFormCobranzas")}) << qPrintable(ventana);
        if (modo == 19)
            continue;
        EXPECT_EQ(respuestas.messages().size(), mensajes) << qPrintable(ventana);
        EXPECT_EQ(FormCobranzas->ModoImportado, modo) << qPrintable(ventana);
        QTreeWidget *lista = FormCobranzas->LV1;
        EXPECT_GE(lista->topLevelItemCount(), 4) << qPrintable(ventana);
        for (int fila = 0; fila < 4 && fila < lista->topLevelItemCount(); ++fila)
            EXPECT_FALSE(lista->topLevelItem(fila)->text(2).isEmpty()) << qPrintable(ventana) << ", fila " << fila;
        EXPECT_TRUE(FormCobranzas->BitBtn1->isEnabled()) << qPrintable(ventana);
    }
    // The windows that could not be pictured before are among them.
    for (const char *ventana : {"TFormRubroSelect", "TFormBuscarMovimientos", "TFormDetalleContable", "TFormDetalleMovimiento",
                                "TFormBuscarCta", "TFormAgregarDetalleCupon", "TFormReportChequesDiferidos", "TFormReporteCtaProve"})
        EXPECT_TRUE(Comandos::instancia().disponible(QString::fromLatin1(ventana))) << ventana;
    EXPECT_EQ(fuera, QStringList());
    FormMain->close();
    delete FormMain;
}

} // namespace
