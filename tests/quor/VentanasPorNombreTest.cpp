#include "platform/ui/ScriptedAnswers.h"
#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Each window also opens inside the available area of the office's 1366x768 screen (the test
// programs' screen), with its title bar.
TEST(VentanasPorNombre, CadaVentanaRegistradaSeAbrePorSuNombreSobreLaCarpetaDeMuestra)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    const QSet<QWidget *> &antes = quor.antes();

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
}

} // namespace
