#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "tests/quor/ProgramaDeMuestra.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(VentanasPorNombre, CadaVentanaRegistradaSeAbrePorSuNombreSobreLaCarpetaDeMuestra)
{
    ProgramaDeMuestra programa;
    ASSERT_TRUE(programa.arrancado());
    const ui::ScriptedAnswers &respuestas = programa.respuestas;

    for (const QString &ventana : OrdenVentanas()) {
        if (Comandos::instancia().disponible(ventana)) {
            EXPECT_FALSE(programa.abrirPorSuNombre(ventana).isEmpty()) << qPrintable(ventana);
        }
    }
    // The desk in each mode from the networks' files to the batch collection; in an import mode
    // the sample file of its network lists the payments of the sample's owners, by name, ready
    // to be applied.
    for (int modo = 2; modo <= 19; ++modo) {
        const QString ventana = QStringLiteral("TFormCobranzas/%1").arg(modo);
        const qsizetype mensajes = respuestas.messages().size();
        EXPECT_EQ(programa.abrirPorSuNombre(ventana), QStringList{QStringLiteral("TFormCobranzas")}) << qPrintable(ventana);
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
}

} // namespace
