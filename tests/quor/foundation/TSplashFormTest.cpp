/*
 * Covers the start of the program: the splash form's progress bar, the order in which windows are
 * listed for creation, and Arrancar, which creates them once under a single-instance guard. The
 * start test works on the global window pointers, so it ends by deleting the main window, which
 * takes its child window and that window's command with it.
 */
#include "quor/foundation/Arranque.h"
#include "quor/foundation/Comandos.h"
#include "quor/foundation/TFormConfigReport.h"
#include "quor/foundation/TFormMain.h"
#include "quor/foundation/TFormReemplazarDialog.h"
#include "quor/foundation/TSplashForm.h"

#include "EntornoQuor.h"
#include "platform/sys/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(TSplashFormTest, ShowsTheVersionAndItsBarStopsAtOneHundredFifty)
{
    TSplashForm splash;
    EXPECT_EQ(splash.LabelVersion->text(), QStringLiteral("Versión 0.0.0.0"));
    // Calling past 150 shows that the value is held there.
    for (int i = 0; i < 160; ++i)
        splash.IncGauge();
    EXPECT_EQ(splash.ProgressBar1->value(), 150);
}

TEST(ArranqueTest, TheMainWindowComesFirstAndTheAdministrationDialogLast)
{
    const QStringList &orden = OrdenVentanas();
    EXPECT_EQ(orden.size(), 171);
    EXPECT_EQ(orden.first(), QStringLiteral("TFormMain"));
    EXPECT_EQ(orden.last(), QStringLiteral("TFormAdmin"));
    // With 171 names this is index 168, which leaves one name between TDM1 and the closing
    // TFormAdmin at 170.
    EXPECT_EQ(orden.indexOf(QStringLiteral("TDM1")), orden.size() - 3);
    EXPECT_LT(orden.indexOf(QStringLiteral("TFormReemplazarDialog")), orden.indexOf(QStringLiteral("TFormConfigReport")));
}

TEST(ArranqueTest, StartsOnceCreatingTheWindowsThatExistAndASecondCopyCreatesNothing)
{
    EntornoQuor entorno;
    const QString programa = QCoreApplication::applicationFilePath();
    sys::SingleInstance guardia(programa, entorno.carpeta());
    ASSERT_TRUE(Arrancar(guardia));
    ASSERT_TRUE(FormMain);
    EXPECT_TRUE(FormMain->isVisible());
    EXPECT_EQ(FormConfigReport->parent(), FormMain);
    EXPECT_TRUE(FormReemplazarDialog);
    EXPECT_TRUE(Comandos::instancia().disponible(QStringLiteral("TFormConfigReport")));
    EXPECT_TRUE(QFile::exists(entorno.carpeta() + QStringLiteral("Quor.ini")));

    TFormMain *primera = FormMain;
    // The first guard is still alive for the same program and folder, so this start must be
    // refused without replacing the window.
    sys::SingleInstance segunda(programa, entorno.carpeta());
    EXPECT_FALSE(Arrancar(segunda));
    EXPECT_EQ(FormMain, primera);

    delete FormMain;
    EXPECT_FALSE(FormConfigReport);
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormConfigReport")));
}

} // namespace
