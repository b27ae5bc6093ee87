/*
 * Covers the program's start: the splash screen, the order in which windows are created, the guard
 * against a second copy, and Arrancar as a whole. Arrancar takes the guard and, when it may go on,
 * leaves the main window, data module and dialogs in global pointers. The last test follows these
 * through a first start, a refused second start and the shutdown, so its steps depend on one
 * another.
 */
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotify.h"
#include "quor/foundation/principal/TSplashForm.h"
#include "quor/foundation/utiles/TFormConfigReport.h"
#include "quor/foundation/utiles/TFormReemplazarDialog.h"

#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(TSplashFormTest, ShowsTheVersionAndItsBarStopsAtOneHundredFifty)
{
    TSplashForm splash;
    EXPECT_EQ(splash.LabelVersion->text(), QStringLiteral("Versión 0.0.0.0"));
    // Ten steps more than the bar can show, to prove that the value stays at 150.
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
    // With 171 entries this is position 168, the third from the end: nearly all the windows come
    // before the data module.
    EXPECT_EQ(orden.indexOf(QStringLiteral("TDM1")), orden.size() - 3);
    EXPECT_LT(orden.indexOf(QStringLiteral("TFormReemplazarDialog")), orden.indexOf(QStringLiteral("TFormConfigReport")));
}

TEST(ArranqueTest, CopiesOnTwoProgramFoldersRunBothAndASecondOnTheSameFolderEnds)
{
    QTemporaryDir locks, unaCarpeta, otraCarpeta;
    const QByteArray anterior = qgetenv("QUOR_HOME");
    // The program's identity is read while the guard is being built, so the variable must be set
    // just before. The guards are kept in pointers so that all three are alive together.
    const auto guardia = [&](const QTemporaryDir &programa) {
        qputenv("QUOR_HOME", programa.path().toUtf8());
        return std::make_unique<sys::SingleInstance>(ProgramaDeLaInstancia(), locks.path());
    };
    auto primera = guardia(unaCarpeta);
    auto segunda = guardia(otraCarpeta);
    auto tercera = guardia(unaCarpeta);
    qputenv("QUOR_HOME", anterior);
    EXPECT_FALSE(primera->checkPreviousInstance(1));
    EXPECT_FALSE(segunda->checkPreviousInstance(1));
    // True means that another copy holds the lock. The first and third guards share a folder, so
    // the third finds the lock taken, while the second has a folder of its own.
    EXPECT_TRUE(tercera->checkPreviousInstance(1));
    // An empty error tells "already running" apart from "the lock could not be made", the case
    // tested next.
    EXPECT_TRUE(tercera->lastError().isEmpty());
}

TEST(ArranqueTest, AGuardThatCannotMakeItsLockIsToldAndNothingStarts)
{
    QTemporaryDir dir;
    // An ordinary file is passed where the guard expects a folder, so no lock can be created
    // inside it.
    const QString noEsCarpeta = dir.filePath(QStringLiteral("archivo"));
    QFile archivo(noEsCarpeta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    const ui::ScriptedAnswers respuestas;
    sys::SingleInstance guardia(ProgramaDeLaInstancia(), noEsCarpeta);
    EXPECT_FALSE(Arrancar(guardia));
    EXPECT_FALSE(FormMain);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.messages()[0].text.startsWith(QStringLiteral("No se pudo crear el bloqueo de instancia única")))
        << qPrintable(respuestas.messages()[0].text);
}

TEST(ArranqueTest, AFirstStartCreatesTheDataFolderOpensItAndASecondCopyCreatesNothing)
{
    // Starts from an empty folder, so the open tables and the Quor.ini checked below must have
    // been made by the start itself.
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    const ui::ScriptedAnswers respuestas;
    const QString programa = QCoreApplication::applicationFilePath();
    sys::SingleInstance guardia(programa, carpeta.carpetaPrograma());
    ASSERT_TRUE(Arrancar(guardia));
    ASSERT_TRUE(FormMain);
    EXPECT_TRUE(FormMain->isVisible());
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_TRUE(DatosOK);
    ASSERT_TRUE(DM1);
    // The main window is the parent, so deleting it also deletes the data module; the end of the
    // test relies on that.
    EXPECT_EQ(DM1->parent(), FormMain);
    EXPECT_TRUE(DM1->Agenda->isOpen());
    EXPECT_EQ(FormMain->StatusBar1->texto(1), carpeta.carpetaDatos());
    EXPECT_FALSE(FormMain->PanelError->isVisible());
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Quor."));
    EXPECT_EQ(FormConfigReport->parent(), FormMain);
    EXPECT_TRUE(FormReemplazarDialog);
    EXPECT_TRUE(FormNotify);
    EXPECT_TRUE(FormMain->EditarRecordatorio);
    EXPECT_TRUE(Comandos::instancia().disponible(QStringLiteral("TFormConfigReport")));
    EXPECT_TRUE(QFile::exists(carpeta.carpetaPrograma() + QStringLiteral("Quor.ini")));

    TFormMain *primera = FormMain;
    // The first guard is still alive and uses the same program and lock folder, so this copy must
    // be refused and the existing window left alone.
    sys::SingleInstance segunda(programa, carpeta.carpetaPrograma());
    EXPECT_FALSE(Arrancar(segunda));
    EXPECT_EQ(FormMain, primera);

    // Shutdown: closing the main window closes every table.
    FormMain->close();
    EXPECT_FALSE(DatosOK);
    EXPECT_FALSE(DM1->Agenda->isOpen());
    // The parent takes its children along. Their global pointers must then read as null and the
    // command must be withdrawn, or later code could reach a destroyed window.
    delete FormMain;
    EXPECT_FALSE(DM1);
    EXPECT_FALSE(FormConfigReport);
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormConfigReport")));
}

} // namespace
