/*
 * Checks what the main window shows once built, how its panels answer commands, and which settings
 * outlive it. Every test sets up an EntornoQuor before building a window, and a restart is
 * imitated by closing one window and building another in the same environment. Commands arrive
 * through a menu action, through Ejecutar or through a key press. Since the show and hide commands
 * are toggles, running one twice must bring back the first state.
 */
#include "quor/foundation/principal/TFormMain.h"

#include "tests/support/EntornoQuor.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "platform/ui/SpanishLanguage.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The texts keep their & marks, so the comparisons also fix the access letters. A separator has an
// empty text and would appear as an extra empty entry.
QStringList Titulos(const QList<QAction *> &acciones)
{
    QStringList t;
    for (QAction *a : acciones)
        t << a->text();
    return t;
}

QStringList Items(QListWidget *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

TEST(TFormMainTest, ShowsItsMenusToolBarShortcutsPanelsAndStatusBarInSpanish)
{
    EntornoQuor entorno;
    // Set before the window is built, because the status bar is expected to show this folder in
    // its panel 1.
    DirDatos = entorno.carpeta() + QStringLiteral("Tablas");
    TFormMain ventana;
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Quor Expensas"));
    EXPECT_EQ(Titulos(ventana.menuBar()->actions()),
              QStringList({"&Archivos", "&Ver", "&Expensas", "&Cuentas Corrientes", "Conta&bilidad",
                           "A&dministración", "&Sistema", "A&yuda"}));
    const QMenu *cuentas = ventana.menuBar()->actions()[3]->menu();
    // Menus are reached by position: entry 3 of the bar is "&Cuentas Corrientes" and entry 2
    // inside it opens the owners' submenu. menu() is null for an entry without a submenu, hence
    // the ASSERT before its actions are listed.
    const QMenu *propietarios = cuentas->actions()[2]->menu();
    ASSERT_TRUE(propietarios);
    EXPECT_EQ(Titulos(propietarios->actions()), QStringList({"Ver cuenta corriente", "&Imputar gastos fijos"}));
    EXPECT_EQ(ventana.AccionMenu(ComandoMain::AyudaWeb)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(ventana.AccionMenu(QStringLiteral("TFormAbout"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(Titulos(ventana.PopupMenu1->actions()),
              QStringList({"&Cheques en cartera", "Cheques &diferidos", "&Ver cheques al cobro", "&Buscar cheques"}));
    EXPECT_EQ(Titulos(ventana.PopupMenu3->actions()), QStringList({"&Ver la caja del día", "&Agregar recordatorio"}));

    QStringList hints;
    for (QAction *a : ventana.ToolBar1->actions())
        hints << a->toolTip();
    EXPECT_TRUE(hints.contains(QStringLiteral("Cuenta corrientes de propietarios")));
    EXPECT_TRUE(hints.contains(QStringLiteral("Block de notas")));

    EXPECT_EQ(ventana.PageControl1->tabText(0), QStringLiteral("Principal"));
    EXPECT_EQ(ventana.PageControl1->tabText(1), QStringLiteral("Archivos"));
    EXPECT_EQ(Items(ventana.LVPrincipal),
              QStringList({"Planillas de gastos", "Cobranzas", "Gastos", "Pagos a terceros", "Cta.Cte. de propietarios",
                           "Estados de caja", "Contabilidad", "Cheques en cartera"}));
    EXPECT_EQ(Items(ventana.LVArchivos), QStringList({"Consorcios", "Propietarios", "Proveedores", "Encargados",
                                                      "Juicios", "Consejo", "Rubros", "Boletas"}));

    EXPECT_TRUE(ventana.PanelCheques->isVisible());
    EXPECT_TRUE(ventana.PanelDiferidos->isVisible());
    EXPECT_TRUE(ventana.PanelRecordatorio->isVisible());
    EXPECT_FALSE(ventana.PanelError->isVisible());
    EXPECT_GE(ventana.PanelOpciones->width(), 240);
    EXPECT_EQ(ventana.StatusBar1->texto(1), DirDatos);
    EXPECT_EQ(ventana.StatusBar1->texto(2), QStringLiteral("Quor v.0.0.0.0"));
    // The link is for bringing back a hidden panel, so it stays disabled while the cheques are in
    // view and becomes enabled once they are hidden.
    EXPECT_FALSE(ventana.LinkCheques->isEnabled());

    ventana.setPanelErrorVisible(true);
    EXPECT_TRUE(ventana.PanelError->isVisible());
    // Found by object name, so renaming the label breaks this line at run time and not at compile
    // time.
    EXPECT_TRUE(ventana.findChild<QLabel *>(QStringLiteral("LabelAqui"))->isVisible());
}

// The main window keeps the program's language: a calendar opened after it, and after its clock
// ticked, names its months and days in Spanish.
TEST(TFormMainTest, KeepsTheProgramSpeakingSpanish)
{
    EntornoQuor entorno;
    DirDatos = entorno.carpeta() + QStringLiteral("Tablas");
    // Installed before the window exists, so that anything the window or its clock did to the
    // language would show afterwards. The cast is dereferenced unchecked and needs the running
    // application to be a QApplication.
    const ui::SpanishLanguage espanol(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    TFormMain ventana;
    // The spy is connected before the timer is restarted, so the first tick cannot be missed.
    QSignalSpy tic(ventana.Timer1, &QTimer::timeout);
    // Restarts the clock with an interval of one millisecond, so the test doesn't wait for its
    // normal pace; the 60 seconds below are only an upper limit.
    ventana.Timer1->start(1);
    ASSERT_TRUE(QTest::qWaitFor([&tic] { return !tic.isEmpty(); }, 60000)) << "the clock never ticked";
    // Built only after the tick, because a widget takes up the default locale when it is created.
    QCalendarWidget calendario;
    EXPECT_EQ(calendario.locale().monthName(12), QStringLiteral("diciembre"));
    EXPECT_EQ(calendario.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("lun"));
}

TEST(TFormMainTest, HidingChequesEnCarteraSurvivesARestart)
{
    EntornoQuor entorno;
    {
        TFormMain ventana;
        ventana.show();
        // The entry is a toggle and the panel starts visible, so one trigger hides it.
        ventana.AccionMenu(ComandoMain::VerChequesCartera)->trigger();
        EXPECT_FALSE(ventana.PanelCheques->isVisible());
        EXPECT_TRUE(ventana.LinkCheques->isEnabled());
        ventana.PageControl1->setCurrentIndex(1);
        ventana.close();
    }
    // The first window has been closed and destroyed by the end of its block, so what this one
    // knows can only come from what was stored.
    TFormMain otra;
    otra.show();
    EXPECT_FALSE(otra.PanelCheques->isVisible());
    EXPECT_TRUE(otra.PanelDiferidos->isVisible());
    EXPECT_FALSE(otra.AccionMenu(ComandoMain::VerChequesCartera)->isChecked());
    EXPECT_EQ(otra.PageControl1->currentIndex(), 1);
    EXPECT_TRUE(otra.LinkCheques->isEnabled());
    // handle(1) is the bar between the first two panes. With the first pane hidden it would
    // separate nothing, so it must be hidden too.
    EXPECT_FALSE(otra.Splitter1->handle(1)->isVisible());
}

TEST(TFormMainTest, AQuorIniWrittenInTheWindowsCodePageKeepsItsValuesThroughAStartAndAClose)
{
    EntornoQuor entorno;
    const QString archivo = entorno.carpeta() + QStringLiteral("Quor.ini");
    // "ó" is the byte 0xF3 in Windows-1252, and no UTF-8 at all.
    const QByteArray escrito = "[Aplicaci\xF3n]\r\nVersi\xF3n=0.9\r\n[Opciones_de_impresi\xF3n]\r\nTopMargin=25\r\n"
                               "PaperSize=Oficio\r\nprorrateo_Footpage=7\r\n";
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written as raw bytes without text mode, so the 0xF3 bytes and the CRLF line ends reach
        // the disk as they stand. The block then closes the file before the window reads it.
        f.write(escrito);
    }
    {
        TFormMain ventana;
        ventana.show();
        EXPECT_EQ(PlanillaTopMargin, QStringLiteral("25"));
        EXPECT_EQ(PlanillaPaperSize, QStringLiteral("Oficio"));
        EXPECT_EQ(ProrrateoFootpage, QStringLiteral("7"));
        ventana.close();
    }
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray leido = f.readAll();
    // A window that failed to recognise the section name could write a second section beside the
    // old one, or replace it under another encoding. A count of exactly one excludes both.
    EXPECT_EQ(leido.count("[Opciones_de_impresi\xF3n]"), 1) << leido.constData();
    EXPECT_EQ(leido.count("[Aplicaci\xF3n]"), 1) << leido.constData();
    // The leading line break ties the match to the start of a line, so a longer key that merely
    // ends in TopMargin is not counted.
    EXPECT_EQ(leido.count("\nTopMargin="), 1) << leido.constData();
    EXPECT_TRUE(leido.contains("TopMargin=25\r\n"));
    EXPECT_TRUE(leido.contains("PaperSize=Oficio\r\n"));
    EXPECT_TRUE(leido.contains("prorrateo_Footpage=7\r\n"));
}

TEST(TFormMainTest, CtrlNOpensANoteWithTheToolBarHidden)
{
    EntornoQuor entorno;
    TFormMain ventana;
    ventana.show();
    // Qt doesn't fire the shortcut of an action whose widgets are all hidden, so Ctrl+N must also
    // work from somewhere other than the tool bar.
    ventana.AccionMenu(ComandoMain::VerBarraBotones)->trigger();
    ASSERT_FALSE(ventana.ToolBar1->isVisible());
    ventana.activateWindow();
    // Shortcuts are handled only in the active window; without this wait the key press could be
    // lost.
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    // Compared with the count before the key press, so the test doesn't depend on how many notes
    // the window opened with.
    const qsizetype antes = ventana.Notas.size();
    QTest::keyClick(&ventana, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ventana.Notas.size(), antes + 1);
}

TEST(TFormMainTest, ShowingChequesAgainRestoresTheDeferredPanelsWidth)
{
    EntornoQuor entorno;
    TFormMain ventana;
    ventana.resize(1200, 800);
    ventana.show();
    // Lets the pending layout run, so the splitter has its real width before the sizes are set.
    QCoreApplication::processEvents();
    // QSplitter scales these sizes to the room it has, so 200 and 400 act as a ratio of one to
    // two. That is why the resulting width is read back and not assumed to be 400.
    ventana.Splitter1->setSizes({200, 400});
    const int ancho = ventana.PanelDiferidos->width();
    ventana.Ejecutar(ComandoMain::VerChequesCartera);
    QCoreApplication::processEvents();
    EXPECT_GT(ventana.PanelDiferidos->width(), ancho);
    ventana.Ejecutar(ComandoMain::VerChequesCartera);
    QCoreApplication::processEvents();
    // The width must come back exactly, not just shrink: hiding the neighbour has to remember the
    // size it took the space from.
    EXPECT_EQ(ventana.PanelDiferidos->width(), ancho);
}

TEST(TFormMainTest, HiddenRemindersWithItemsTurnTheCounterRedAndShowTheAlarm)
{
    EntornoQuor entorno;
    TFormMain ventana;
    ventana.show();
    // The items go straight into the list, which owns them, so no table row is needed for the
    // counter to reach 2.
    new QTreeWidgetItem(ventana.ListViewRecordatorios, {QStringLiteral("10:00 Reunión")});
    new QTreeWidgetItem(ventana.ListViewRecordatorios, {QStringLiteral("11:30 Llamar")});
    // The panel starts visible, so this first call hides it. Red and the alarm mean that reminders
    // are waiting out of sight; the second call shows them and turns both off.
    ventana.Ejecutar(ComandoMain::VerRecordatorios);
    EXPECT_EQ(ventana.LabelQtyRecordatorios->text(), QStringLiteral("2"));
    EXPECT_EQ(ventana.LabelQtyRecordatorios->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(ventana.ImageAlarma->isVisible());
    ventana.LinkRecordatorios->setEnabled(true);
    ventana.Ejecutar(ComandoMain::VerRecordatorios);
    EXPECT_EQ(ventana.LabelQtyRecordatorios->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(ventana.ImageAlarma->isVisible());
}

TEST(TFormMainTest, TheSeasonalPictureShowsFromTheEighthOfDecemberToTheSixthOfJanuary)
{
    // Each limit is tested with the day outside it and the day inside it. The range crosses the
    // new year, so a plain test for first day <= day <= last day within one year would not work.
    const QList<std::pair<QDate, bool>> casos = {{QDate(2024, 12, 7), false}, {QDate(2024, 12, 8), true},
                                                  {QDate(2025, 1, 6), true}, {QDate(2025, 1, 7), false}};
    for (const auto &[dia, visible] : casos) {
        // The clock is replaced before the window is built, since the picture is already checked
        // right after construction.
        sys::Clock::Override reloj(dia);
        EntornoQuor entorno;
        TFormMain ventana;
        // The window is never shown, so isVisible() would be false on all four days; isHidden()
        // tells whether the picture itself was hidden.
        EXPECT_EQ(!ventana.ImageNavidad->isHidden(), visible) << dia.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
