#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The windows that show while the command of `ventana` runs, as the picture tool opens it: a
// modal window is closed as soon as it is seen (and so are those it was opened from), a
// modeless one once the command has returned. Message boxes are no window of the command.
QStringList AbrirPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes)
{
    QStringList vistas;
    QTimer mirada;
    QObject::connect(&mirada, &QTimer::timeout, [&vistas] {
        QWidget *abierta = QApplication::activeModalWidget();
        if (!abierta)
            return;
        if (!qobject_cast<QMessageBox *>(abierta))
            vistas << QString::fromLatin1(abierta->metaObject()->className());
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
            vistas << QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    return vistas;
}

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

    for (const QString &ventana : OrdenVentanas()) {
        if (Comandos::instancia().disponible(ventana)) {
            EXPECT_FALSE(AbrirPorSuNombre(ventana, antes).isEmpty()) << qPrintable(ventana);
        }
    }
    // The desk in each mode from the networks' files to the batch collection; in an import mode
    // the sample file of its network lists the payments of the sample's owners, by name, ready
    // to be applied.
    for (int modo = 2; modo <= 19; ++modo) {
        const QString ventana = QStringLiteral("TFormCobranzas/%1").arg(modo);
        const qsizetype mensajes = respuestas.messages().size();
        EXPECT_EQ(AbrirPorSuNombre(ventana, antes), QStringList{QStringLiteral("TFormCobranzas")}) << qPrintable(ventana);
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
    FormMain->close();
    delete FormMain;
}

} // namespace
